// The strongest checks of the move search: on random boards and racks over a random
// dictionary, the moves it stores are exactly the legal moves that touch the board, with
// their points counted afresh, and they are stored in the order of the plain step-by-step
// search.
#include "BruteForceMoves.h"
#include "ReferenceSearch.h"
#include "common/ProgramState.h"
#include "engine/ClsPlateau.h"
#include "engine/Place.h"
#include "support/FixtureDictionary.h"
#include "support/WordSearchOracle.h"

#include <algorithm>
#include <random>

namespace {

constexpr const char* kAlphabet = "ABCDE";

// A few dictionary words laid across or down anywhere, overlapping as they fall (so the board
// may hold non-words too), some of their letters jokers.
ClsPlateau RandomBoard(std::mt19937& random, const std::vector<std::string>& words) {
    ClsPlateau board = ProgramBoard();
    const int count = 1 + static_cast<int>(random() % 5);
    for (int n = 0; n < count; ++n) {
        const std::string& w = words[random() % words.size()];
        const bool across = random() % 2;
        const int length = static_cast<int>(w.size());
        const int along = static_cast<int>(random() % (16 - length));
        const int other = static_cast<int>(random() % 15);
        for (int i = 0; i < length; ++i) {
            const char letter = random() % 8 ? static_cast<char>(w[i] + 32) : w[i];
            board.SubCase(across ? along + i : other, across ? other : along + i,
                          std::string(1, letter));
        }
    }
    board.SubWordFirst(false);
    return board;
}

// One to seven tiles, up to two of them jokers. One rack in four is seven letters of a word of
// seven or eight, so that moves laying the whole rack are many.
std::string RandomRack(std::mt19937& random, const std::vector<std::string>& longWords) {
    const int jokers = static_cast<int>(random() % 3);
    std::string rack;
    if (random() % 4 == 0) {
        rack = longWords[random() % longWords.size()].substr(0, 7);
        std::shuffle(rack.begin(), rack.end(), random);
        rack.replace(0, jokers, jokers, '?');
    } else {
        const int size = 1 + static_cast<int>(random() % 7);
        for (int i = 0; i < size; ++i)
            rack += i < jokers ? '?' : "ABCDEF"[random() % 6]; // F is in no word
    }
    std::shuffle(rack.begin(), rack.end(), random);
    return rack;
}

// The tiles a move lays on `board`, and how many of them stand on a word premium.
struct NewTiles {
    int laid = 0;
    int onWordPremiums = 0;
};
NewTiles NewTilesOf(const ClsPlateau& board, const MoveKey& move) {
    const Coordinates at = ReadPlace(std::get<0>(move));
    NewTiles tiles;
    for (int k = 0; k < static_cast<int>(std::get<1>(move).size()); ++k) {
        const int col = at.across ? at.column + k : at.column;
        const int row = at.across ? at.row : at.row + k;
        if (board.Cell(col, row)) continue;
        ++tiles.laid;
        const char premium = board.PremiumAt(col, row);
        tiles.onWordPremiums += premium == '3' || premium == '4';
    }
    return tiles;
}

std::set<MoveKey> Keys(const std::vector<ReferenceMove>& moves) {
    std::set<MoveKey> keys;
    for (const ReferenceMove& m : moves) {
        keys.insert({m.move.Place, m.move.Express, m.move.CountP});
        // A down move is stored by the down pass, an across move by the across pass.
        EXPECT_EQ(m.pass == 1, m.move.Place[0] >= '1' && m.move.Place[0] <= '9') << m.move.Place;
    }
    return keys;
}

class MoveSearchOracleTest : public SeamsTest {};

// Words of seven and eight letters make moves that lay the whole rack, and moves that cover
// two word premiums, whose factors multiply.
TEST_F(MoveSearchOracleTest, StoresEveryLegalMoveInTheStepByStepOrder) {
    std::mt19937 random(11);
    const std::vector<std::string> longWords = RandomWords(random, kAlphabet, 60, 7, 8);
    std::vector<std::string> words = RandomWords(random, kAlphabet, 300, 2, 6);
    words.insert(words.end(), longWords.begin(), longWords.end());
    std::sort(words.begin(), words.end());
    LoadFixtureDictionary(resources, words);
    const BruteForceMoves bruteForce(words, State().ValeurLettre);
    int withJokers = 0, moves = 0, wholeRacks = 0, twoWordPremiums = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const ClsPlateau start = RandomBoard(random, words);
        const std::string rack = RandomRack(random, longWords);
        SCOPED_TRACE("trial " + std::to_string(trial) + " rack " + rack);

        ClsPlateau board = start;
        std::string letters = rack;
        board.TrouveSolution(letters);
        const std::vector<ReferenceMove> stored = StoredMoves(board);
        const std::set<MoveKey> legal = bruteForce.Moves(start, rack);
        ASSERT_EQ(Keys(stored), legal);
        ASSERT_EQ(FirstDifference(stored, ReferenceSearch(start, letters).Run()), "");

        withJokers += rack.find('?') != std::string::npos && !legal.empty();
        moves += static_cast<int>(legal.size());
        for (const MoveKey& move : legal) {
            const NewTiles tiles = NewTilesOf(start, move);
            wholeRacks += tiles.laid == 7;
            twoWordPremiums += tiles.onWordPremiums >= 2;
        }
    }
    EXPECT_GT(withJokers, 100);
    EXPECT_GT(moves, 10000);
    EXPECT_GT(wholeRacks, 1000);
    EXPECT_GT(twoWordPremiums, 50);
}

} // namespace

// The strongest checks of the move search: on random boards and racks over a random
// dictionary, the moves it stores are exactly the legal moves that touch the board, with
// their points counted afresh, and they are stored in the order of the plain step-by-step
// search.
#include "BruteForceMoves.h"
#include "ReferenceSearch.h"
#include "common/ProgramState.h"
#include "engine/ClsPlateau.h"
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

// One to seven tiles, up to two of them jokers.
std::string RandomRack(std::mt19937& random) {
    const int size = 1 + static_cast<int>(random() % 7);
    const int jokers = static_cast<int>(random() % 3);
    std::string rack;
    for (int i = 0; i < size; ++i)
        rack += i < jokers ? '?' : "ABCDEF"[random() % 6]; // F is in no word
    std::shuffle(rack.begin(), rack.end(), random);
    return rack;
}

std::vector<ReferenceMove> Stored(const ClsPlateau& board) {
    std::vector<ReferenceMove> stored;
    for (std::int32_t i = 1; i < board.SolutionCount(); ++i)
        stored.push_back({board.Solution(i), board.SolutionPass(i)});
    return stored;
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

TEST_F(MoveSearchOracleTest, StoresEveryLegalMoveInTheStepByStepOrder) {
    std::mt19937 random(11);
    const std::vector<std::string> words = RandomWords(random, kAlphabet, 300, 2, 6);
    LoadFixtureDictionary(resources, words);
    const BruteForceMoves bruteForce(words, State().ValeurLettre);
    int withJokers = 0, moves = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const ClsPlateau start = RandomBoard(random, words);
        const std::string rack = RandomRack(random);
        SCOPED_TRACE("trial " + std::to_string(trial) + " rack " + rack);

        ClsPlateau board = start;
        std::string letters = rack;
        board.TrouveSolution(letters);
        const std::vector<ReferenceMove> stored = Stored(board);
        const std::set<MoveKey> legal = bruteForce.Moves(start, rack);
        ASSERT_EQ(Keys(stored), legal);
        ASSERT_EQ(FirstDifference(stored, ReferenceSearch(start, letters).Run()), "");

        withJokers += rack.find('?') != std::string::npos && !legal.empty();
        moves += static_cast<int>(legal.size());
    }
    EXPECT_GT(withJokers, 100);
    EXPECT_GT(moves, 10000);
}

} // namespace

// The live check of the player's tiles: the rules on fixed boards, then against the move
// search on random positions: every move the search stores, laid tile by tile, is the same
// move with the same points, and tiles that make no stored move are refused.
#include "game/LiveCheck.h"

#include "common/Events.h"
#include "common/ProgramState.h"
#include "common/Random.h"
#include "engine/ClsPlateau.h"
#include "engine/Place.h"
#include "engine/ReferenceSearch.h"
#include "support/FixtureDictionary.h"
#include "support/WordSearchOracle.h"

#include <algorithm>
#include <random>
#include <set>
#include <tuple>

namespace {

using TileKey = std::set<std::tuple<int, int, char>>;

// Lowers only ASCII capitals, by adding the 32 between 'A' and 'a'; any other byte passes through
// unchanged.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// Builds an order-free set of (column, row, letter), so tile lists compare whatever order they
// were laid in. With ignoreCase, a joker (a capital) and a plain tile of the same letter give the
// same key.
TileKey Key(const std::vector<LaidTile>& tiles, bool ignoreCase) {
    TileKey key;
    for (const LaidTile& t : tiles)
        key.insert({t.column, t.row, ignoreCase ? Lower(t.letter) : t.letter});
    return key;
}

// Compares against a value-initialised Grid, so it is true as soon as any square differs from an
// empty one.
bool HoldsLetter(const BoardSquares& board) {
    return board.cells != BoardSquares::Grid{};
}

// A move is down when its place string does not read as across: "H8" is across, while "8B" is
// down.
bool Down(const ClsWord& move) {
    return !ReadPlace(move.Place).across;
}

// A lone tile with a letter above or below it is read down.
bool ReadDown(const std::vector<LaidTile>& tiles, const BoardSquares& board) {
    if (tiles.size() != 1) return false;
    const LaidTile& t = tiles.front();
    // The row checks keep both neighbour lookups within rows 0 to 14, so a tile on the top or
    // bottom row looks only at the side that exists.
    return (t.row > 0 && board.Cell(t.column, t.row - 1)) ||
           (t.row < 14 && board.Cell(t.column, t.row + 1));
}

// Fixture for the live check. Teardown clears the events hook because Check installs one that
// counts into a local variable of its own.
class LiveCheckTest : public SeamsTest {
protected:
    void TearDown() override {
        // Cleared before the base teardown, so no hook outlives the test.
        SetEventsHook({});
        SeamsTest::TearDown();
    }

    // The check, which must leave the board as it was and let no window events run.
    ClsWord Check(const std::vector<LaidTile>& laid, const BoardSquares& board, bool opened) {
        // Copied so the board can be compared after the call.
        const BoardSquares before = board;
        int events = 0;
        // Any window event during the check bumps the counter; zero is expected below.
        SetEventsHook([&] { ++events; }, 0);
        const ClsWord result =
            SubVerifPose(laid, board, State().Dictionnaire, State().ValeurLettre, opened);
        SetEventsHook({});
        EXPECT_EQ(board, before);
        EXPECT_EQ(events, 0);
        return result;
    }

    // Lays words through ClsPlateau and then overrides firstWord. A board can therefore hold
    // letters while still marking its first move as unplayed, as amiUnplayed does.
    static BoardSquares Board(const std::vector<ClsWord>& words, bool firstWord) {
        ClsPlateau board = ProgramBoard();
        for (const ClsWord& w : words)
            board.SubCaserWord(w);
        BoardSquares squares = board.Squares();
        squares.firstWord = firstWord;
        return squares;
    }

    // The moves that the search stores for `rack`.
    static std::vector<ClsWord> EngineMoves(const BoardSquares& squares, const std::string& rack,
                                            bool opened) {
        // A fresh program board takes the squares, so the search sees exactly the position under
        // test. The rack is copied into a mutable string for TrouveSolution.
        ClsPlateau board = ProgramBoard();
        board.SetSquares(squares);
        std::string letters = rack;
        board.TrouveSolution(letters, opened);
        std::vector<ClsWord> moves;
        for (const ReferenceMove& m : StoredMoves(board))
            moves.push_back(m.move);
        return moves;
    }
};

// Fixed boards walk each rule in turn: tiles present, the centre on a first move, one line, gaps
// filled only by board letters, touching, word and cross-word validity, the direction of a lone
// tile, jokers, the opened-game exemptions, bounds and bad tiles. Scores are written as sums of
// letter values times word multipliers.
TEST_F(LiveCheckTest, RulesInTheirOrder) {
    LoadFixtureDictionary(resources,
                          {"AMI", "AMIE", "AMIS", "AS", "CONSTRUCTION", "CONSTRUCTIONS", "LE", "OS",
                           "RAMASSE", "RAMASSER", "RAMI", "RAMIS", "SA", "SI"});
    // The dictionary holds CONSTRUCTIONS, so the thirteen-letter case below is refused for its
    // length, not for an unknown word.
    ASSERT_TRUE(ProgramBoard().Expr.SubWordIsTrue("CONSTRUCTIONS"));
    const BoardSquares empty = Board({}, true);
    const BoardSquares emptyAfterFirst = Board({}, false);
    const BoardSquares ami = Board({{"ami", "H8", 0}}, false);
    // firstWord true means the first move is still to play, so amiUnplayed holds letters yet still
    // demands the centre unless the game was opened.
    const BoardSquares amiUnplayed = Board({{"ami", "H8", 0}}, true);
    // "si" down ends on the "i" of "amis": (10, 6) has a letter on its left and below.
    const BoardSquares amisSi = Board({{"amis", "H8", 0}, {"si", "10G", 0}}, false);
    // ONSTRUCTION lies down column index 7 from row 2 to row 12. A c at row 1 makes the
    // twelve-letter CONSTRUCTION, and an s added at row 13 makes thirteen letters.
    const BoardSquares onstruction = Board({{"onstruction", "8C", 0}}, false);
    const ClsWord refused;

    struct Case {
        const char* name;
        const BoardSquares& board;
        bool opened;
        std::vector<LaidTile> laid;
        ClsWord expected;
    };
    // Worked score for RAMASSE from the centre. Its letter values sum to 9 with one letter
    // doubled; the centre doubles the word to 18, and seven tiles add 50, for 68. With M as a
    // joker its 2 drops to 0, giving 7, then 14, then 64. In amisSi, an a at (10,6) reads down as
    // AS over the S of AMIS and across as SA after the S of SI, for 2 + 2. With o instead, OS down
    // is known but SO across is not, so the move is refused.
    const Case cases[] = {
        {"no tile", ami, false, {}, refused},
        {"first move of one tile on the centre", empty, false, {{7, 7, 'a'}}, refused},
        {"first move away from the centre", empty, false, {{0, 0, 'l'}, {1, 0, 'e'}}, refused},
        {"first move across the centre, no touching rule",
         empty,
         false,
         {{7, 7, 'e'}, {6, 7, 'l'}},
         {"le", "H7", (1 + 1) * 2}},
        {"first move down the centre", empty, false, {{7, 6, 'l'}, {7, 7, 'e'}}, {"le", "8G", 4}},
        {"first move of seven tiles earns the bonus",
         empty,
         false,
         {{7, 7, 'r'},
          {8, 7, 'a'},
          {9, 7, 'm'},
          {10, 7, 'a'},
          {11, 7, 's'},
          {12, 7, 's'},
          {13, 7, 'e'}},
         {"ramasse", "H8", (1 + 1 + 2 + 1 + 1 * 2 + 1 + 1) * 2 + 50}},
        {"a joker scores nothing",
         empty,
         false,
         {{7, 7, 'r'},
          {8, 7, 'a'},
          {9, 7, 'M'},
          {10, 7, 'a'},
          {11, 7, 's'},
          {12, 7, 's'},
          {13, 7, 'e'}},
         {"raMasse", "H8", (1 + 1 + 0 + 1 + 1 * 2 + 1 + 1) * 2 + 50}},
        {"far from every letter", ami, false, {{0, 0, 'l'}, {1, 0, 'e'}}, refused},
        {"not in one line", ami, false, {{10, 7, 's'}, {11, 8, 'a'}}, refused},
        {"third tile off the line", ami, false, {{6, 7, 'r'}, {10, 7, 's'}, {10, 8, 'a'}}, refused},
        {"an empty square between the tiles", ami, false, {{6, 7, 'r'}, {11, 7, 's'}}, refused},
        {"board letters fill the gap; lone tiles across form no cross word",
         ami,
         false,
         {{10, 7, 's'}, {6, 7, 'r'}},
         {"ramis", "H7", 1 + 1 + 2 + 1 + 1}},
        {"a single tile touching nothing", ami, false, {{0, 0, 'a'}}, refused},
        {"a single tile read across", ami, false, {{10, 7, 's'}}, {"amis", "H8", 5}},
        {"the main word must be a word", ami, false, {{10, 7, 'x'}}, refused},
        {"letters on the left and below: read down, the across word scored",
         amisSi,
         false,
         {{10, 6, 'a'}},
         {"as", "11G", (1 + 1) + (1 + 1)}},
        {"letters on the left and below: the across word must be a word",
         amisSi,
         false,
         {{10, 6, 'o'}},
         refused},
        {"a joker given E reads as E", ami, false, {{10, 7, 'E'}}, {"amiE", "H8", 1 + 2 + 1}},
        {"a twelve-letter word down",
         onstruction,
         false,
         {{7, 1, 'c'}},
         {"construction", "8B", 16}},
        {"a word down longer than twelve letters",
         onstruction,
         false,
         {{7, 1, 'c'}, {7, 13, 's'}},
         refused},
        {"the board's first move still to play keeps to the centre",
         amiUnplayed,
         false,
         {{6, 7, 'r'}, {10, 7, 's'}},
         refused},
        {"opened game: the first move after opening is not held to the centre",
         amiUnplayed,
         true,
         {{6, 7, 'r'}, {10, 7, 's'}},
         {"ramis", "H7", 6}},
        {"opened game: a single tile may touch",
         amiUnplayed,
         true,
         {{10, 7, 's'}},
         {"amis", "H8", 5}},
        {"opened game: a move must touch", amiUnplayed, true, {{0, 0, 'l'}, {1, 0, 'e'}}, refused},
        {"opened game, empty board: across the centre",
         empty,
         true,
         {{6, 7, 'l'}, {7, 7, 'e'}},
         {"le", "H7", 4}},
        {"opened game, empty board: not one tile", empty, true, {{7, 7, 'a'}}, refused},
        {"opened game, empty board: not off the centre",
         empty,
         true,
         {{0, 0, 'l'}, {1, 0, 'e'}},
         refused},
        {"empty board after a first move was taken back",
         emptyAfterFirst,
         false,
         {{6, 7, 'l'}, {7, 7, 'e'}},
         {"le", "H7", 4}},
        {"a tile right of the board", ami, false, {{15, 7, 's'}}, refused},
        {"a tile above the board", ami, false, {{10, -1, 's'}, {10, 0, 'a'}}, refused},
        {"a tile below the board", onstruction, false, {{7, 1, 'c'}, {7, 15, 's'}}, refused},
        {"two tiles on one square", ami, false, {{10, 7, 's'}, {10, 7, 's'}}, refused},
        {"a tile on a board letter", ami, false, {{9, 7, 'i'}, {10, 7, 's'}}, refused},
        {"a tile that is no letter", ami, false, {{10, 7, '?'}}, refused},
        {"a tile of another alphabet", ami, false, {{10, 7, '\xe9'}}, refused},
        {"more tiles than a rack",
         empty,
         false,
         {{4, 7, 'r'},
          {5, 7, 'a'},
          {6, 7, 'm'},
          {7, 7, 'a'},
          {8, 7, 's'},
          {9, 7, 's'},
          {10, 7, 'e'},
          {11, 7, 'r'}},
         refused},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Check(c.laid, c.board, c.opened), c.expected) << c.name;
}

// TilesOfMove turns a move back into the tiles it lays. Each letter of the word goes on its
// square, squares the board already holds are skipped, and joker capitals are kept. RAMIS across
// over AMI at columns 7 to 9 therefore lays only r at 6 and s at 10. Down column 6, every square
// is free, so all five letters are laid.
TEST_F(LiveCheckTest, TilesOfAMoveAreItsLettersOnFreeSquares) {
    LoadFixtureDictionary(resources, {"AMI", "RAMIS"});
    const BoardSquares ami = Board({{"ami", "H8", 0}}, false);
    EXPECT_EQ(TilesOfMove({"ramis", "H7", 6}, ami),
              (std::vector<LaidTile>{{6, 7, 'r'}, {10, 7, 's'}}));
    EXPECT_EQ(
        TilesOfMove({"rAmis", "7H", 0}, ami),
        (std::vector<LaidTile>{{6, 7, 'r'}, {6, 8, 'A'}, {6, 9, 'm'}, {6, 10, 'i'}, {6, 11, 's'}}));
    EXPECT_EQ(TilesOfMove({"amis", "H8", 5}, ami), (std::vector<LaidTile>{{10, 7, 's'}}));
    // Letters past the edge, or without a place, lay nothing.
    EXPECT_EQ(TilesOfMove({"ramis", "H14", 0}, ami),
              (std::vector<LaidTile>{{13, 7, 'r'}, {14, 7, 'a'}}));
    EXPECT_TRUE(TilesOfMove({"ramis", "", 0}, ami).empty());
}

// A board, and whether its game was opened from a save.
struct Position {
    BoardSquares board;
    bool opened = false;
};

// Up to seven tiles, two of them jokers at most.
std::string Rack(std::mt19937& random) {
    // jokers is 0, 1 or 2, and the plain tile count shrinks by as many, so a rack never exceeds
    // seven tiles.
    const int jokers = static_cast<int>(random() % 3);
    return RandomRack(random, "ABCDEF", 7 - jokers, jokers); // F is in no word
}

// A few moves of the search laid from an empty board, sometimes a stray letter or two beside
// them; opened from a save one time in four.
Position RandomPosition(std::mt19937& random) {
    ClsPlateau board = ProgramBoard();
    // Makes 0 to 5 attempts; a rack for which the search stores nothing is skipped.
    for (int moves = static_cast<int>(random() % 6); moves > 0; --moves) {
        std::string rack = Rack(random);
        if (board.TrouveSolution(rack) == 0) continue;
        board.SubCaserWord(
            board.Solution(1 + static_cast<int>(random() % (board.SolutionCount() - 1))));
        // The first-move flag is cleared after each laid word, so later searches are not held to
        // the centre.
        board.SubWordFirst(false);
    }
    // One time in three, one or two stray letters, capitals among them, go on random squares; they
    // need form no word.
    for (int strays = random() % 3 ? 0 : 1 + static_cast<int>(random() % 2); strays > 0; --strays)
        board.SubCase(static_cast<int>(random() % 15), static_cast<int>(random() % 15),
                      std::string(1, "abcdeABCDE"[random() % 10]));
    // The game counts as opened from a save one time in four.
    Position position{board.Squares(), random() % 4 == 0};
    // A game that was not opened has played its first move once letters are on the board.
    position.board.firstWord =
        HoldsLetter(position.board) ? position.opened && random() % 2 : random() % 4 != 0;
    return position;
}

// Tiles on free squares: mostly in a line that starts near a letter of the board, with a gap
// now and then; sometimes anywhere.
std::vector<LaidTile> RandomProposal(std::mt19937& random, const BoardSquares& board) {
    // The board's letters are gathered so a line can start near one of them; with none, it starts
    // near the centre (7,7).
    std::vector<std::pair<int, int>> letters;
    for (int row = 0; row < 15; ++row)
        for (int col = 0; col < 15; ++col)
            if (board.Cell(col, row)) letters.push_back({col, row});
    const auto [nearCol, nearRow] =
        letters.empty() ? std::pair{7, 7} : letters[random() % letters.size()];
    const bool down = random() % 2;
    const bool scattered = random() % 5 == 0;
    // The line lies within one of the chosen letter's row or column, clamped to 0 to 14, and the
    // start runs 0 to 3 squares before the letter.
    const int line =
        std::clamp((down ? nearCol : nearRow) + static_cast<int>(random() % 3) - 1, 0, 14);
    int along = std::max((down ? nearRow : nearCol) - static_cast<int>(random() % 4), 0);

    // Half the time the proposal has 1 to 3 tiles, otherwise 1 to 7.
    const int count =
        1 + static_cast<int>(random() % (random() % 2 ? 3 : 7)); // short ones are often moves
    int jokers = 0;
    std::vector<LaidTile> tiles;
    // Forty tries bound the loop when squares keep being taken, and running past the edge ends it
    // early.
    for (int tries = 0; static_cast<int>(tiles.size()) < count && tries < 40; ++tries) {
        const int col = scattered ? static_cast<int>(random() % 15) : down ? line : along;
        const int row = scattered ? static_cast<int>(random() % 15) : down ? along : line;
        // One step in eight skips a square, leaving a gap that only a board letter can fill.
        along += random() % 8 == 0 ? 2 : 1;
        if (col > 14 || row > 14) break;
        const bool taken = std::any_of(tiles.begin(), tiles.end(), [&](const LaidTile& t) {
            return t.column == col && t.row == row;
        });
        // Occupied or repeated squares are skipped, so every proposed tile sits on a free square
        // of its own.
        if (board.Cell(col, row) || taken) continue;
        const char letter = "abcdef"[random() % 6];
        // At most two jokers are laid, each written as the capital of its letter by subtracting
        // 32.
        const bool joker = jokers < 2 && random() % 6 == 0;
        jokers += joker;
        tiles.push_back({col, row, joker ? static_cast<char>(letter - 32) : letter});
    }
    return tiles;
}

// The rack that holds exactly the tiles of a proposal.
std::string RackOf(const std::vector<LaidTile>& tiles) {
    // Plain tiles become capitals and jokers become '?', giving the search exactly the proposal's
    // tiles as a rack.
    std::string rack;
    for (const LaidTile& t : tiles)
        rack += t.letter >= 'A' && t.letter <= 'Z' ? '?' : static_cast<char>(t.letter - 32);
    return rack;
}

// Random positions against the search. Every stored move, re-laid in shuffled order, must come
// back as the same move with the same points. A random proposal is accepted only when the search
// finds a move on those squares with those letters.
TEST_F(LiveCheckTest, AgreesWithTheMoveSearch) {
    // Fixed seeds make each trial reproducible under its SCOPED_TRACE.
    std::mt19937 random(23);
    LoadFixtureDictionary(resources, RandomWords(random, "ABCDE", 300, 2, 6));
    Randomize(5);
    int checked = 0, singlesReadDown = 0, openedWithLetters = 0, accepted = 0, refused = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const Position position = RandomPosition(random);
        const BoardSquares& board = position.board;
        const std::string rack = Rack(random);
        SCOPED_TRACE("trial " + std::to_string(trial) + " rack " + rack);

        // Every stored move, its tiles laid in any order.
        const std::vector<ClsWord> stored = EngineMoves(board, rack, position.opened);
        for (const ClsWord& move : stored) {
            std::vector<LaidTile> tiles = TilesOfMove(move, board);
            std::shuffle(tiles.begin(), tiles.end(), random);
            ClsWord expected = move;
            // The check always reads a lone tile with a letter above or below it as down. When the
            // search stored that tile across, the expected result is the down move laying the same
            // tile, and the search must have stored one.
            if (ReadDown(tiles, board) && !Down(move)) {
                const auto down = std::find_if(stored.begin(), stored.end(), [&](const ClsWord& m) {
                    return Down(m) && Key(TilesOfMove(m, board), false) == Key(tiles, false);
                });
                ASSERT_NE(down, stored.end()) << move.Place << ' ' << move.Express;
                expected = *down;
                ++singlesReadDown;
            }
            ASSERT_EQ(Check(tiles, board, position.opened), expected)
                << move.Place << ' ' << move.Express;
            ++checked;
            // Counts only moves checked on an opened board that holds letters, for the coverage
            // floor below.
            openedWithLetters += position.opened && HoldsLetter(board);
        }

        // Random tiles: a move only when the search, given exactly those tiles, stores one on
        // those squares with those letters; jokers may stand elsewhere than the search puts
        // them, for no more points.
        for (int n = 0; n < 10; ++n) {
            const std::vector<LaidTile> tiles = RandomProposal(random, board);
            const ClsWord result = Check(tiles, board, position.opened);
            std::vector<ClsWord> legal;
            for (const ClsWord& m : EngineMoves(board, RackOf(tiles), position.opened)) {
                // On an empty board the search lays each first move one way, chosen at random.
                const ClsWord turned{m.Express, ClsPlateau::SubTurnPlace(m.Place), m.CountP};
                // The turned way is kept only on an empty board, where the same first move could
                // have been laid either way.
                for (const ClsWord& way : {m, turned})
                    if ((way == m || !HoldsLetter(board)) &&
                        Key(TilesOfMove(way, board), true) == Key(tiles, true))
                        legal.push_back(way);
            }
            // With no legal reading, the check must refuse with an empty ClsWord.
            if (legal.empty()) {
                ASSERT_EQ(result, ClsWord{}) << result.Place << ' ' << result.Express;
                ++refused;
                continue;
            }
            ++accepted;
            // An accepted result must lay exactly the proposed tiles, jokers included. It must sit
            // at a place the search also found, and be read down when a lone tile has a vertical
            // neighbour.
            ASSERT_EQ(Key(TilesOfMove(result, board), false), Key(tiles, false)) << result.Express;
            ASSERT_TRUE(std::any_of(legal.begin(), legal.end(), [&](const ClsWord& m) {
                return m.Place == result.Place;
            })) << result.Place;
            ASSERT_TRUE(Down(result) || !ReadDown(tiles, board)) << result.Place;
            // Every search move at the result's place bounds the check's points from above. When
            // the words also match case for case, the whole move must be equal.
            for (const ClsWord& m : legal) {
                if (m.Place != result.Place) continue;
                EXPECT_LE(result.CountP, m.CountP) << m.Express;
                if (m.Express == result.Express) {
                    EXPECT_EQ(result, m);
                }
            }
        }
    }
    // These floors show the random generation reached each path: many stored moves, lone tiles
    // turned down, opened boards with letters, and both accepted and refused proposals.
    EXPECT_GT(checked, 50000);
    EXPECT_GT(singlesReadDown, 500);
    EXPECT_GT(openedWithLetters, 10000);
    EXPECT_GT(accepted, 150);
    EXPECT_GT(refused, 2000);
}

} // namespace

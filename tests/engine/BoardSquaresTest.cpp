/*
 * Tests BoardSquares, the plain copy of a board's squares, together with ClsPlateau's Squares and
 * SetSquares. Each board is built by laying words on the program's board and is searched after a
 * fixed reseed, so two searches of equal boards give the same moves. The tests compare a board
 * rebuilt from squares with its original square by square, read by read, score by score and move
 * by move. They also check how squares behave while a search has the board transposed, and that
 * each board searches the dictionary it was given.
 */
#include "ReferenceSearch.h"
#include "common/Events.h"
#include "common/Random.h"
#include "engine/ClsPlateau.h"
#include "engine/Place.h"
#include "support/FixtureDictionary.h"
#include "support/WordSearchOracle.h"

#include <random>
#include <type_traits>

namespace {

// Copying a board's squares copies a plain value of about their size, never the search's
// buffers.
static_assert(std::is_trivially_copyable_v<BoardSquares>);
// One char per square, plus an int's room for the rest of the value, such as firstWord.
static_assert(sizeof(BoardSquares) <= ClsPlateau::kSize * ClsPlateau::kSize + sizeof(int));

class BoardSquaresTest : public SeamsTest {
protected:
    void TearDown() override {
        // A hook left set would fire during the searches of later tests.
        SetEventsHook({});
        SeamsTest::TearDown();
    }

    // First moves draw their directions: each search draws the same ones.
    static std::vector<ReferenceMove> Search(ClsPlateau& board, std::string rack) {
        // Reseeding before each search makes two searches of equal boards draw the same first-move
        // directions.
        Randomize(4);
        board.TrouveSolution(rack);
        return StoredMoves(board);
    }

    static ClsPlateau Board(const std::vector<ClsWord>& laid, bool firstWord) {
        // Words are laid on the program's board first, and the first-word flag is set after them.
        ClsPlateau board = ProgramBoard();
        for (const ClsWord& w : laid)
            board.SubCaserWord(w);
        board.SubWordFirst(firstWord);
        return board;
    }
};

// A board rebuilt from another's squares reads, scores and searches as the other does, and
// starts without the other's moves.
TEST_F(BoardSquaresTest, ABoardBuiltFromSquaresBehavesAsTheOriginal) {
    std::mt19937 random(5);
    const auto dico = LoadFixtureDictionary(resources, RandomWords(random, "ABCDE", 200, 2, 5));
    // Upper-case letters in a laid word, as in abC and Eda, are jokers.
    const struct {
        const char* name;
        std::vector<ClsWord> laid;
        bool firstWord;
    } cases[] = {
        {"empty board", {}, true},
        {"letters and jokers", {{"abC", "H6", 0}, {"bad", "6F", 0}, {"Eda", "C3", 0}}, false},
        {"letters, first move still to play", {{"ab", "H8", 0}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClsPlateau original = Board(c.laid, c.firstWord);
        const std::vector<ReferenceMove> moves = Search(original, "ABCDE?");
        ASSERT_FALSE(moves.empty());

        // The copy gets the fixture dictionary and the letter values, so only SetSquares carries
        // the original's state.
        ClsPlateau copy(dico, State().ValeurLettre);
        copy.SetSquares(original.Squares());
        EXPECT_EQ(copy.Squares(), original.Squares());
        EXPECT_EQ(copy.SubWordFirst(), c.firstWord);
        // The count is 1 whatever the original's search found, so moves do not travel with the
        // squares.
        EXPECT_EQ(copy.SolutionCount(), 1);
        for (int row = 0; row < ClsPlateau::kSize; ++row)
            for (int col = 0; col < ClsPlateau::kSize; ++col) {
                EXPECT_EQ(copy.SubCase(col, row), original.SubCase(col, row));
                for (const bool across : {true, false}) {
                    const std::string place = WritePlace(col, row, across);
                    EXPECT_EQ(copy.GetMot(place), original.GetMot(place)) << place;
                }
                for (const char* text : {"dab", "cab (c)", "ebbed (be)"}) {
                    std::string a = text, b = text;
                    const std::string place = WritePlace(col, row, true);
                    // Each board scores its own copy of the text, so neither call can affect the
                    // other's input.
                    EXPECT_EQ(copy.SubScoreH(a, place, false), original.SubScoreH(b, place, false))
                        << text << ' ' << place;
                }
            }
        // FirstDifference gives an empty string when the two move lists match.
        EXPECT_EQ(FirstDifference(Search(copy, "ABCDE?"), moves), "");
    }
}

// The squares come in the normal orientation while a search has the board transposed, and a
// search's board cannot be set under it; between searches they replace the whole board.
TEST_F(BoardSquaresTest, SquaresAndTheBoardsOrientation) {
    LoadFixtureDictionary(resources, {"AB", "BA", "ABA", "BAA"});
    ClsPlateau board = Board({{"ab", "H8", 0}, {"a", "G9", 0}}, false);
    const BoardSquares before = board.Squares();
    // G9 is row G, column 9, so Cell(8, 6) reads column index 8 of row index 6: Cell takes the
    // column first.
    EXPECT_EQ(before.Cell(7, 7), 'a');
    EXPECT_EQ(before.Cell(8, 6), 'a');
    EXPECT_FALSE(before.firstWord);
    BoardSquares other;
    other.cells[0][3] = 'z';

    int down = 0;
    // The hook fires during the search; each time, the squares must read as unturned, and the
    // SetSquares attempt must have no effect.
    SetEventsHook(
        [&] {
            // Counts the calls made while the search runs down, proving the checks also ran with
            // the board transposed.
            down += board.Direction == "V";
            EXPECT_EQ(board.Squares(), before);
            board.SetSquares(other);
        },
        0);
    Search(board, "AB");
    SetEventsHook({});
    EXPECT_GT(down, 0);
    // The SetSquares calls made inside the search left the board as it was.
    EXPECT_EQ(board.Squares(), before);

    board.SubPlat();
    EXPECT_EQ(board.Squares(), before);
    // Between searches SetSquares replaces everything: the direction goes back to across, the
    // letters change, and firstWord takes the default value's true.
    board.SetSquares(other);
    EXPECT_EQ(board.Direction, "H");
    EXPECT_EQ(board.Squares(), other);
    EXPECT_EQ(board.SubCase(3, 0), "z");
    EXPECT_TRUE(board.SubWordFirst());
}

// A board searches the dictionary it was given, the default one the program's.
TEST_F(BoardSquaresTest, ABoardSearchesItsOwnDictionary) {
    const auto given = LoadFixtureDictionary(resources, {"AB", "ABA"});
    // The second load replaces the program's dictionary, while the first stays alive through
    // given.
    LoadFixtureDictionary(resources, {"BA", "BAB"});
    for (const bool firstWord : {true, false}) {
        SCOPED_TRACE(firstWord);
        const std::vector<ClsWord> laid =
            firstWord ? std::vector<ClsWord>{} : std::vector<ClsWord>{{"b", "H8", 0}};
        ClsPlateau own(given, State().ValeurLettre), program = Board(laid, firstWord);
        for (const ClsWord& w : laid)
            own.SubCaserWord(w);
        own.SubWordFirst(firstWord);
        for (const auto& [board, word] :
             {std::pair<ClsPlateau*, std::string>{&own, "ab"}, {&program, "ba"}}) {
            const std::vector<ReferenceMove> moves = Search(*board, "AB");
            ASSERT_FALSE(moves.empty());
            // Every word in own's dictionary starts with ab and every word in the program's starts
            // with ba, so a move's first two letters show which dictionary was searched.
            for (const ReferenceMove& m : moves)
                EXPECT_EQ(m.move.Express.substr(0, 2), word) << m.move.Place;
        }
    }
}

} // namespace

/*
 * Checks the 15 by 15 board alone: its premium layout, how place texts are read into a row and a
 * column, how words and single squares are laid and read back, the scan of occupied squares and
 * the transpose. Each test starts from a fresh ProgramBoard(). The scan test depends on call
 * order: SubFindLet(true) restarts the scan, and each later SubFindLet(false) returns the next
 * occupied square.
 */
#include "engine/ClsPlateau.h"

#include "support/FixtureDictionary.h"

#include <gtest/gtest.h>
#include <map>

namespace {

TEST(ClsPlateau, PremiumLayoutCountsAndSymmetry) {
    const ClsPlateau board = ProgramBoard();
    std::map<char, int> counts;
    for (int r = 0; r < 15; ++r)
        for (int c = 0; c < 15; ++c) {
            // Premium takes the column first, then the row.
            const char premium = ClsPlateau::Premium(c, r);
            ++counts[premium];
            EXPECT_EQ(board.PremiumAt(c, r), premium);
            // The layout is symmetric about the diagonal and mirrored left to right and top to
            // bottom.
            EXPECT_EQ(premium, ClsPlateau::Premium(r, c));
            EXPECT_EQ(premium, ClsPlateau::Premium(14 - c, r));
            EXPECT_EQ(premium, ClsPlateau::Premium(c, 14 - r));
        }
    // The four premium kinds cover 61 of the 225 squares between them.
    EXPECT_EQ(counts['1'], 24);
    EXPECT_EQ(counts['2'], 12);
    EXPECT_EQ(counts['3'], 17);
    EXPECT_EQ(counts['4'], 8);
    EXPECT_EQ(ClsPlateau::Premium(7, 7), '3');
    EXPECT_EQ(ClsPlateau::Premium(0, 0), '4');
    EXPECT_EQ(ClsPlateau::Premium(7, 0), '4');
    EXPECT_EQ(ClsPlateau::Premium(3, 0), '1');
    // Squares off the board read as '0'.
    for (const auto& [c, r] : {std::pair{-1, 0}, {15, 0}, {0, -1}, {0, 15}})
        EXPECT_EQ(ClsPlateau::Premium(c, r), '0');
    EXPECT_TRUE(board.SubWordFirst());
    EXPECT_EQ(board.Direction, "H");
}

TEST(ClsPlateau, ReadsPlaces) {
    const ClsPlateau board = ProgramBoard();
    struct Case {
        const char* place;
        int row;
        int column;
    };
    // The letter A to O gives the row (0 to 14) and the number 1 to 15 gives the column, in either
    // order. A number out of range gives column -1 but keeps the row. A lower-case or out-of-range
    // letter gives row -1. A space between the two parts is accepted.
    const Case cases[] = {{"H8", 7, 7},    {"8H", 7, 7},    {"A12", 0, 11}, {"12A", 0, 11},
                          {"O15", 14, 14}, {"15O", 14, 14}, {"H16", 7, -1}, {"H0", 7, -1},
                          {"8P", -1, -1},  {"h8", -1, -1},  {"", -1, -1},   {"H100", 7, -1},
                          {"H 8", 7, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(board.SubTrouverLigne(c.place), c.row) << c.place;
        if (c.row >= 0) {
            EXPECT_EQ(board.SubColumn(c.place), c.column) << c.place;
        }
    }
    // Turning swaps the parts' roles: "H3" (row H, column 3) becomes "8C" (column 8, row C).
    const std::pair<const char*, const char*> turns[] = {
        {"H3", "8C"}, {"8C", "H3"}, {"H8", "8H"}, {"8H", "H8"}, {"A15", "1O"}, {"15A", "O1"}};
    for (const auto& [place, turned] : turns)
        EXPECT_EQ(ClsPlateau::SubTurnPlace(place), turned);
}

TEST(ClsPlateau, LaysAndReadsWords) {
    ClsPlateau board = ProgramBoard();
    // Letters keep their case on the squares, GetMot reads them in upper case, and "8H" reads down
    // from the same square.
    EXPECT_FALSE(board.SubCaserWord({"zOo", "H8", 0}));
    EXPECT_EQ(board.SubCase(7, 7), "z");
    EXPECT_EQ(board.SubCase(8, 7), "O");
    EXPECT_EQ(board.SubCase(9, 7), "o");
    EXPECT_EQ(board.GetMot("H8"), "ZOO");
    // GetMot trims the spaces and accepts a lower-case row.
    EXPECT_EQ(board.GetMot(" h9 "), "OO");
    EXPECT_EQ(board.GetMot("8H"), "Z");
    EXPECT_EQ(board.GetMot("H7"), "");
    EXPECT_EQ(board.GetMot("H8 X"), "");

    // Words that pass the edge, or hold other characters, lay nothing.
    for (const char* place : {"H13", "13M"})
        board.SubCaserWord({"abcd", place, 0});
    board.SubCaserWord({"ab?d", "A1", 0});
    board.SubCaserWord({"abcd", "B0", 0});
    EXPECT_EQ(board.GetMot("H13"), "");
    EXPECT_EQ(board.GetMot("13M"), "");
    EXPECT_EQ(board.GetMot("A1"), "");
    board.SubCaserWord({"abcd", "H12", 0});
    EXPECT_EQ(board.GetMot("H12"), "ABCD");
    // The '-' empties H15, so the word read from H12 stops at H14.
    board.SubCaserWord({"a-", "H14", 0});
    EXPECT_EQ(board.GetMot("H12"), "ABA");
}

TEST(ClsPlateau, SquaresOutsideTheBoardOrLettersOutsideTheAlphabet) {
    ClsPlateau board = ProgramBoard();
    // None of these writes a letter: off-board squares, a non-letter, two letters and a non-ASCII
    // letter are all refused.
    board.SubCase(15, 0, "a");
    board.SubCase(-1, 3, "a");
    board.SubCase(0, 0, "?");
    board.SubCase(0, 1, "ab");
    board.SubCase(0, 2, "é");
    EXPECT_EQ(board.SubCase(15, 0), "");
    EXPECT_EQ(board.SubFindLet(false), "");
    board.SubCase(0, 0, "Q");
    EXPECT_EQ(board.SubCase(0, 0), "Q");
    // An empty text clears the square.
    board.SubCase(0, 0, "");
    EXPECT_EQ(board.SubCase(0, 0), "");
}

TEST(ClsPlateau, ScansOccupiedSquaresRowByRow) {
    ClsPlateau board = ProgramBoard();
    board.SubCase(7, 7, "a");
    board.SubCase(8, 6, "b");
    // The scan goes row by row, so G9 (row G, column 8) comes before H8, and "" follows the last
    // square.
    EXPECT_EQ(board.SubFindLet(true), "");
    EXPECT_EQ(board.SubFindLet(false), "G9");
    EXPECT_EQ(board.SubFindLet(false), "H8");
    EXPECT_EQ(board.SubFindLet(false), "");
    EXPECT_EQ(board.SubFindLet(false), "");
    board.SubCase(14, 14, "z");
    // A square filled after the scan ended is not seen until a restart.
    EXPECT_EQ(board.SubFindLet(false), "");
    board.SubFindLet(true);
    board.SubFindLet(false);
    board.SubFindLet(false);
    EXPECT_EQ(board.SubFindLet(false), "O15");
}

TEST(ClsPlateau, TransposingTwiceRestoresTheBoard) {
    ClsPlateau board = ProgramBoard();
    board.SubCaserWord({"mot", "C2", 0});
    board.SubCaserWord({"Vu", "1A", 0});
    // SubPlat transposes the board and flips Direction, so the across word at C2 reads at 3B.
    board.SubPlat();
    EXPECT_EQ(board.Direction, "V");
    EXPECT_EQ(board.GetMot("3B"), "MOT");
    EXPECT_EQ(board.GetMot("A1"), "VU");
    board.SubPlat();
    EXPECT_EQ(board.Direction, "H");
    EXPECT_EQ(board.GetMot("C2"), "MOT");
    EXPECT_EQ(board.GetMot("1A"), "VU");
}

} // namespace

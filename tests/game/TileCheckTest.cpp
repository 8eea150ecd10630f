/*
 * CheckTiles counts every tile of a game: those on the board, on the rack, in "Let UC" and left in
 * the bag. It reports each group with its count and a total, and builds the clipboard text.
 */
#include "game/TileCheck.h"

#include "engine/ClsPlateau.h"
#include "support/FixtureDictionary.h"

#include <gtest/gtest.h>

namespace {

const std::string br = "\r\n";

TEST(TileCheckTest, AGamesStartCountsEveryTileOnce) {
    const std::vector<std::string> rack = {"a", "b", "?", "e", "e", "s", "t"};
    const std::string bag(88, 'E');
    // A null board reads as an empty grid, "-0". Total 0 + 7 + 7 + 88 = 102.
    const TileCheckReport report = CheckTiles(nullptr, rack, "LOTIONS", bag, br);
    EXPECT_EQ(report.message,
              "Grille: -0\r\nChevalet: ab?eest-7\r\nLet UC: LOTIONS-7\r\nReste: " + bag +
                  "-88\r\nTOTAL: 102\r\n                     LES LETTRES ON "
                  "ÉTÉ COPIÉES DANS LE PRESSE-PAPIER.");
    // Each rack tile follows a CRLF, while the "Let UC" letters and the bag are appended without
    // separators.
    EXPECT_EQ(report.clipboard, "\r\na\r\nb\r\n?\r\ne\r\ne\r\ns\r\nt\r\nLOTIONS" + bag);
}

TEST(TileCheckTest, BoardTilesComeRowByRowAndAJokerCountsOnce) {
    ClsPlateau board = ProgramBoard();
    board.SubCase(8, 7, "u");
    board.SubCase(7, 7, "A"); // a joker
    board.SubCase(7, 6, "e");
    // Empty rack entries are skipped, so the rack reads "s-1".
    const std::vector<std::string> rack = {"", "s", "", "", "", "", ""};
    const TileCheckReport report = CheckTiles(&board, rack, "", "XY", br);
    // Board tiles come row by row, e then A then u, and the joker's letter A counts once. Total 3
    // + 1 + 0 + 2 = 6.
    EXPECT_EQ(report.clipboard, "\r\ne\r\nA\r\nu\r\ns\r\nXY");
    EXPECT_NE(report.message.find("Grille: eAu-3\r\nChevalet: s-1\r\nLet UC: -0\r\nReste: XY-2\r\n"
                                  "TOTAL: 6\r\n"),
              std::string::npos)
        << report.message;
}

} // namespace

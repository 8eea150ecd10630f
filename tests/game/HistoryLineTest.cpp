/*
 * Checks the fixed-column text of the game history and how a round is read back from it.
 * HistoryLine builds one line from a turn number, a name or event code, and a move;
 * HistoryEventText and TurnText supply its parts. RoundOpen then decides, from the last line of a
 * whole history and a turn, whether that round is still open.
 */
#include "game/HistoryLine.h"

#include <gtest/gtest.h>

namespace {

// Each case pins a column. The turn has at least two digits, and 100 widens the line. A name pads
// to its column unless it is longer, as Jean-Baptiste1 is, which pushes the word right. The word
// is upper-cased whatever its jokers' case, and the points close the line. An event code such as
// JoueurPasse takes the place of the name and word.
TEST(HistoryLineTest, LinesKeepTheirColumns) {
    struct Case {
        int turn;
        std::string who;
        ClsWord move;
        std::string line;
    };
    const Case cases[] = {
        {1, "Le joueur", {"maison", "H8", 24}, "01 Le joueur   MAISON          24"},
        {3, "JoueurPasse", {}, "03 Le joueur passe son tour     0"},
        {12, "Ordinateur", {"tAble", "8H", 5}, "12 Ordinateur  TABLE            5"},
        {100, "Ordinateur", {"eaux", "A1", 102}, "100 Ordinateur  EAUX           102"},
        {4, "Hélène", {"eau", "A1", -1}, "04 Hélène      EAU             -1"},
        {5,
         "Jean-Baptiste1",
         {"anticonstitutionnel", "A1", 7},
         "05 Jean-Baptiste1 ANTICONSTITUTIONNEL  7"},
        {7, "JoueurTimer", {}, "07 Joueur, temps de jeu dépassé 0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HistoryLine(c.turn, c.who, c.move), c.line) << c.who;
    // An accented name is counted in characters, not bytes, and still gives the same 33 characters
    // as a plain line such as the MAISON one.
    EXPECT_EQ(CharacterCount(HistoryLine(1, "Hélène", {"eau", "A1", 3})), 33u);
}

// All five event codes map to texts of exactly thirty characters, and a plain name such as
// Ordinateur maps to none.
TEST(HistoryLineTest, EveryEventTextHasThirtyCharacters) {
    for (const char* code :
         {"OrdiChange", "OrdiPasse", "JoueurChange", "JoueurPasse", "JoueurTimer"}) {
        ASSERT_TRUE(HistoryEventText(code)) << code;
        EXPECT_EQ(CharacterCount(*HistoryEventText(code)), 30u) << code;
    }
    EXPECT_FALSE(HistoryEventText("Ordinateur"));
    EXPECT_EQ(TurnText(9), "09");
    EXPECT_EQ(TurnText(10), "10");
}

// In these cases, a round is open when the number that starts the last line equals the turn. 09
// then 10 shows the number is read in full. An empty history, a last line with no number, and a
// trailing line break, which leaves an empty last line, all count as closed.
TEST(HistoryLineTest, AnOpenRoundIsToldByTheLastLinesNumber) {
    struct Case {
        const char* history;
        int turn;
        bool open;
    };
    const Case cases[] = {
        {"", 1, false},
        {"01 Ordinateur  AA               4", 1, true},
        {"01 Ordinateur  AA               4", 2, false},
        {"01 Camille     BOA             10\r\n01 Ordinateur  AA               4", 2, false},
        {"01 Camille     BOA             10\r\n01 Ordinateur  AA               4\r\n"
         "02 Le joueur passe son tour     0",
         2, true},
        {"09 x\r\n10 Ordinateur  AA               4", 10, true},
        {"Ordinateur", 0, false},
        {"01 x\r\n", 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundOpen(c.history, c.turn), c.open) << c.history << " / " << c.turn;
}

} // namespace

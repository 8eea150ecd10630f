/*
 * Checks the score sheet helpers against worked games. Adjustments are written "- n" or "+ n" and
 * read back as points, records join both sides' name, score, adjustment and final with '|', and
 * splitting a record always yields eight fields. LoadedScoreSheet gives the empty sheet, and
 * AffichageScore lays out an ended game from its record, type and two racks. The kLayouts table
 * drives that last check. Header and value captions break their lines with the separator passed
 * in, CRLF here.
 */
#include "game/ScoreSheet.h"

#include <gtest/gtest.h>

namespace {

// Passed as the line separator, so two-line headers are expected with "\r\n" inside.
const std::string kCrLf = "\r\n";

TEST(ScoreSheetTest, AdjustmentFormsReadBackTheirPoints) {
    struct Case {
        std::string form;
        bool deduction;
        int points;
        int from100;
    };
    // Deduction(0) still reads as a deduction, but of zero points. kNoAdjustment, kNotApplicable
    // and an empty form all read as no deduction and zero points, leaving 100 unchanged.
    const Case cases[] = {
        {Deduction(12), true, 12, 88},
        {Gain(7), false, 7, 107},
        {Gain(12), false, 12, 112},
        {Deduction(0), true, 0, 100},
        {kNoAdjustment, false, 0, 100},
        {kNotApplicable, false, 0, 100},
        {"", false, 0, 100},
    };
    // The form is a sign, one space, then the number.
    EXPECT_EQ(Deduction(12), "- 12");
    EXPECT_EQ(Gain(7), "+ 7");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        EXPECT_EQ(IsDeduction(c.form), c.deduction);
        EXPECT_EQ(AdjustmentPoints(c.form), c.points);
        // AdjustedScore subtracts a deduction and adds a gain: 100 - 12 = 88, and 100 + 12 = 112.
        EXPECT_EQ(AdjustedScore(100, c.form), c.from100);
    }
}

// Each side gives name, score, adjustment and final, where the final is the score with the
// adjustment applied: 185 - 5 = 180, 240 + 11 = 251, and -3 - 7 = -10.
TEST(ScoreSheetTest, RecordsHoldEightFieldsWithTheFinalWorkedOut) {
    // kNoAdjustment is written as "0". A training record fills the computer's four fields with
    // "-".
    const std::pair<std::string, std::string> cases[] = {
        {ScoreRecord({"Marie", 185, Deduction(5)}, {"Ordinateur", 162, Deduction(12)}),
         "Marie|185|- 5|180|Ordinateur|162|- 12|150"},
        {ScoreRecord({"Marie", 240, Gain(11)}, {"Ordinateur", 198, Deduction(11)}),
         "Marie|240|+ 11|251|Ordinateur|198|- 11|187"},
        {ScoreRecord({"Léa", -3, Deduction(7)}, {"Ordinateur", 4, Deduction(9)}),
         "Léa|-3|- 7|-10|Ordinateur|4|- 9|-5"},
        {ScoreRecord({"Marie", 312, kNoAdjustment}, {"Ordinateur", 420, kNoAdjustment}),
         "Marie|312|0|312|Ordinateur|420|0|420"},
        {TrainingScoreRecord("Marie", 212), "Marie|212|0|212|-|-|-|-"},
        {TrainingScoreRecord("Marie", -5), "Marie|-5|0|-5|-|-|-|-"},
    };
    for (const auto& [record, expected] : cases)
        EXPECT_EQ(record, expected);
}

// Short records are padded with empty fields, and fields past the eighth are dropped. "" and "||"
// both give eight empty strings, which the value-initialised array {} matches.
TEST(ScoreSheetTest, SplittingGivesEightFieldsWhateverTheRecord) {
    using Fields = std::array<std::string, kScoreRecordFields>;
    const std::pair<std::string, Fields> cases[] = {
        {"Marie|-3|- 7|-10|Ordinateur|4|- 9|-5",
         {"Marie", "-3", "- 7", "-10", "Ordinateur", "4", "- 9", "-5"}},
        {"Marie|212|0|212|-|-|-|-", {"Marie", "212", "0", "212", "-", "-", "-", "-"}},
        {"Marie|185", {"Marie", "185", "", "", "", "", "", ""}},
        {"", {}},
        {"||", {}},
        {"1|2|3|4|5|6|7|8|9|10", {"1", "2", "3", "4", "5", "6", "7", "8"}},
    };
    for (const auto& [record, fields] : cases)
        EXPECT_EQ(ScoreRecordFields(record), fields) << record;
}

// The sheet before any game: normal headers, zeros for the player's numbers, "-" for the computer
// side and both racks, and no completed finals.
TEST(ScoreSheetTest, TheLoadedSheetShowsItsHeadersOnTwoLines) {
    const ScoreSheetView view = LoadedScoreSheet(kCrLf);
    const char* headers[] = {"JOUEURS", "Score av\r\ndécompte", "Pts de\r\npénalité",
                             "Score\r\nfinal", "Lettres\r\nen reste"};
    const char* values[] = {"", "0", "0", "0", "", "-", "-", "-", "-", "-"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(view.LblD[i].Caption, headers[i]);
        EXPECT_EQ(view.LblD[i].Look, HeaderLook::Normal);
    }
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(view.LblE[i].Caption, values[i]);
        EXPECT_FALSE(view.LblE[i].Greyed);
    }
    EXPECT_FALSE(view.Finals);
}

// One ended game as the sheet shows it. Header looks are written N, G (greyed) or W (whitened)
// for LblD(0..4); greyed values are marked G among LblE(0..9).
struct Layout {
    const char* name;
    std::string record;
    // Goes through GameTypeOf: 0 is laid out as classic, 1 as duplicate and 2 as training, and the
    // table expects 7 to fall back to classic.
    int typePartie;
    // Racks are given in lower case and expected in upper case in LblE(8) and LblE(9), with "-"
    // standing for an empty rack.
    std::string playerRack;
    std::string computerRack;
    std::string caption;
    // Expected LblE(0..9) captions: the record's eight fields, possibly rewritten, then the
    // player's and the computer's racks.
    std::array<std::string, 10> values;
    std::string headerLooks;
    std::string greyedValues;
    // Set only when a classic game ends with letters on both racks, holding the recomputed finals.
    std::optional<CompletedFinals> finals;
};

// Sheet captions by game type, each starting with two spaces.
const std::string kClassic = "  Score de la partie contre l'ordinateur";
const std::string kDuplicate = "  Score de la partie en mode duplicate";
const std::string kTraining = "  Score de la partie en mode entraînement";
// A classic game blocked with letters on both racks, shared by the classic case and the
// unknown-type case.
const std::string kBlocked = "Marie|185|- 5|180|Ordinateur|162|- 12|150";

// Blocked games add each side's deduction to the other side. For example, Marie gets 185 - 5 + 12
// = 192 and the computer 162 - 12 + 5 = 155, and below zero Léa gets -3 - 7 + 1 = -9. No transfer
// is made when one rack is empty, when the record already holds a gain, or when the record is
// short. Duplicate and training sheets replace some numbers with "-" and grey or whiten headers
// instead.
const Layout kLayouts[] = {
    {"classic, the player went out",
     "Marie|240|+ 11|251|Ordinateur|198|- 11|187",
     0,
     "",
     "EZ",
     kClassic,
     {"Marie", "240", "+ 11", "251", "Ordinateur", "198", "- 11", "187", "-", "EZ"},
     "NNNNN",
     "..........",
     std::nullopt},
    {"classic, blocked with letters on both racks",
     kBlocked,
     0,
     "ah?",
     "ZES",
     kClassic,
     {"Marie", "185", "- 5 + 12", "192", "Ordinateur", "162", "- 12 + 5", "155", "AH?", "ZES"},
     "NNNNN",
     "..........",
     CompletedFinals{192, 155}},
    {"classic, blocked below zero",
     "Léa|-3|- 7|-10|Ordinateur|20|- 1|19",
     0,
     "bic",
     "E",
     kClassic,
     {"Léa", "-3", "- 7 + 1", "-9", "Ordinateur", "20", "- 1 + 7", "26", "BIC", "E"},
     "NNNNN",
     "..........",
     CompletedFinals{-9, 26}},
    {"classic, the computer's rack label is empty",
     "Marie|150|- 7|143|Ordinateur|170|+ 7|177",
     0,
     "bic",
     "",
     kClassic,
     {"Marie", "150", "- 7", "143", "Ordinateur", "170", "+ 7", "177", "BIC", "-"},
     "NNNNN",
     "..........",
     std::nullopt},
    {"classic, a gain already counted is not counted again",
     "Marie|150|+ 2|152|Ordinateur|180|- 2|178",
     0,
     "k?",
     "ES",
     kClassic,
     {"Marie", "150", "+ 2", "152", "Ordinateur", "180", "- 2", "178", "K?", "ES"},
     "NNNNN",
     "..........",
     std::nullopt},
    {"classic, a short record",
     "Marie|185",
     0,
     "a",
     "B",
     kClassic,
     {"Marie", "185", "", "", "", "", "", "", "A", "B"},
     "NNNNN",
     "..........",
     std::nullopt},
    {"duplicate, nothing left",
     "Marie|312|0|312|Ordinateur|420|0|420",
     1,
     "",
     "",
     kDuplicate,
     {"Marie", "-", "-", "312", "Ordinateur", "-", "-", "420", "-", "-"},
     "NGGNG",
     "..........",
     std::nullopt},
    {"duplicate, letters left",
     "Marie|280|- 4|276|Ordinateur|350|- 4|346",
     1,
     "deu",
     "DEU",
     kDuplicate,
     {"Marie", "280", "- 4", "276", "Ordinateur", "350", "- 4", "346", "DEU", "DEU"},
     "NWWNG",
     "..........",
     std::nullopt},
    {"training, passed",
     "Marie|212|0|212|-|-|-|-",
     2,
     "abc",
     "XYZ",
     kTraining,
     {"Marie", "-", "-", "212", "-", "-", "-", "-", "-", "-"},
     "NGGNG",
     "....GGGG..",
     std::nullopt},
    {"another type, laid out as classic",
     kBlocked,
     7,
     "ah?",
     "ZES",
     kClassic,
     {"Marie", "185", "- 5 + 12", "192", "Ordinateur", "162", "- 12 + 5", "155", "AH?", "ZES"},
     "NNNNN",
     "..........",
     CompletedFinals{192, 155}},
};

// Encodes a header look as a letter so all five looks compare as one string; any look other than
// greyed or whitened reads as N.
char LookLetter(HeaderLook look) {
    return look == HeaderLook::Greyed ? 'G' : look == HeaderLook::Whitened ? 'W' : 'N';
}

TEST(ScoreSheetTest, EachEndOfGameIsLaidOutForItsType) {
    for (const Layout& c : kLayouts) {
        SCOPED_TRACE(c.name);
        // The same CRLF separator as the loaded sheet, so the fixed fifth header below matches in
        // every type.
        const ScoreSheetView view =
            AffichageScore(c.record, GameTypeOf(c.typePartie), c.playerRack, c.computerRack, kCrLf);
        EXPECT_EQ(view.Caption, c.caption);
        std::string looks, greyed;
        for (const SheetHeader& header : view.LblD)
            looks += LookLetter(header.Look);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(view.LblE[i].Caption, c.values[i]) << "LblE(" << i << ")";
            greyed += view.LblE[i].Greyed ? 'G' : '.';
        }
        EXPECT_EQ(looks, c.headerLooks);
        EXPECT_EQ(greyed, c.greyedValues);
        // Compares the optional finals, so a missing value must match std::nullopt exactly.
        EXPECT_EQ(view.Finals, c.finals);
        EXPECT_EQ(view.LblD[4].Caption, "Lettres\r\nen reste");
    }
}

} // namespace

/*
 * Checks letter values and the scoring of horizontal moves. Each case starts on a fresh board
 * built from the letter-value table and lays its words with SubCaserWord. Expected points are
 * written as letter values times premiums, so every case shows its own arithmetic. A last test
 * scores on a board after SubPlat.
 */
#include "engine/ClsPlateau.h"
#include "lexicon/ClsDico.h"

#include <gtest/gtest.h>

namespace {

class ScoringTest : public ::testing::Test {
protected:
    // The word is taken by value because SubScoreH rewrites its string argument, as the last test
    // shows with "mxr" becoming "mar".
    ClsWord Score(std::string word, const char* place, bool turn = false) {
        return board.SubScoreH(word, place, turn);
    }

    static ClsPlateau EmptyBoard() {
        return {nullptr, {kLetterValues.begin(), kLetterValues.end()}};
    }

    ClsPlateau board = EmptyBoard();
};

TEST_F(ScoringTest, LetterValues) {
    // Only the first character counts ("zo" is z's 10, not 11). Upper case, '?', the empty string
    // and characters outside a to z score 0.
    const std::pair<const char*, int> cases[] = {{"a", 1}, {"k", 10}, {"z", 10}, {"zo", 10},
                                                 {"A", 0}, {"?", 0},  {"", 0},   {"{", 0},
                                                 {"~", 0}, {"é", 0}};
    for (const auto& [letter, points] : cases)
        EXPECT_EQ(board.SubScoreLetters(letter), points) << letter;
}

// Premiums of row H: word x3 at columns 1 and 15, letter x2 at 4 and 12, word x2 at 8 (the
// centre). Row F: letter x3 at columns 2, 6, 10 and 14. Row G: letter x2 at 3, 7, 9 and 13.
// Row A: word x3 at columns 1, 8 and 15, letter x2 at 4 and 12. Row E: word x2 at 5 and 11.
TEST_F(ScoringTest, MovesWithPremiumsBonusCrossWordsAndJokers) {
    struct Case {
        const char* name;
        std::vector<ClsWord> laid;
        std::string word;
        const char* place;
        int points;
        // An empty Express means no move; the place must then be empty too.
        std::string express;
    };
    // "mer" at H7 is m 2, e 1 on the centre's word x2, and r 1: (2 + 1 + 1) * 2 = 8. An x in a
    // word stands on a board letter and comes back as that letter. With letters in parentheses,
    // the cases expect the joker (upper case in Express) where the score stays highest, the
    // rightmost on a tie: "zaza (a)" at H5 loses 1 with it on H6 or on H8, so it goes to H8.
    const Case cases[] = {
        {"centre doubles the word", {}, "mer", "H7", (2 + 1 + 1) * 2, "mer"},
        {"letter and word premium", {}, "pomme", "H4", (3 * 2 + 1 + 2 + 2 + 1) * 2, "pomme"},
        {"seven tiles earn 50",
         {},
         "etatise",
         "H2",
         (1 + 1 + 1 * 2 + 1 + 1 + 1 + 1) * 2 + 50,
         "etatise"},
        {"six tiles earn nothing more",
         {},
         "tablee",
         "H3",
         (1 + 1 * 2 + 3 + 1 + 1 + 1) * 2,
         "tablee"},
        // The board's "a" on the centre gets no premium; seven tiles still earn the bonus.
        {"seven tiles around a board letter",
         {{"a", "H8", 0}},
         "bxtaille",
         "H7",
         3 + 1 + 1 + 1 + 1 + 1 * 2 + 1 + 1 + 50,
         "bataille"},
        {"board letters that follow count",
         {{"s", "H10", 0}},
         "mer",
         "H7",
         (2 + 1 + 1 + 1) * 2,
         "mer"},
        {"cross word through the centre",
         {{"a", "G8", 0}},
         "mer",
         "H7",
         (2 + 1 + 1) * 2 + (1 + 1) * 2,
         "mer"},
        {"a new ? scores 0 and crosses nothing",
         {{"a", "G8", 0}},
         "m?r",
         "H7",
         (2 + 0 + 1) * 2,
         "m?r"},
        {"a joker under the centre", {}, "mer (e)", "H7", (2 + 0 + 1) * 2, "mEr"},
        {"the joker leaves the letter x3 square", {}, "zaza (z)", "F6", 10 * 3 + 1 + 0 + 1, "zaZa"},
        {"equal scores: the rightmost joker", {}, "zaza (a)", "H5", (10 + 1 + 10) * 2, "zazA"},
        {"two jokers: the last pair", {}, "zaza (za)", "H5", (10 + 1) * 2, "zaZA"},
        {"two jokers of one letter", {}, "zaza (zz)", "H5", (1 + 1) * 2, "ZaZa"},
        {"no square for the joker", {{"e", "H8", 0}}, "mer (e)", "H7", 0, ""},
        // Word premiums multiply each other; a cross word takes only its own square's.
        {"two word x2: x4, the cross word x2",
         {{"s", "D5", 0}, {"i", "E8", 0}},
         "mariage",
         "E5",
         (2 + 1 + 1 + 1 + 1 + 2 + 1) * 2 * 2 + (1 + 2) * 2,
         "mariage"},
        {"two word x3: x9, the cross word x3, seven tiles",
         {{"t", "A5", 0}, {"e", "B8", 0}},
         "carottes",
         "A1",
         (3 + 1 + 1 + 1 * 2 + 1 + 1 + 1 + 1) * 3 * 3 + (1 + 1) * 3 + 50,
         "carottes"},
        {"word x3 and word x2: x6, the cross word x3, seven tiles",
         {{"m", "H3", 0}, {"e", "I1", 0}},
         "lampions",
         "H1",
         (1 + 1 + 2 + 3 * 2 + 1 + 1 + 1 + 1) * 3 * 2 + (1 + 1) * 3 + 50,
         "lampions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh board for each case keeps laid words from leaking into later cases.
        board = EmptyBoard();
        for (const ClsWord& w : c.laid)
            board.SubCaserWord(w);
        const ClsWord move = Score(c.word, c.place);
        EXPECT_EQ(move.CountP, c.points);
        EXPECT_EQ(move.Express, c.express);
        EXPECT_EQ(move.Place, c.express.empty() ? "" : c.place);
    }
}

TEST_F(ScoringTest, ATransposedBoardGivesTheRealPlace) {
    // The board letter is laid in column-then-row form. After SubPlat, the move at H7 with the
    // turn flag set comes back as "8G" and scores 2 + 1 + 1, with no centre premium under the
    // board's a.
    board.SubCaserWord({"a", "8H", 0});
    board.SubPlat();
    std::string word = "mxr";
    const ClsWord move = board.SubScoreH(word, "H7", true);
    EXPECT_EQ(move, (ClsWord{"mar", "8G", 2 + 1 + 1}));
    EXPECT_EQ(word, "mar");
}

} // namespace

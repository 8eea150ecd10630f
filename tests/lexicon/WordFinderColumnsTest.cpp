/*
 * Checks how word-finder results are sorted into display columns. A fixture dictionary is loaded
 * into a ClsExpressions and a letter search is run. Each result string it yields goes to a
 * FinderColumns, which keeps only the results passing its filter and files them by word length.
 * The tests compare the text and line count of columns 02 to 09, and the solutions sentence,
 * against tables of cases. PassesFilter, FinderLine and SolutionsText are also pinned on their
 * own. A result carries its joker letters in parentheses after the word; FinderLine shows them
 * after a single blank, and no filter looks at them.
 */
#include "lexicon/WordFinderColumns.h"

#include "lexicon/ClsExpressions.h"
#include "support/FixtureDictionary.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kWords = {"ABBE", "BA", "BAIE", "BE", "EAU", "ZO", "ZOO"};

// The finder's columns 02 to 09 and total for one search.
struct Shown {
    // One entry per column, index k standing for column k + 2.
    std::vector<std::string> texts;
    std::vector<int> counts;
    std::string total;
};

class WordFinderColumnsTest : public SeamsTest {
protected:
    void SetUp() override {
        SeamsTest::SetUp();
        expr.SubDico(LoadFixtureDictionary(resources, kWords));
    }

    // The search must run first, because its words are then read back by index, from 1 to
    // SubEntierMot(). found is the search's own count, which Total returns as it is only for the
    // All filter.
    Shown Search(std::string letters, FinderFilter filter, char letter) {
        const std::int32_t found = expr.SubCombinaisons(letters);
        FinderColumns columns(filter, letter);
        for (std::int32_t i = 1; i <= expr.SubEntierMot(); ++i)
            columns.Add(expr.GetMot(i));
        Shown shown;
        for (std::size_t length = 2; length <= 9; ++length) {
            shown.texts.push_back(columns.Text(length));
            shown.counts.push_back(columns.Count(length));
        }
        // With a filter, Total counts the kept words instead, so the sentence agrees with what the
        // columns show.
        shown.total = SolutionsText(columns.Total(found));
        return shown;
    }

    ClsExpressions expr;
};

TEST_F(WordFinderColumnsTest, ResultsGoToTheColumnOfTheirLengthWithTheirJokerLetters) {
    // Each expected total equals the lines over all columns: "ABE?" with All gives BA, BE, EAU,
    // ABBE and BAIE, 5 solutions; StartsWith 'B' keeps BA, BE and BAIE, 3.
    const struct {
        const char* letters;
        FinderFilter filter;
        char letter;
        std::vector<std::string> texts; // columns 02 to 09
        std::string total;
    } cases[] = {
        {"ABE?",
         FinderFilter::All,
         'A',
         {"BA\nBE", "EAU U", "ABBE B\nBAIE I", "", "", "", "", ""},
         "5 solutions."},
        {"O??",
         FinderFilter::All,
         'A',
         {"BA BA\nBE BE\nZO Z", "ZOO ZO", "", "", "", "", "", ""},
         "4 solutions."},
        {"ABE?",
         FinderFilter::StartsWith,
         'B',
         {"BA\nBE", "", "BAIE I", "", "", "", "", ""},
         "3 solutions."},
        {"ABE?",
         FinderFilter::EndsWith,
         'E',
         {"BE", "", "ABBE B\nBAIE I", "", "", "", "", ""},
         "3 solutions."},
        {"ABE?",
         FinderFilter::EndsWith,
         'U',
         {"", "EAU U", "", "", "", "", "", ""},
         "Une solution."},
        // The joker letters after the word are never its last letter.
        {"ABE?", FinderFilter::EndsWith, 'B', {"", "", "", "", "", "", "", ""}, "Aucune solution."},
        {"ABE?", FinderFilter::EndsWith, 'I', {"", "", "", "", "", "", "", ""}, "Aucune solution."},
        {"ABE?",
         FinderFilter::StartsWith,
         'Z',
         {"", "", "", "", "", "", "", ""},
         "Aucune solution."},
        {"", FinderFilter::All, 'A', {"", "", "", "", "", "", "", ""}, "Aucune solution."},
        {"B", FinderFilter::All, 'A', {"", "", "", "", "", "", "", ""}, "Aucune solution."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.letters) + " filter " +
                     std::to_string(static_cast<int>(c.filter)) + " " + c.letter);
        const Shown shown = Search(c.letters, c.filter, c.letter);
        EXPECT_EQ(shown.texts, c.texts);
        for (std::size_t k = 0; k < c.texts.size(); ++k) {
            const std::string& text = c.texts[k];
            // A column's count is its number of lines: 0 when empty, otherwise one more than its
            // newlines, so "ABBE B\nBAIE I" gives 2.
            const int lines =
                text.empty() ? 0 : static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
            // Labels index 0 to 7 as column 02 to 09.
            EXPECT_EQ(shown.counts[k], lines) << "column 0" << k + 2;
        }
        EXPECT_EQ(shown.total, c.total);
    }
}

// The filter compares only the word before " (", so neither the joker D nor ')' matches. The
// comparison is case-sensitive ('o' fails on ZOO), and an empty result passes neither StartsWith
// nor EndsWith.
TEST(FinderFilter, TestsTheFirstCharacterOrTheLastLetterOfTheWordNeverItsJokers) {
    const struct {
        const char* result;
        FinderFilter filter;
        char letter;
        bool passes;
        const char* line;
    } cases[] = {
        {"ABC (D)", FinderFilter::EndsWith, 'D', false, "ABC D"},
        {"ABC (D)", FinderFilter::EndsWith, 'C', true, "ABC D"},
        {"ABC (D)", FinderFilter::EndsWith, ')', false, "ABC D"},
        {"ABC (D)", FinderFilter::StartsWith, 'A', true, "ABC D"},
        {"ABC (D)", FinderFilter::All, 'Q', true, "ABC D"},
        {"ZOO (ZO)", FinderFilter::EndsWith, 'O', true, "ZOO ZO"},
        {"ZOO (ZO)", FinderFilter::StartsWith, 'Z', true, "ZOO ZO"},
        {"ZOO", FinderFilter::EndsWith, 'O', true, "ZOO"},
        {"ZOO", FinderFilter::EndsWith, 'o', false, "ZOO"},
        {"ZOO", FinderFilter::StartsWith, 'O', false, "ZOO"},
        {"", FinderFilter::StartsWith, 'A', false, ""},
        {"", FinderFilter::EndsWith, 'A', false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.result) + " " + c.letter);
        EXPECT_EQ(PassesFilter(c.result, c.filter, c.letter), c.passes);
        EXPECT_EQ(FinderLine(c.result), c.line);
    }
}

TEST(FinderColumns, CountOnlyWhatTheyShowAndKeepNoLengthOutsideTwoToNine) {
    FinderColumns columns(FinderFilter::EndsWith, 'C');
    // "ABCD" fails the filter. "C" (1 letter) and "ABCDEFGHIJC" (11 letters) pass it but have no
    // column, so three results are kept. Length excludes the jokers, putting "ABCDEFGHC (H)" in
    // column 9.
    for (const char* result : {"ABC (D)", "ABC", "ABCD", "C", "ABCDEFGHIJC", "ABCDEFGHC (H)"})
        columns.Add(result);
    EXPECT_EQ(columns.Text(3), "ABC D\nABC");
    EXPECT_EQ(columns.Count(3), 2);
    EXPECT_EQ(columns.Text(9), "ABCDEFGHC H");
    EXPECT_EQ(columns.Total(99), 3) << "a filtered total counts the words shown";
    EXPECT_EQ(FinderColumns(FinderFilter::All, 'A').Total(99), 99)
        << "every word: the search's own count";
}

TEST(SolutionsText, SaysHowManySolutions) {
    // Zero and one are spelled out; any other count is written in digits.
    EXPECT_EQ(SolutionsText(0), "Aucune solution.");
    EXPECT_EQ(SolutionsText(1), "Une solution.");
    EXPECT_EQ(SolutionsText(2), "2 solutions.");
    EXPECT_EQ(SolutionsText(28952), "28952 solutions.");
}

} // namespace

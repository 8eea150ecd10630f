/*
 * Tests ClsExpressions, the word check and the anagram and pattern searches over a ClsDico. Load
 * binds a dictionary built from a list, and Search runs SubCombinaisons and checks that the count
 * it returns matches SubEntierMot before reading the results back. A result with jokers is written
 * as the word followed by the letters the jokers play, in brackets. Further tests compare the
 * search with a brute-force oracle, the limits above which the player is asked, and when events
 * are allowed to run.
 */
#include "lexicon/ClsExpressions.h"

#include "common/Events.h"
#include "common/ProgramState.h"
#include "lexicon/ClsDico.h"
#include "support/FixtureDictionary.h"
#include "support/WordSearchOracle.h"

#include <algorithm>
#include <random>
#include <set>

namespace {

const std::vector<std::string> kWords = {"AA",   "AB",  "ABA",  "ABC",    "ABCD",   "BA",
                                         "BAIE", "ZOO", "ZOOS", "ZYTHUM", "ZYTHUMS"};

class ClsExpressionsTest : public SeamsTest {
protected:
    void Load(const std::vector<std::string>& words) {
        expr.SubDico(LoadFixtureDictionary(resources, words));
    }
    std::vector<std::string> Search(std::string letters) {
        const std::int32_t count = expr.SubCombinaisons(letters);
        EXPECT_EQ(count, expr.SubEntierMot());
        return ResultsOf(expr);
    }

    ClsExpressions expr;
};

TEST_F(ClsExpressionsTest, WordCheck) {
    Load(kWords);
    const struct {
        std::string word;
        bool isWord;
    } cases[] = {
        {"ZOO", true},        {"zoo", true},    {"ZyThUmS", true}, {"AA", true},
        {"ZYTHU", false},     {"ZOOSS", false}, {"Z", false},      {"", false},
        {"ZO1", false},       {"A-B", false},   {"AB ", false},    {"\xC3\x89T\xC3\x89", false},
        {"\xC9T\xC9", false}, {"Z\xC9", false},
    };
    // Both overloads must agree; letters of either case are accepted, while any digit, dash, blank
    // or non-ASCII byte rejects the word.
    for (const auto& c : cases) {
        std::string word = c.word;
        std::int32_t node = 0;
        EXPECT_EQ(expr.SubWordIsTrue(word, node), c.isWord) << c.word;
        EXPECT_EQ(expr.SubWordIsTrue(word), c.isWord) << c.word;
        EXPECT_EQ(word, c.word) << "the caller's word is left as it was";
    }
}

TEST_F(ClsExpressionsTest, WordCheckNodes) {
    const auto dico = LoadFixtureDictionary(resources, kWords);
    expr.SubDico(dico);
    // The reference nodes for Z, ZO and ZOO come straight from the dictionary.
    const std::int32_t z = dico->FindNode(0, 'Z' - 64);
    const std::int32_t zo = dico->FindNode(z, 'O' - 64);
    const std::int32_t zoo = dico->FindNode(zo, 'O' - 64);

    std::int32_t node = 0;
    EXPECT_TRUE(expr.SubWordIsTrue("zoo", node));
    EXPECT_EQ(node, zoo);
    // A node given is the one the first letter reached.
    node = z;
    EXPECT_TRUE(expr.SubWordIsTrue("ZOO", node));
    EXPECT_EQ(node, zoo);
    // On a miss the node stays on the last one reached.
    node = 0;
    EXPECT_FALSE(expr.SubWordIsTrue("ZOX", node));
    EXPECT_EQ(node, zo);
    node = 0;
    EXPECT_FALSE(expr.SubWordIsTrue("Z", node));
    EXPECT_EQ(node, z);
    // Unbound, nothing is a word.
    EXPECT_FALSE(ClsExpressions().SubWordIsTrue("ZOO"));
}

TEST_F(ClsExpressionsTest, AnagramsFoundOnceWithJokersOnTheLatestPositions) {
    Load(kWords);
    const struct {
        std::string letters;
        std::vector<std::string> results;
    } cases[] = {
        {"AA", {"AA"}},
        {"A?", {"AA (A)", "AB (B)", "BA (B)"}},
        {"ZO?", {"ZOO (O)"}},
        {"oz?", {"ZOO (O)"}},
        {"AAB", {"AA", "AB", "ABA", "BA"}},
        {"ABAB", {"AA", "AB", "ABA", "BA"}},
        {"??", {"AA (AA)", "AB (AB)", "BA (BA)"}},
        // Byte order: the blank before the bracket sorts before any letter.
        {"A?A", {"AA", "AB (B)", "ABA (B)", "BA (B)"}},
        {"?", {}},
        {"Z", {}},
        {"Z1O-O", {"ZOO"}},
        {"Z\xC9O\xC9O", {"ZOO"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Search(c.letters), c.results) << c.letters;
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ClsExpressionsTest, EmptyLettersAndReadingOutOfRange) {
    Load(kWords);
    // No question sink is set by default, and GetMot counts from 1.
    EXPECT_EQ(expr.Questions(), nullptr);
    EXPECT_EQ(expr.SubEntierMot(), 0);
    EXPECT_EQ(expr.GetMot(1), "");
    std::string letters;
    EXPECT_EQ(expr.SubCombinaisons(letters), 0);
    EXPECT_EQ(expr.SubEntierMot(), 0);
    EXPECT_EQ(expr.GetMot(0), "");

    letters = "ZOOS";
    // ZOOS gives ZOO and ZOOS as results 1 and 2; index 0, index 3 and index -1 read empty.
    ASSERT_EQ(expr.SubCombinaisons(letters), 2);
    EXPECT_EQ(expr.GetMot(0), "");
    EXPECT_EQ(expr.GetMot(1), "ZOO");
    EXPECT_EQ(expr.GetMot(2), "ZOOS");
    EXPECT_EQ(expr.GetMot(3), "");
    EXPECT_EQ(expr.GetMot(-1), "");
    // A new search replaces the results, also with fewer of them.
    letters = "ABA";
    ASSERT_EQ(expr.SubCombinaisons(letters), 4);
    letters = "Z";
    EXPECT_EQ(expr.SubCombinaisons(letters), 0);
    EXPECT_EQ(expr.GetMot(1), "");
    EXPECT_TRUE(messages.shown.empty());
}

// Both searches move every '?' in the caller's string to its end and keep the order of the other
// characters, non-letters included.
TEST_F(ClsExpressionsTest, MovesTheCallersJokersToTheEnd) {
    Load(kWords);
    const std::pair<std::string, std::string> cases[] = {
        {"?a?Z", "aZ??"}, {"ZOO", "ZOO"}, {"??", "??"}, {"?-1b", "-1b?"}, {"", ""}};
    for (const auto& [before, after] : cases) {
        std::string letters = before;
        expr.SubCombinaisons(letters);
        EXPECT_EQ(letters, after);
        letters = before;
        expr.SubSuivant("**", letters, 0);
        EXPECT_EQ(letters, after);
    }
}

// The strongest check of the anagram search: random letter sets over a random dictionary
// give exactly the words they make, each once with its jokers on the latest positions that
// need them, in byte order.
TEST_F(ClsExpressionsTest, MatchesBruteForceOnRandomLetters) {
    std::mt19937 random(11);
    const std::vector<std::string> words = RandomWords(random, "ABCDE", 400, 2, 7);
    Load(words);
    for (int trial = 0; trial < 300; ++trial) {
        const std::string letters = RandomRack(random, "ABCDE", 7, 2);
        std::vector<std::string> expected;
        // The oracle's JokerLetters gives the letters a word needs from jokers, or nothing when
        // the letters cannot make it; every such word is expected once, sorted.
        for (const std::string& w : words)
            if (auto jokers = JokerLetters(w, std::string(w.size(), '*'), letters))
                expected.push_back(ResultString(w, *jokers));
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(Search(letters), expected) << letters;
    }
    EXPECT_TRUE(messages.shown.empty());
}

// Every string of 2 to 4 letters over A..J: 11,100 words.
std::vector<std::string> ManyWords() {
    std::vector<std::string> words;
    for (std::size_t length = 2; length <= 4; ++length) {
        std::string w(length, 'A');
        while (true) {
            words.push_back(w);
            std::size_t p = length;
            // Counts like an odometer over A..J: "AJ" resets its last letter to A and raises the
            // one before, giving "BA"; when every letter is J the length is done. The three
            // lengths give 100 + 1000 + 10,000 words.
            while (p > 0 && w[p - 1] == 'J')
                w[--p] = 'A';
            if (p == 0) break;
            ++w[p - 1];
        }
    }
    std::sort(words.begin(), words.end());
    return words;
}

// Asks from a script and records the questions: "keep N" and "sort N".
class ScriptedQuestions : public SearchQuestions {
public:
    // Answers with the next scripted value and keeps everything once the script is used up.
    bool KeepAll(std::int32_t count) override {
        asked.push_back("keep " + std::to_string(count));
        const bool keep = answers.empty() || answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        return keep;
    }
    void TooManyToSort(std::int32_t count) override {
        asked.push_back("sort " + std::to_string(count));
    }
    std::vector<bool> answers;
    std::vector<std::string> asked;
};

// Asked, the player decides above 6,000 results and is told twice above 10,000; quiet, every
// result is kept without a question, in the same order.
TEST_F(ClsExpressionsTest, TheTwoLimits) {
    Load(ManyWords());
    const struct {
        std::string letters;
        bool asks;
        std::vector<bool> answers;
        std::int32_t count;
        bool keptFirst;
        std::vector<std::string> asked;
    } cases[] = {
        {"ABCDEFGHIJ", true, {}, 5850, false, {}},
        {"ABCDEFGH?", true, {true}, 7320, false, {"keep 7320"}},
        {"ABCDEFGH?", true, {false}, 6000, true, {"keep 7320"}},
        {"ABCDEFGHIJ?", true, {false}, 6000, true, {"keep 10450"}},
        {"ABCDEFGHIJ?", true, {true}, 10450, false, {"keep 10450", "sort 10450", "sort 10450"}},
        {"ABCDEFGH?", false, {false}, 7320, false, {}},
        {"ABCDEFGHIJ?", false, {false}, 10450, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letters + (c.asks ? " answered " : " quiet ") +
                     std::to_string(c.answers.size()));
        ScriptedQuestions questions;
        expr.SetQuestions(c.asks ? &questions : nullptr);
        // The pattern search over free squares walks as the anagram search does, unsorted.
        std::string letters = c.letters;
        // The pattern search over four free squares gives the unsorted order the search walks in,
        // which the anagram results are compared with.
        expr.SubSuivant("****", letters, 0);
        const std::vector<std::string> found = ResultsOf(expr);

        questions.answers = c.answers;
        EXPECT_EQ(expr.SubCombinaisons(letters), c.count);
        const std::vector<std::string> results = ResultsOf(expr);
        ASSERT_EQ(results.size(), static_cast<std::size_t>(c.count));

        // A kept subset is the first count results in walking order, sorted only when the count is
        // within kSortLimit.
        std::vector<std::string> expected(found.begin(), found.begin() + c.count);
        if (c.count <= ClsExpressions::kSortLimit) std::sort(expected.begin(), expected.end());
        EXPECT_EQ(results, expected);
        // When every result is kept, the walk must have found no duplicate.
        if (!c.keptFirst) {
            EXPECT_EQ(std::set(found.begin(), found.end()).size(), found.size());
        }
        EXPECT_EQ(questions.asked, c.asked);
        EXPECT_TRUE(messages.shown.empty());
        expr.SetQuestions(nullptr);
    }
}

TEST_F(ClsExpressionsTest, OnlyThePatternSearchLetsEventsRunForJokers) {
    Load(kWords);
    int runs = 0;
    // With one joker the pattern search runs the events hook once per letter, 26 times, while the
    // anagram search never runs it.
    SetEventsHook([&runs] { ++runs; }, 0);
    std::string letters = "?";
    expr.SubCombinaisons(letters);
    EXPECT_EQ(runs, 0);
    expr.SubSuivant("**", letters, 0);
    EXPECT_EQ(runs, 26);
    SetEventsHook({});
}

} // namespace

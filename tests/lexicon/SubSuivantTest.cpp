#include "lexicon/ClsExpressions.h"
#include "support/FixtureDictionary.h"
#include "support/WordSearchOracle.h"

#include <algorithm>
#include <random>
#include <set>

namespace {

const std::vector<std::string> kWords = {"AA", "AB",  "ABA", "ABS", "BA",  "BAC",
                                         "CA", "CAB", "PRE", "ZOO", "ZOOS"};

class SubSuivantTest : public SeamsTest {
protected:
    void Load(const std::vector<std::string>& words) {
        expr.SubDico(LoadFixtureDictionary(resources, words));
    }
    std::vector<std::string> Search(const std::string& pattern, std::string letters,
                                    std::int16_t minLen) {
        const std::int32_t count = expr.SubSuivant(pattern, letters, minLen);
        EXPECT_EQ(count, expr.SubEntierMot());
        EXPECT_EQ(expr.Stack().Hauteur(), 0) << pattern << " " << letters;
        return ResultsOf(expr);
    }

    ClsExpressions expr;
};

// Results in the order found: the rack's letters in order, jokers last trying A to Z, a word
// before the longer words that go on from it, board letters taken before the free square
// that follows them.
TEST_F(SubSuivantTest, ResultsInSearchOrder) {
    Load(kWords);
    const struct {
        std::string pattern;
        std::string letters;
        std::int16_t minLen;
        std::vector<std::string> results;
    } cases[] = {
        {"**", "AA", 0, {"AA"}},
        {"***",
         "?AB",
         0,
         {"AB", "ABA (A)", "ABS (S)", "AA (A)", "BA", "BAC (C)", "CA (C)", "CAB (C)"}},
        {"***", "?AB", 3, {"ABA (A)", "ABS (S)", "BAC (C)", "CAB (C)"}},
        {"*A*", "?CB", 0, {"CA", "CAB", "BA", "BAC", "AA (A)"}},
        {"*O*", "ZO", 0, {"ZOO"}},
        {"*o*", "zo", 0, {"ZOO"}},
        // The board letters need no tile: a rack without Z still gives Z words.
        {"Z***", "OSO", 0, {"ZOO", "ZOOS"}},
        {"Z**", "O?", 0, {"ZOO (O)"}},
        // A board letter that begins no word.
        {"Q**", "AB", 0, {}},
        // The rack used up before board letters that end the pattern: the word is given
        // without them.
        {"*RE", "P", 0, {"P"}},
        {"*RE", "P", 2, {}},
        {"*RE", "PA", 0, {"PRE"}},
        // A word right before a board letter is given, and once more as the front of the
        // longer word when the rack is used up there.
        {"A*S", "B", 0, {"AB", "AB"}},
        // Board letters alone, taken while the rack still has a letter.
        {"AB*", "Z", 0, {"AB"}},
        {"AB*", "", 0, {}},
        {"ABA", "Z", 0, {"AB", "ABA"}},
        // Empty pattern, empty rack, characters that are neither letters nor "*".
        {"", "AB", 0, {}},
        {"**", "", 0, {}},
        {"*1*", "ABA", 0, {}},
        {"*\xC9*", "ABA", 0, {}},
        {"*O*", "Z\xC9-O", 0, {"ZOO"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Search(c.pattern, c.letters, c.minLen), c.results)
            << c.pattern << " " << c.letters << " " << c.minLen;
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SubSuivantTest, UnboundFindsNothing) {
    std::string letters = "A?";
    EXPECT_EQ(expr.SubSuivant("**", letters, 0), 0);
    EXPECT_EQ(letters, "A?");
}

// What the pattern search gives, as a multiset: every word that fits the pattern with the
// rack and ends on a free square; every word that ends on a board letter taken while the
// rack still had a tile; and the front, up to the last free square, of every word that
// fills the pattern with the rack used up.
std::multiset<std::string> ExpectedResults(const std::vector<std::string>& words,
                                           const std::string& pattern, const std::string& rack,
                                           std::size_t minLen) {
    const auto tiles = static_cast<std::ptrdiff_t>(rack.size());
    const auto free = [&](std::size_t n) {
        return std::count(pattern.begin(), pattern.begin() + static_cast<std::ptrdiff_t>(n), '*');
    };
    std::multiset<std::string> expected;
    for (const std::string& w : words) {
        if (w.size() > pattern.size()) continue;
        bool fits = true;
        for (std::size_t j = 0; j < w.size(); ++j)
            fits = fits && (pattern[j] == '*' || pattern[j] == w[j]);
        const auto jokers = fits ? JokerLetters(w, pattern, rack) : std::nullopt;
        if (!jokers) continue;
        if (w.size() >= minLen && (pattern[w.size() - 1] == '*' || tiles - free(w.size()) >= 1))
            expected.insert(ResultString(w, *jokers));
        const std::size_t last = pattern.rfind('*');
        if (w.size() == pattern.size() && last != std::string::npos && last + 1 < pattern.size() &&
            free(pattern.size()) == tiles && last + 1 >= minLen)
            expected.insert(ResultString(w.substr(0, last + 1), *jokers));
    }
    return expected;
}

// The words that fit the pattern with the rack, laid from its first square and not followed
// by a board letter.
std::set<std::string> WordsThatFit(const std::vector<std::string>& words,
                                   const std::string& pattern, const std::string& rack) {
    std::set<std::string> fit;
    if (rack.empty()) return fit;
    for (const std::string& w : words) {
        if (w.size() > pattern.size()) continue;
        if (w.size() < pattern.size() && pattern[w.size()] != '*') continue;
        bool fits = true;
        for (std::size_t j = 0; j < w.size(); ++j)
            fits = fits && (pattern[j] == '*' || pattern[j] == w[j]);
        if (fits && JokerLetters(w, pattern, rack)) fit.insert(w);
    }
    return fit;
}

// The results as the row generators use them: each completed with the board letters that
// follow it, kept when the whole is a word.
std::set<std::string> CompletedWords(const std::vector<std::string>& results,
                                     const std::string& pattern,
                                     const std::set<std::string>& dictionary) {
    std::set<std::string> words;
    for (const std::string& r : results) {
        std::string w = r.substr(0, r.find(' '));
        for (std::size_t p = w.size(); p < pattern.size() && pattern[p] != '*'; ++p)
            w += pattern[p];
        if (dictionary.count(w)) words.insert(w);
    }
    return words;
}

// The strongest check: random patterns and racks over a random dictionary. The results are
// exactly those described above, and for patterns of the kind the row generators build (no
// more free squares than tiles) the completed results are exactly the words that fit. The
// stack is empty after every search.
TEST_F(SubSuivantTest, MatchesBruteForceOnRandomPatterns) {
    std::mt19937 random(5);
    const std::vector<std::string> words = RandomWords(random, "ABCDE", 400, 2, 7);
    const std::set<std::string> dictionary(words.begin(), words.end());
    Load(words);
    int compared = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        std::string pattern(1 + random() % 8, '*');
        for (char& c : pattern)
            if (random() % 2) c = "ABCDEF"[random() % 6]; // F begins no word
        const std::string rack = RandomRack(random, "ABCDE", 4, 2);
        const auto minLen = static_cast<std::int16_t>(random() % 5);
        SCOPED_TRACE(pattern + " " + rack + " " + std::to_string(minLen));

        const std::vector<std::string> results = Search(pattern, rack, minLen);
        ASSERT_EQ(std::multiset<std::string>(results.begin(), results.end()),
                  ExpectedResults(words, pattern, rack, static_cast<std::size_t>(minLen)));
        if (std::count(pattern.begin(), pattern.end(), '*') <=
            static_cast<std::ptrdiff_t>(rack.size())) {
            const std::vector<std::string> all = Search(pattern, rack, 0);
            ASSERT_EQ(CompletedWords(all, pattern, dictionary), WordsThatFit(words, pattern, rack));
            ++compared;
        }
    }
    EXPECT_GT(compared, 300);
}

} // namespace

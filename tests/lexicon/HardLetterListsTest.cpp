/*
 * Checks the hard-letter word lists. HardLetterWords(bytes) turns a CRLF text into one word per
 * line, and HardLetterWords(index) reads the resource "DURES" plus the letter through the resource
 * provider. WordsWithLetter keeps, in order, the words that contain a given letter. The last test
 * runs both over the committed resource files.
 */
#include "lexicon/HardLetterLists.h"

#include "support/Seams.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

// Empty lines are skipped. Lines with lower case, a space or a byte outside A–Z, such as the
// Windows-1252 "JÉ", are dropped whole.
TEST(HardLetterWords, TakesOneWordALineAndLeavesOutEmptyAndMalformedLines) {
    const struct {
        const char* bytes;
        Words words;
    } cases[] = {
        {"JE\r\nJAB\r\nHADJ", {"JE", "JAB", "HADJ"}},
        {"JE\r\nJAB\r\n", {"JE", "JAB"}},
        {"JE\r\n\r\nJAB\r\n\r\n", {"JE", "JAB"}},
        {"JE\r\nja b\r\nJ\xC9\r\nJAB", {"JE", "JAB"}},
        {"", {}},
        {"\r\n", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HardLetterWords(std::string_view(c.bytes)), c.words) << c.bytes;
}

class HardLetterListsTest : public SeamsTest {};

// Letter i is registered as resource 117 + i. An index one past the last letter gives no words,
// and so does any index once no resource provider is set.
TEST_F(HardLetterListsTest, EachLetterReadsItsOwnResource) {
    for (std::size_t i = 0; i < kHardLetters.size(); ++i)
        resources.Add(std::string("DURES") + kHardLetters[i], 117 + static_cast<int>(i),
                      std::string(2, kHardLetters[i]) + "\r\n");
    for (std::size_t i = 0; i < kHardLetters.size(); ++i)
        EXPECT_EQ(HardLetterWords(i), Words{std::string(2, kHardLetters[i])}) << i;
    EXPECT_EQ(HardLetterWords(kHardLetters.size()), Words{});
    SetResourceProvider(nullptr);
    EXPECT_EQ(HardLetterWords(0), Words{}) << "an absent resource has no words";
}

TEST(WordsWithLetter, KeepsTheWordsHoldingTheLetterAnywhereInTheirOrder) {
    const Words j = {"JE", "JAB", "JOHN", "HAJ", "HADJ", "JA"};
    EXPECT_EQ(WordsWithLetter(j, 'H'), (Words{"JOHN", "HAJ", "HADJ"}));
    EXPECT_EQ(WordsWithLetter(j, 'J'), j);
    EXPECT_EQ(WordsWithLetter(j, 'Z'), Words{});
    EXPECT_EQ(WordsWithLetter({}, 'A'), Words{});
}

// The committed lists: every line is a word of the list, none left out.
TEST(HardLetterWords, TheCommittedListsGiveEveryLine) {
    // Because the word count must equal the newline count plus one, each file has no empty line
    // and no newline at its end. Every word must also hold the file's own letter.
    for (const char letter : kHardLetters) {
        const std::string bytes = ReadSourceFile(std::string("resources/DURES") + letter + ".txt");
        const Words words = HardLetterWords(std::string_view(bytes));
        ASSERT_FALSE(words.empty()) << letter;
        EXPECT_EQ(words.size(),
                  static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1)
            << letter;
        EXPECT_EQ(WordsWithLetter(words, letter), words) << letter;
    }
}

} // namespace

#include "lexicon/TypedLetters.h"

#include <gtest/gtest.h>

namespace {

TEST(CleanTypedLetters, KeepsLettersInUpperCaseTheJokersAllowedAndTheLengthLimit) {
    const struct {
        const char* text;
        std::size_t maxLength;
        int jokers;
        const char* kept;
    } cases[] = {
        // The word finder's letters: 9 characters, two jokers.
        {"ABE?", 9, 2, "ABE?"},
        {"abe?", 9, 2, "ABE?"},
        {"a?b?c?", 9, 2, "A?B?C"},
        {"???", 9, 2, "??"},
        {"ABCDEFGHIJ", 9, 2, "ABCDEFGHI"},
        {"A1B2 C-D\tE\r\nF", 9, 2, "ABCDEF"},
        {"\xC3\xA9t\xC3\xA9", 9, 2, "ETE"}, // "été"
        {"\xC5\x93uf", 9, 2, "OEUF"},       // "œuf"
        {"\xEF\xBC\xA1"
         "B",
         9, 2, "B"},                                 // a full-width "Ａ"
        {"1234567890ABCDEFGHIJ", 9, 2, "ABCDEFGHI"}, // the limit counts what is kept
        {"", 9, 2, ""},
        // The look-up boxes: letters only, 12 and 15 characters.
        {"chat?x=1", 12, 0, "CHATX"},
        {"../a", 12, 0, "A"},
        {"A B#", 15, 0, "AB"},
        {"anticonstitutionnellement", 12, 0, "ANTICONSTITU"},
        {"anticonstitutionnellement", 15, 0, "ANTICONSTITUTIO"},
        {"<b>x</b>", 15, 0, "BXB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CleanTypedLetters(c.text, c.maxLength, c.jokers), c.kept) << c.text;
}

// A French word typed with its accents is the word of the list: each accented letter is its
// plain letter, a ligature its two letters.
TEST(CleanTypedLetters, AccentedLettersAreTheirPlainLetters) {
    const struct {
        const char* text;
        const char* kept;
    } cases[] = {
        {"ÉÈÊËÀÂÎÏÔÛÙÜÇ", "EEEEAAIIOUUUC"},
        {"éèêëàâîïôûùüç", "EEEEAAIIOUUUC"},
        {"ŒÆœæ", "OEAEOEAE"},
        {"été", "ETE"},
        {"cœur", "COEUR"},
        {"Noël", "NOEL"},
        {"L'Haÿ", "LHAY"},
        {"Ÿ", "Y"},
        // The letters of other languages with a diacritic, as the word list spells them.
        {"ÁÃÄÅÌÍÑÒÓÕÖÚÝ", "AAAAIINOOOOUY"},
        {"áãäåìíñòóõöúý", "AAAAIINOOOOUY"},
        // An accent typed apart from its letter ("e" and U+0301) leaves the letter alone.
        {"e\u0301te\u0301", "ETE"},
        // No plain letter: a letter without a diacritic of another alphabet, signs, symbols.
        {"ßØøÐðÞþ×÷", ""},
        {"αβγ жзи", ""},
        {"«é»·€¤°", "E"},
        {"\xF0\x9F\x98\x80"
         "a",
         "A"}, // an emoji
    };
    for (const auto& c : cases)
        EXPECT_EQ(CleanTypedLetters(c.text, 15, 0), c.kept) << c.text;
}

TEST(CleanTypedLetters, BytesThatAreNoUtf8AreDropped) {
    const struct {
        std::string text;
        const char* kept;
    } cases[] = {
        {"\xE9t\xE9", "T"}, // Latin-1 "été"
        {"\xC3", ""},       // a sequence cut short
        {"\xC3t", "T"},     // a lead byte without its continuation
        {"\xA9\xA9"
         "a",
         "A"},                            // continuation bytes alone
        {"\xC0\xA9\xC1\x81", ""},         // over-long forms of ")" and "A"
        {"\xE0\x81\x81\xED\xA0\x80", ""}, // an over-long form, a surrogate
        {"\xF4\x90\x80\x80z", "Z"},       // beyond U+10FFFF
        {std::string("a\0b", 3), "AB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CleanTypedLetters(c.text, 9, 2), c.kept);
}

// A ligature that does not fit in the box whole gives the letters that do.
TEST(CleanTypedLetters, TheLengthCountsTheLettersKept) {
    EXPECT_EQ(CleanTypedLetters("abcdefghœ", 9, 0), "ABCDEFGHO");
    EXPECT_EQ(CleanTypedLetters("abcdefgœ", 9, 0), "ABCDEFGOE");
    EXPECT_EQ(CleanTypedLetters("éééééééééé", 9, 0), "EEEEEEEEE");
    EXPECT_EQ(CleanTypedLetters("ab?œ?", 4, 2), "AB?O");
}

TEST(CleanTypedLetters, TheCleanedStartOfATextIsTheStartOfTheCleanedText) {
    const std::string text = "a?1b?c?de\xC3\xA9"
                             "f\xC5\x93gh\xE2\x82\xACijk";
    const std::string whole = CleanTypedLetters(text, 9, 2);
    for (std::size_t n = 0; n <= text.size(); ++n) {
        const std::string start = CleanTypedLetters(text.substr(0, n), 9, 2);
        EXPECT_EQ(whole.substr(0, start.size()), start) << n;
    }
}

} // namespace

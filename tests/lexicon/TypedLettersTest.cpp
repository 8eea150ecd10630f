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
        {"\xC3\xA9t\xC3\xA9", 9, 2, "T"}, // "été"
        {"\xC5\x93uf", 9, 2, "UF"},       // "œuf"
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

TEST(CleanTypedLetters, TheCleanedStartOfATextIsTheStartOfTheCleanedText) {
    const std::string text = "a?1b?c?de\xC3\xA9"
                             "fghijk";
    const std::string whole = CleanTypedLetters(text, 9, 2);
    for (std::size_t n = 0; n <= text.size(); ++n) {
        const std::string start = CleanTypedLetters(text.substr(0, n), 9, 2);
        EXPECT_EQ(whole.substr(0, start.size()), start) << n;
    }
}

} // namespace

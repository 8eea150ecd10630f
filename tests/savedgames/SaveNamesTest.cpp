/*
 * Checks the name rules used for saved games: which names are valid, which refused character is
 * reported first, and which names map to a "Parties\" section.
 */
#include "savedgames/SaveNames.h"

#include <gtest/gtest.h>

namespace {

// Valid names hold 1 to 25 ASCII letters, digits or blanks, and not blanks alone. Accented
// letters, punctuation, tab, "=" and "[", separators and an embedded NUL are refused; the
// 26-character name fails on length alone.
TEST(SaveNames, ANameHoldsOneToTwentyFiveLettersDigitsOrBlanksNotOnlyBlanks) {
    const std::pair<std::string, bool> names[] = {
        {"Partie3", true},
        {"Mon jeu", true},
        {"12", true},
        {" a ", true},
        {"ZZZZZZZZZZzzzzzzzzzz00000", true}, // 25
        {"ZZZZZZZZZZzzzzzzzzzz000000", false},
        {"", false},
        {" ", false},
        {"     ", false},
        {"Noël", false},
        {"Été", false},
        {"ça", false},
        {"Mon jeu!", false},
        {"a/b", false},
        {"x\\y", false},
        {"Parties\\x", false},
        {"a-b", false},
        {"a_b", false},
        {"a.b", false},
        {"a\tb", false},
        {"a=b", false},
        {"[x]", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& [name, valid] : names)
        EXPECT_EQ(IsValidSaveName(name), valid) << '"' << name << '"';
}

// The first refused character comes back as its full UTF-8 sequence, two, three or four bytes
// long. A text without one, the empty text included, gives nullopt.
TEST(SaveNames, TheFirstRefusedCharacterComesWholeEvenBeyondOneByte) {
    const std::pair<std::string, std::optional<std::string>> texts[] = {
        {"Mon jeu", std::nullopt},
        {"", std::nullopt},
        {"Mon jeu!", "!"},
        {"a?b!", "?"},
        {"Noël", "ë"},
        {"a€b", "€"},
        {"x\\y/z", "\\"},
        {"a/b", "/"},
        {"go \xF0\x9F\x8E\xB2!", "\xF0\x9F\x8E\xB2"},
    };
    for (const auto& [text, bad] : texts)
        EXPECT_EQ(FirstInvalidCharacter(text), bad) << text;
}

// A valid name gets "Parties\" prefixed. Any invalid name, including one holding a separator or
// "..", gives nullopt.
TEST(SaveNames, OnlyAValidNameLeadsToASectionOfItsOwn) {
    EXPECT_EQ(SavedGameSection("Partie3"), "Parties\\Partie3");
    EXPECT_EQ(SavedGameSection("Mon jeu 2"), "Parties\\Mon jeu 2");
    for (const char* name : {"", "   ", "a/b", "x\\y", "..", "Noël"})
        EXPECT_EQ(SavedGameSection(name), std::nullopt) << name;
}

} // namespace

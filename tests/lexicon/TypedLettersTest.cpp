#include "lexicon/TypedLetters.h"

#include <gtest/gtest.h>

namespace {

// The typed forms of `letters`, one after the other, each followed by "|".
std::string TypedForms(const TypedLetters& letters) {
    std::string forms;
    for (const std::string& typed : letters.typed)
        forms += typed + "|";
    return forms;
}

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

// Beside its plain letters, a box keeps each letter as typed, for the web: with its accent,
// a ligature whole, an accent typed apart on its letter; nothing the box does not show.
TEST(AppendTypedLetters, KeepsEachLetterShownAsTyped) {
    const struct {
        const char* text;
        std::size_t maxLength;
        const char* plain;
        const char* typed;
    } cases[] = {
        {"Noël", 15, "NOEL", "N|o|ë|l|"},
        {"ÉTÉ", 15, "ETE", "É|T|É|"},
        {" Noël ! ", 15, "NOEL", "N|o|ë|l|"},
        {"Œuvre", 15, "OEUVRE", "Œ||u|v|r|e|"},
        {"cæcum", 15, "CAECUM", "c|æ||c|u|m|"},
        {"Straße", 15, "STRAE", "S|t|r|a|e|"},
        {"l'été 2024", 15, "LETE", "l|é|t|é|"},
        {"\xE9t\xC3", 15, "T", "t|"},
        // An accent typed apart goes on the plain letter just before it, once.
        {"e\u0301te\u0301", 15, "ETE", "e\u0301|t|e\u0301|"},
        {"E\u0308\u0301", 15, "E", "E\u0308|"},
        {"é\u0301", 15, "E", "é|"},
        {"œ\u0301", 15, "OE", "œ||"},
        {"\u0301a", 15, "A", "a|"},
        {"e1\u0301", 15, "E", "e|"},
        {"e \u0301", 15, "E", "e|"},
        // The length counts the letters shown; an accent still goes on the last one.
        {"abcdefghœ", 9, "ABCDEFGHO", "a|b|c|d|e|f|g|h|O|"},
        {"abcdefgœ", 9, "ABCDEFGOE", "a|b|c|d|e|f|g|œ||"},
        {"abcdefghi\u0301j", 9, "ABCDEFGHI", "a|b|c|d|e|f|g|h|i\u0301|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TypedLetters letters;
        AppendTypedLetters(letters, c.text, c.maxLength);
        EXPECT_EQ(letters.plain, c.plain);
        EXPECT_EQ(letters.plain, CleanTypedLetters(c.text, c.maxLength));
        EXPECT_EQ(TypedForms(letters), c.typed);
    }
}

TEST(AppendTypedLetters, AddsToTheLettersBeforeTheText) {
    TypedLetters letters;
    AppendTypedLetters(letters, "Noe", 15);
    AppendTypedLetters(letters, "\u0308l?", 15, 1);
    EXPECT_EQ(letters.plain, "NOEL?");
    EXPECT_EQ(letters.Typed(), "Noe\u0308l?");
    AppendTypedLetters(letters, "?ab", 6, 1);
    EXPECT_EQ(letters.plain, "NOEL?A") << "one joker in all, six letters in all";
}

// A part of the letters keeps them as typed, but for a ligature cut in two: the letter left is
// typed plain.
TEST(TypedLetters, APartCutsALigatureIntoItsPlainLetters) {
    TypedLetters letters;
    AppendTypedLetters(letters, "cœur", 15);
    const struct {
        std::size_t from;
        std::size_t to;
        const char* plain;
        const char* typed;
    } cases[] = {
        {0, 5, "COEUR", "c|œ||u|r|"},
        {0, 9, "COEUR", "c|œ||u|r|"},
        {1, 3, "OE", "œ||"},
        {0, 2, "CO", "c|O|"},
        {2, 4, "EU", "E|u|"},
        {2, 2, "", ""},
        {3, 1, "", ""},
        {7, 9, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + ".." + std::to_string(c.to));
        const TypedLetters part = letters.Part(c.from, c.to);
        EXPECT_EQ(part.plain, c.plain);
        EXPECT_EQ(TypedForms(part), c.typed);
    }
}

} // namespace

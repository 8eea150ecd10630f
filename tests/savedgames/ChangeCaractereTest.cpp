/*
 * Checks sChangeCaractere against a table of text, search string, replacement and expected result,
 * covering removal, growth, multibyte characters and empty inputs.
 */
#include "savedgames/ChangeCaractere.h"

#include <gtest/gtest.h>

namespace {

TEST(ChangeCaractere, ReplacesEveryOccurrenceLeftToRightWithoutOverlaps) {
    struct Case {
        const char* text;
        const char* find;
        const char* replacement;
        const char* result;
    };
    // Matches are taken left to right and the scan resumes after each one, so "aaa" with "aa"
    // replaced by "b" gives "ba", not "bb". An empty search string leaves the text unchanged.
    const Case cases[] = {
        {"a-b-c", "-", "", "abc"},  {"Mon jeu!", "!", "", "Mon jeu"}, {"aaa", "aa", "b", "ba"},
        {"abab", "ab", "x", "xx"},  {"Noël", "ë", "", "Nol"},         {"abc", "z", "", "abc"},
        {"a-b", "-", "--", "a--b"}, {"   ", "x", "y", "   "},         {"   ", " ", "", "   "},
        {"", "x", "y", ""},         {"texte", "", "y", "texte"},      {" ! ", "!", "", "  "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sChangeCaractere(c.text, c.find, c.replacement), c.result)
            << c.text << " / " << c.find;
}

} // namespace

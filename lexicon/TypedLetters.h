#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The letters a word box keeps, twice: as the word list writes them (`plain`: "NOEL", "OEUVRE")
// and, letter for letter, as the player typed them (`typed`, UTF-8: "N", "o", "ë", "l"; "Œ", "",
// "u", "v", "r", "e": the second letter of a ligature has no typed form of its own).
struct TypedLetters {
    std::string plain;
    std::vector<std::string> typed;

    // The letters as typed, one after the other ("Noël", "Œuvre").
    std::string Typed() const;
    // The letters `from` to `to` (excluded) of `plain`; a ligature cut in two leaves the plain
    // letter kept, typed as such.
    TypedLetters Part(std::size_t from, std::size_t to) const;
    void Append(const TypedLetters& more);
};

// Appends to `letters` what a word box keeps of `text` (UTF-8), typed, pasted or dropped: the
// letters A to Z, lower case raised in `plain`, and "?" while fewer than `jokers` are kept. A
// letter with an accent or a cedilla is its plain letter (É, è, Ç, ÿ: E, E, C, Y), as the word
// list writes it; Œ and Æ are two letters, OE and AE. Everything else goes: digits, blanks,
// punctuation, letters of other alphabets, bytes that are not UTF-8. An accent typed apart
// (U+0300 to U+036F) goes on the plain letter just before it, the last of `letters` at the
// text's start, in its typed form only, once ("e" and U+0301: E, typed é once composed); any other
// goes. Nothing is added once `plain` holds `maxLength` letters; a ligature that does not fit
// whole gives the letters that do. Each character is kept or not by those before it alone.
void AppendTypedLetters(TypedLetters& letters, std::string_view text, std::size_t maxLength,
                        int jokers = 0);

// The plain letters a word box keeps of `text`, as above: the cleaned start of a text is the
// start of the cleaned text.
std::string CleanTypedLetters(std::string_view text, std::size_t maxLength, int jokers = 0);

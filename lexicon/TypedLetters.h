#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What a word box of the word tools keeps of any text that reaches it, typed, pasted or dropped
// (UTF-8): the letters A to Z, lower case raised, and "?" while fewer than `jokers` are kept. A
// letter with an accent or a cedilla is its plain letter (É, è, Ç, ÿ: E, E, C, Y), as the word
// list writes it; Œ and Æ are two letters, OE and AE; an accent typed apart from its letter
// goes. Everything else goes too: digits, blanks, punctuation, letters of other alphabets,
// bytes that are not UTF-8. The text ends at `maxLength` characters. Each character is kept or
// not by those before it alone, so the cleaned start of a text is the start of the cleaned text.
std::string CleanTypedLetters(std::string_view text, std::size_t maxLength, int jokers = 0);

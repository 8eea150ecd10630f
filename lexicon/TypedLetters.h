#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What a word box of the word tools keeps of any text that reaches it, typed, pasted or dropped
// (UTF-8): the letters A to Z, lower case raised, and "?" while fewer than `jokers` are kept.
// Everything else goes: digits, blanks, punctuation, accented letters (every byte of a multi-byte
// character). The text ends at `maxLength` characters. Each character is kept or not by those
// before it alone, so the cleaned start of a text is the start of the cleaned text.
std::string CleanTypedLetters(std::string_view text, std::size_t maxLength, int jokers = 0);

#pragma once

#include <algorithm>
#include <iterator>

// The escapes of one letter that the game writes in a value, and the character each stands for:
// the reading, the writing and the check of the written form share them.
struct IniLetterEscape {
    char letter;
    char character;
};
inline constexpr IniLetterEscape kIniLetterEscapes[] = {
    {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'},
    {'t', '\t'}, {'v', '\v'}, {'"', '"'},  {'\\', '\\'},
};

// The character that "\`letter`" stands for where the game writes that escape; 0 otherwise.
inline char IniWrittenEscape(char letter) {
    const auto* escape = std::ranges::find(kIniLetterEscapes, letter, &IniLetterEscape::letter);
    return escape != std::end(kIniLetterEscapes) ? escape->character : 0;
}

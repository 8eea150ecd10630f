#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// ASCII upper case; other bytes unchanged.
inline char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// ASCII lower case; other bytes unchanged.
inline char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// `text` in ASCII upper case, in lower case; other bytes unchanged.
inline std::string UpperCased(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = AsciiUpper(c);
    return upper;
}
inline std::string LowerCased(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = AsciiLower(c);
    return lower;
}

// The code of a letter in the trie: "A".."Z" and "a".."z" give 1..26. Any other character
// gives 0, which leads nowhere in the trie, so it can never be taken for some other letter.
inline std::int16_t AsciiLetterCode(char c) {
    c = AsciiUpper(c);
    return c >= 'A' && c <= 'Z' ? static_cast<std::int16_t>(c - '@') : 0;
}

// The points of an ordinary tile "a".."z" by `values` (those of "a" to "z"); 0 for anything
// else (jokers, "?") and for a letter beyond the values.
inline std::int16_t LetterPoints(const std::vector<int>& values, char letter) {
    const std::size_t index = static_cast<unsigned char>(letter) - static_cast<unsigned char>('a');
    if (letter < 'a' || letter > 'z' || index >= values.size()) return 0;
    return static_cast<std::int16_t>(values[index]);
}

// The upper-case letter of code 1..26.
inline char LetterOfCode(int code) {
    return static_cast<char>('@' + code);
}

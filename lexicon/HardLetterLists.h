#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The seven letters that are hard to place, in the order of their buttons in the word lists.
inline constexpr std::string_view kHardLetters = "JKQWXYZ";

// The short words (2 to 4 letters) that hold hard letter `index` (0 for J .. 6 for Z), from its
// resource "DURESJ" 117 .. "DURESZ" 123 (one upper-case word a line, CR LF between lines), in the
// resource's order. Empty and malformed lines are left out; an absent resource gives no words.
std::vector<std::string> HardLetterWords(std::size_t index);
// The same words read from the bytes of such a resource.
std::vector<std::string> HardLetterWords(std::string_view bytes);

// The words that hold `letter` anywhere, in their order.
std::vector<std::string> WordsWithLetter(const std::vector<std::string>& words, char letter);

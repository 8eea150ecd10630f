/*
 * Turns the word-list resources into lists of words: the resource named "DURES" followed by entry
 * `index` of kHardLetters, numbered 117 plus that index, is split into lines, and only the lines
 * that are words are kept. WordsWithLetter then narrows such a list to the words that hold a given
 * letter.
 */
#include "lexicon/HardLetterLists.h"

#include "common/Resources.h"
#include "common/TextLines.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kFirstResource = 117;

// A line is a word only when it is non-empty and made of "A" to "Z" alone, so lines with lower
// case or any other byte are dropped.
bool IsWord(std::string_view line) {
    return !line.empty() &&
           std::all_of(line.begin(), line.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

} // namespace

std::vector<std::string> HardLetterWords(std::size_t index) {
    // An index past kHardLetters, or a resource that fails to load, gives an empty list instead of
    // an error.
    if (index >= kHardLetters.size()) return {};
    const std::optional<std::string_view> bytes = LoadResource(
        std::string("DURES") + kHardLetters[index], kFirstResource + static_cast<int>(index));
    return bytes ? HardLetterWords(*bytes) : std::vector<std::string>{};
}

std::vector<std::string> HardLetterWords(std::string_view bytes) {
    const TextLines lines = TextLines::View(bytes);
    std::vector<std::string> words;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (IsWord(lines[i])) words.emplace_back(lines[i]);
    return words;
}

std::vector<std::string> WordsWithLetter(const std::vector<std::string>& words, char letter) {
    std::vector<std::string> found;
    std::copy_if(words.begin(), words.end(), std::back_inserter(found),
                 [letter](const std::string& word) { return word.find(letter) != word.npos; });
    return found;
}

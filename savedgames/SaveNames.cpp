/*
 * Checks saved-game names byte by byte against the allowed ASCII set, and builds a game's section
 * path only from a name that passes.
 */
#include "savedgames/SaveNames.h"

#include <algorithm>

namespace {

// Works on single bytes, so every byte of a multi-byte UTF-8 character fails.
bool IsSaveNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ';
}

// The length of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
    // Takes the whole character from its lead byte: "é" starts with 0xC3, at least 0xC0, so both
    // of its bytes are returned.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

} // namespace

std::optional<std::string> FirstInvalidCharacter(const std::string& text) {
    const auto bad = std::find_if_not(text.begin(), text.end(), IsSaveNameCharacter);
    if (bad == text.end()) return std::nullopt;
    const std::size_t at = bad - text.begin();
    return text.substr(at, SequenceLength(static_cast<unsigned char>(*bad)));
}

bool IsValidSaveName(const std::string& name) {
    // Too long, a bad character, or blanks only each fail the name.
    return name.size() <= kMaxSaveNameLength && !FirstInvalidCharacter(name) &&
           name.find_first_not_of(' ') != std::string::npos;
}

std::optional<std::string> SavedGameSection(const std::string& name) {
    if (!IsValidSaveName(name)) return std::nullopt;
    return std::string(kSavedGamesIndex) + "\\" + name;
}

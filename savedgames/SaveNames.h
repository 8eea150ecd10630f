#pragma once

#include <cstddef>
#include <optional>
#include <string>

// A saved game's name keys its entry in the index section and names its own section. Only
// letters A–Z and a–z, digits and the blank may make it up, so that no name can address
// another section ("\" or "/") or the index itself (an empty name).

inline constexpr std::size_t kMaxSaveNameLength = 25;
// The section that lists the saved games, one value per game whose key and text are its name.
inline constexpr const char* kSavedGamesIndex = "Parties";

// The first character of `text` (UTF-8) that a name may not hold, as its own bytes; nothing
// when every character may.
std::optional<std::string> FirstInvalidCharacter(const std::string& text);
// 1 to 25 allowed characters, not all blanks.
bool IsValidSaveName(const std::string& name);
// The section of the game `name`: "Parties\" followed by the name; nothing for a name that is
// not valid.
std::optional<std::string> SavedGameSection(const std::string& name);

#pragma once

#include <string>

// The saved games as the settings store holds them: the index section "Parties" and one
// section per game (see SaveNames.h).

// Reads the index into `NomsParties`, `NbParties` and, sorted, `NomsTries`. Only entries
// whose key is their text and a valid name count, the first 500 of them in store order.
// False when more were left out.
bool LoadSavedGameNames();
// Whether a game of that exact name is in the index or has a section of its own.
bool SavedGameExists(const std::string& name);
// Removes the game's section, then its index entry, and nothing else; nothing for a name that
// is not valid. Throws Failure when the store cannot be written.
void DeleteSavedGame(const std::string& name);

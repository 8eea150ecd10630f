#pragma once

#include <string>

// The saved games as the settings store holds them: the index section "Parties" and one
// section per game (see SaveNames.h).

// Reads the index into `NomsParties` and, sorted, `NomsTries`: every entry whose key is its
// text and a valid name, however many.
void LoadSavedGameNames();
// Whether a game of that exact name is in the index or has a section of its own.
bool SavedGameExists(const std::string& name);
// Removes the game's section and its index entry in one write, and nothing else; nothing for a
// name that is not valid. Throws Failure when the store cannot be written.
void DeleteSavedGame(const std::string& name);

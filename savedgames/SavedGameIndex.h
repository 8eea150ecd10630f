#pragma once

#include <string>
#include <vector>

// The saved games as the settings store holds them: the index section "Parties" and one
// section per game (see SaveNames.h).

// Lists again, in one write, each saved game whose record reads whole (all its values, no line of
// its section lost) but that a damaged settings file lost from the index: where the reading lost
// lines in the index, or below a header that did not read. The names listed again, even where
// the store cannot be written.
std::vector<std::string> MendSavedGameIndex();
// Reads the index into `NomsParties` and, sorted, `NomsTries`: every entry whose key is its
// text and a valid name, however many.
void LoadSavedGameNames();
// Whether a game of that exact name is in the index or has a section of its own.
bool SavedGameExists(const std::string& name);
// Removes the game's section and its index entry in one write, and nothing else; nothing for a
// name that is not valid. Throws Failure when the store cannot be written.
void DeleteSavedGame(const std::string& name);

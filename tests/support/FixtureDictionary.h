#pragma once

#include "engine/ClsPlateau.h"
#include "support/Seams.h"

#include <memory>
#include <string>
#include <vector>

class ClsDico;

// An empty board searching the program's dictionary and scoring its letter values.
ClsPlateau ProgramBoard();

// Loads `words` as the word-list resource into a fresh trie and makes it the program's
// dictionary (`State().Dictionnaire`).
std::shared_ptr<ClsDico> LoadFixtureDictionary(MemoryResources& resources,
                                               const std::vector<std::string>& words);

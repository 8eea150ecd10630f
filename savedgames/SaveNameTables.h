#pragma once

#include "common/ProgramState.h"

#include <string>
#include <vector>

// The program-wide tables of saved-game names: `NomsParties` as read from the index and
// `NomsTries` sorted, however many there are.

// Copies `NomsParties` into `NomsTries` in ascending order of character codes: the blank,
// then digits, capitals and small letters; a name before any longer name it begins.
void SortSaveNames();
// `NomsTries`.
const std::vector<std::string>& SortedSaveNames();

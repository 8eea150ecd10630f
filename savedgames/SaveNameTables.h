#pragma once

#include "common/ProgramState.h"

#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

// The program-wide tables of saved-game names, `NomsParties` as read from the index and
// `NomsTries` sorted, entries 1 to `NbParties`.

// The most names the tables hold.
inline constexpr std::size_t kMaxListedGames =
    std::tuple_size_v<decltype(ProgramState::NomsParties)> - 1;

// Copies `NomsParties`(1..`NbParties`) into `NomsTries` in ascending order of character codes:
// the blank, then digits, capitals and small letters; a name before any longer name it begins.
void SortSaveNames();
// `NomsTries`(1..`NbParties`), never more than the tables hold.
std::vector<std::string> SortedSaveNames();

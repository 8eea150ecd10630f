#include "savedgames/SaveNameTables.h"

#include <algorithm>

void SortSaveNames() {
    ProgramState& s = State();
    s.NomsTries = s.NomsParties;
    // Names hold ASCII only, whose byte order is the order of the character codes.
    std::sort(s.NomsTries.begin(), s.NomsTries.end());
}

const std::vector<std::string>& SortedSaveNames() {
    return State().NomsTries;
}

#include "savedgames/SaveNameTables.h"

#include <algorithm>

namespace {

// `NbParties` as a count the tables can hold.
std::size_t ListedCount() {
    const float count = State().NbParties;
    if (!(count > 0)) return 0;
    return std::min(static_cast<std::size_t>(count), kMaxListedGames);
}

} // namespace

void SortSaveNames() {
    ProgramState& s = State();
    const std::size_t n = ListedCount();
    std::copy_n(s.NomsParties.begin() + 1, n, s.NomsTries.begin() + 1);
    // Names hold ASCII only, whose byte order is the order of the character codes.
    std::sort(s.NomsTries.begin() + 1, s.NomsTries.begin() + 1 + n);
}

std::vector<std::string> SortedSaveNames() {
    const auto first = State().NomsTries.begin() + 1;
    return {first, first + ListedCount()};
}

#include "savedgames/SavedGameIndex.h"

#include "common/ProgramState.h"
#include "savedgames/SaveNameTables.h"
#include "savedgames/SaveNames.h"
#include "settings/SettingsStore.h"

#include <algorithm>

void LoadSavedGameNames() {
    std::vector<std::string>& names = State().NomsParties;
    names.clear();
    for (const auto& [key, value] : Settings().GetAllSettings(kSavedGamesIndex)) {
        // A hand-edited entry could name another section.
        if (value == key && IsValidSaveName(value)) names.push_back(value);
    }
    SortSaveNames();
}

bool SavedGameExists(const std::string& name) {
    const auto section = SavedGameSection(name);
    if (!section) return false;
    const auto index = Settings().GetAllSettings(kSavedGamesIndex);
    const bool indexed = std::any_of(index.begin(), index.end(), [&](const auto& entry) {
        return entry.first == name || entry.second == name;
    });
    return indexed || !Settings().GetAllSettings(*section).empty();
}

void DeleteSavedGame(const std::string& name) {
    const auto section = SavedGameSection(name);
    if (!section) return;
    Settings().Apply({{*section, "", std::nullopt}, {kSavedGamesIndex, name, std::nullopt}});
}

#include "savedgames/SavedGameIndex.h"

#include "common/Failure.h"
#include "common/ProgramState.h"
#include "game/SavedGame.h"
#include "savedgames/SaveNameTables.h"
#include "savedgames/SaveNames.h"
#include "settings/SettingsStore.h"

#include <algorithm>
#include <set>

namespace {

// Whether the saved game of `section` reads whole: every one of its values, and no line of the
// section lost.
bool RecordReadsWhole(const SettingsStore& store, const std::string& section) {
    if (store.LostLinesIn(section)) return false;
    const auto values = store.GetAllSettings(section);
    return std::all_of(kSavedGameKeys.begin(), kSavedGameKeys.end(), [&](const char* key) {
        return std::any_of(values.begin(), values.end(),
                           [key](const auto& value) { return value.first == key; });
    });
}

// Whether a damaged reading may have lost lines of the index: in it, or below a header that did
// not read, which may have been its own.
bool IndexMayHaveLostLines(const SettingsStore& store) {
    return store.LostLinesIn(kSavedGamesIndex) || store.LostLinesUnderDamagedHeader();
}

// The saved games whose records read whole but that the index does not list, in the store's
// order.
std::vector<std::string> UnlistedGames(const SettingsStore& store,
                                       const std::set<std::string>& listed) {
    std::vector<std::string> names;
    const std::string prefix = std::string(kSavedGamesIndex) + "\\";
    for (const std::string& section : store.SectionNames()) {
        if (!section.starts_with(prefix)) continue;
        const std::string name = section.substr(prefix.size());
        if (IsValidSaveName(name) && !listed.contains(name) && RecordReadsWhole(store, section))
            names.push_back(name);
    }
    return names;
}

} // namespace

std::vector<std::string> MendSavedGameIndex() {
    SettingsStore& store = Settings();
    if (!IndexMayHaveLostLines(store)) return {};
    std::set<std::string> listed;
    for (const auto& [key, value] : store.GetAllSettings(kSavedGamesIndex))
        listed.insert(key);
    const std::vector<std::string> unlisted = UnlistedGames(store, listed);
    if (unlisted.empty()) return unlisted;
    std::vector<std::pair<std::string, std::string>> entries;
    for (const std::string& name : unlisted)
        entries.emplace_back(name, name);
    try {
        store.SaveSettings(kSavedGamesIndex, entries);
    } catch (const Failure&) {
    }
    return unlisted;
}

void LoadSavedGameNames() {
    // Where nothing is kept, the games listed again are listed all the same.
    const std::vector<std::string> unlisted = MendSavedGameIndex();
    std::vector<std::string>& names = State().NomsParties;
    names.clear();
    for (const auto& [key, value] : Settings().GetAllSettings(kSavedGamesIndex)) {
        // A hand-edited entry could name another section.
        if (value == key && IsValidSaveName(value)) names.push_back(value);
    }
    for (const std::string& name : unlisted)
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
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

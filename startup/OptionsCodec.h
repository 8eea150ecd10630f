#pragma once

#include "common/DefaultOptions.h"

#include <optional>
#include <string>

class SettingsStore;

// The section "Options" of the settings store: eleven keys, the text form of each value and
// the first-run defaults. The options are read once at start-up; the board window writes them
// all each time it opens, and its letters-left buttons write their own key.
inline constexpr const char* kOptionsSection = "Options";

// Reads the options into the program state. An empty stored name means a first run: the
// defaults are set and all eleven keys written if they can be. Otherwise every value is converted
// in key order; the first one that fails while `LettresReste` is still 0 is passed over
// (`LettresReste` becomes 1 and the failed variable keeps its value); an absent text reads as an
// empty one. When a further one fails, the file is kept aside as it was (SettingsStore::KeepAside),
// every option that failed or was absent takes its first-run value and the eleven keys are
// written so; the text telling the player which options were reset is returned.
std::optional<std::string> ReadOptions(SettingsStore& store);

// Writes the eleven keys from the program state in one write, `playerName` as the name.
void WriteOptions(SettingsStore& store, const std::string& playerName);
// Writes "13LettresReste" alone.
void WriteLettresReste(SettingsStore& store);

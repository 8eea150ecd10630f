#pragma once

#include "savedgames/FrmBoiteModEnreg.h"
#include "savedgames/FrmBoiteModOuv.h"
#include "savedgames/FrmBoiteModSup.h"

#include <optional>
#include <string>
#include <vector>

class QWidget;

// The saved-game boxes, each one object for the whole run.
struct SavedGameWindows {
    ::FrmBoiteModEnreg FrmBoiteModEnreg;
    ::FrmBoiteModOuv FrmBoiteModOuv;
    ::FrmBoiteModSup FrmBoiteModSup;
};

SavedGameWindows& SavedGames();

// What the board window asks of them. Each shows its box modally over `board` and returns once
// it is closed; the answer is also left in `State().Message` ("" for a cancel).

// The name to save the game under, `proposed` first offered; nothing when the player cancelled.
// The name is a valid one (SaveNames.h) that the player agreed to replace if it existed.
std::optional<std::string> AskSaveName(QWidget* board, const std::string& proposed);
// The name of the saved game to open; nothing when the player cancelled.
std::optional<std::string> AskGameToOpen(QWidget* board);
// Lets the player delete saved games; the names deleted, in the order deleted.
std::vector<std::string> DeleteGames(QWidget* board);

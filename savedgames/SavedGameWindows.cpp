/*
 * Opens the three saved-game boxes, kept for the whole run in one function-local static. Answers
 * come back through State().Message: it is seeded before the save box opens and cleared before the
 * open box opens, and an empty message afterwards means a cancel.
 */
#include "savedgames/SavedGameWindows.h"

#include "common/ProgramState.h"

namespace {

std::optional<std::string> Answer() {
    const std::string& name = State().Message;
    if (name.empty()) return std::nullopt;
    return name;
}

} // namespace

SavedGameWindows& SavedGames() {
    static SavedGameWindows windows;
    return windows;
}

std::optional<std::string> AskSaveName(QWidget* board, const std::string& proposed) {
    State().Message = proposed;
    SavedGames().FrmBoiteModEnreg.ShowModal(board);
    return Answer();
}

std::optional<std::string> AskGameToOpen(QWidget* board) {
    State().Message.clear();
    SavedGames().FrmBoiteModOuv.ShowModal(board);
    return Answer();
}

std::vector<std::string> DeleteGames(QWidget* board) {
    SavedGames().FrmBoiteModSup.ShowModal(board);
    return SavedGames().FrmBoiteModSup.Deleted();
}

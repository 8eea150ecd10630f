// The board window's saved games: saving the game, opening one, deleting some. The store is
// read and written here; what a record holds and how it goes into the game is the game's.
#include "board/FrmPlato.h"
#include "common/ErrorReport.h"
#include "common/Failure.h"
#include "common/ProgramState.h"
#include "game/SavedGame.h"
#include "savedgames/SaveNames.h"
#include "savedgames/SavedGameWindows.h"
#include "settings/SettingsStore.h"
#include "startup/FrmPartie.h"

#include <QString>
#include <string>
#include <vector>

namespace {

Failure AsFailure(const std::exception& error) {
    if (const auto* failure = dynamic_cast<const Failure*>(&error)) return *failure;
    return {Failure::InvalidCall().Code(), error.what()};
}

std::string Section(const std::string& name) {
    const std::optional<std::string> section = SavedGameSection(name);
    if (!section) throw Failure::InvalidCall();
    return *section;
}

// A saved name keeps only what the new-game dialog lets a player type, so that a hand-edited
// record cannot put markup or control characters in a label; nothing left keeps `current`.
std::string PlayerName(const std::string& saved, const std::string& current) {
    QString name;
    for (const QChar c : QString::fromStdString(saved))
        if (FrmPartie::kCaracteresPermis.contains(c)) name += c;
    return name.isEmpty() ? current : name.toStdString();
}

} // namespace

void FrmPlato::CmdEnregPart_Click() {
    ProgramState& s = State();
    const std::string proposed = game_.ProposedSaveName();
    std::optional<std::string> name;
    {
        const Game::OpenBox box(game_);
        name = AskSaveName(Widget(), proposed);
    }
    if (name) {
        s.Message.clear();
        try {
            // The record and its index entry in one write: an entry never names a half-written
            // game.
            const SavedGameRecord values = SavedGameValues(game_, s);
            const std::string section = Section(*name);
            std::vector<SettingsChange> changes;
            for (std::size_t k = 0; k < kSavedGameValues; ++k)
                changes.push_back({section, kSavedGameKeys[k], values[k]});
            changes.push_back({kSavedGamesIndex, *name, *name});
            Settings().Apply(changes);
            game_.GameSaved(*name);
        } catch (const SettingsNotKept&) {
            // The player was told that nothing would be kept; the game stays unsaved.
        } catch (const std::exception& error) {
            // The game stays unsaved, and its button stays to try again.
            ReportInternalError(120, AsFailure(error));
        }
    }
    // A cancelled save leaves the game unsaved: quitting will still warn.
    Render();
}

void FrmPlato::CmdOuvre_Click() {
    ProgramState& s = State();
    game_.BeginOpening();
    Render();
    bool started = false;
    std::optional<std::string> name;
    {
        const Game::OpenBox box(game_);
        name = AskGameToOpen(Widget());
    }
    if (name) {
        s.Message.clear();
        try {
            // The whole record is read and checked before the game changes.
            const std::string section = Section(*name);
            SavedGameRecord record;
            for (std::size_t k = 0; k < kSavedGameValues; ++k)
                record[k] = Settings().GetSetting(section, kSavedGameKeys[k]);
            SavedGame saved = ReadSavedGame(record, s.Distribution);
            saved.player = PlayerName(saved.player, s.NomJoueur);
            started = true;
            game_.RestoreSavedGame(saved, *name);
        } catch (const std::exception& error) {
            if (started) game_.AbandonRestore();
            ReportInternalError(119, AsFailure(error));
        }
    }
    game_.EndOpening(started);
    Render();
}

void FrmPlato::CmdDel_Click() {
    std::vector<std::string> deleted;
    {
        const Game::OpenBox box(game_);
        deleted = DeleteGames(Widget());
    }
    for (const std::string& name : deleted)
        game_.SavedGameDeleted(name);
    Render();
}

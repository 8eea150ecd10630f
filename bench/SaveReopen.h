#pragma once

#include "BoxAnswers.h"
#include "PlayTable.h"
#include "Trace.h"
#include "Violations.h"
#include "board/BoardWindows.h"
#include "common/ProgramState.h"
#include "common/VirtualTime.h"
#include "common/qt/ModalLoop.h"
#include "game/SavedGame.h"
#include "savedgames/SavedGameWindows.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <string>
#include <utility>

// A game saved in the middle and played on from the saved record: once `after` words lie on the
// board and the player is to play, the robot saves the game with the board window's save button
// under "Auto" and the game's number, the board window is unloaded, loaded afresh to open a saved
// game, and the robot picks that one in the open box. The game then goes on from what the record
// gave back, which a checker of the events cannot tell from a game never interrupted.
class SaveReopen {
public:
    SaveReopen(int after, PlayTable& table, VirtualTime& clock, BoxAnswers& boxes,
               Violations& violations)
        : after_(after), table_(table), clock_(clock), boxes_(boxes), violations_(violations) {}

    // Game `index` starts with `lays` words told so far.
    void Begin(int index, int lays) {
        name_ = "Auto" + std::to_string(index);
        firstLay_ = lays;
        done_ = false;
    }

    // Whether the game is to be saved now, `lays` words told so far and the player able to act.
    bool Due(int lays) const {
        if (done_ || lays - firstLay_ < after_) return false;
        const BoardDisplay& d = table_.Partie().Display();
        return d.Enabled && d.CmdArret.Visible && d.CmdEnregPart.Visible && d.CmdEnregPart.Enabled;
    }

    void Run() {
        done_ = true;
        Trace("save as " + name_ + ", then open it in a new board window");
        // The board is not looked at while the window is away: its history is empty meanwhile.
        const auto drawn = std::exchange(table_.onBoardDrawn, nullptr);
        std::function<void(QDialog&)> previous;
        previous = SetModalRunner([this, &previous](QDialog& dialog) {
            SavedGameWindows& w = SavedGames();
            if (&dialog == w.FrmBoiteModEnreg.Widget())
                AnswerSave(*w.FrmBoiteModEnreg.Ui());
            else if (&dialog == w.FrmBoiteModOuv.Widget())
                AnswerOpen(*w.FrmBoiteModOuv.Ui());
            else
                previous(dialog);
        });
        const Game& game = table_.Partie();
        const SavedGameRecord before = SavedGameValues(game, State());
        Board().FrmPlato.Ui()->CmdEnregPart->click();
        if (game.Fields().NomPartie != name_ || game.Fields().PartieModifiee != 0)
            violations_.Add("the game was not saved as " + name_);
        ProgramState& s = State();
        s.OuvrirPartie = 255;
        asked_ = false;
        table_.Open();
        // The new window asks for the game a moment after it opens.
        clock_.Advance(kAskMs, [this] { return asked_; });
        s.OuvrirPartie = 0;
        SetModalRunner(previous);
        table_.onBoardDrawn = drawn;
        if (game.Fields().NomPartie != name_ || !game.Display().CmdArret.Visible)
            violations_.Add("the saved game " + name_ + " did not open");
        const SavedGameRecord after = SavedGameValues(game, State());
        for (std::size_t k = 0; k < kSavedGameValues; ++k)
            if (after[k] != before[k])
                violations_.Add("the saved game " + name_ + " opened with \"" + kSavedGameKeys[k] +
                                "\" " + after[k] + " instead of " + before[k]);
    }

private:
    void AnswerSave(const FrmBoiteModEnregControls& box) {
        boxes_.Opened("save");
        box.T1->setText(QString::fromStdString(name_));
        box.CmdEnreg->click();
        boxes_.Closed();
    }

    void AnswerOpen(const FrmBoiteModOuvControls& box) {
        asked_ = true;
        boxes_.Opened("open");
        const auto found = box.List1->findItems(QString::fromStdString(name_), Qt::MatchExactly);
        if (found.size() == 1) {
            box.List1->setCurrentItem(found.front());
            box.CmdOuv->click();
        } else {
            violations_.Add("the open box does not list " + name_);
            box.CmdAnnule->click();
        }
        boxes_.Closed();
    }

    static constexpr std::int64_t kAskMs = 1'000;

    int after_;
    PlayTable& table_;
    VirtualTime& clock_;
    BoxAnswers& boxes_;
    Violations& violations_;
    std::string name_;
    int firstLay_ = 0;
    bool done_ = false;
    bool asked_ = false;
};

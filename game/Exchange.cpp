// The player gives tiles back to the bag and draws as many.
#include "common/Clock.h"
#include "common/MessageBox.h"
#include "common/ProgramState.h"
#include "common/Scheduler.h"
#include "engine/ClsPlateau.h"
#include "game/Bag.h"
#include "game/Game.h"
#include "game/GameEffects.h"
#include "lexicon/Letters.h"

#include <sstream>

void Game::CmdChange_Click() {
    ProgramState& s = state_;
    const std::string& br = s.SautLigne;
    // Does nothing during another action, after the move's time is up, or while the button is
    // disabled. Setting `action_` at once blocks other actions while the boxes below are open, and
    // every exit clears it.
    if (ActionRunning() || timedOut_ || !display.CmdChange.Enabled) return;
    action_ = true;
    CancelDrag();
    if (s.OptionalMessagesShown() &&
        MsgBox("Attention !  Si vous changez une ou toutes les lettres du" + br +
                   "chevalet, vous passez un tour et ne marquez aucun point.      " + br + br +
                   "Continuer ?",
               kBoxYesNo, s.TitreJeu) == kAnswerNo) {
        action_ = false;
        return;
    }
    HideHintMark();
    display.LblIndic.Caption.clear();
    display.LblDef.Caption.clear();
    // Tiles laid this turn go back to the rack before the choice, and the score preview is
    // cleared.
    CmdRanger_Click();

    // The think time stands still while the player chooses.
    const bool clockRan = timChrono_->Active();
    const std::int64_t pausedAt = TickCount();
    timChrono_->Stop();
    const std::string chosen = effects_.AskExchange();
    if (chosen.empty()) {
        if (clockRan) {
            // Moving the start forward by the pause keeps the move's remaining time. For example,
            // a 4000 ms pause moves `ChronoDepart` 4000 ms later.
            ChronoDepart += TickCount() - pausedAt;
            timChrono_->Start(1000);
        }
        action_ = false;
        return;
    }
    SubHistorique("JoueurChange", ClsWord{});

    std::string letters;
    std::istringstream indexes(chosen);
    for (std::string index; std::getline(indexes, index, ',');) {
        // The answer is a comma-separated list of rack indexes, and only the single digits 0 to 6
        // count. So "1,3" gives back tiles 1 and 3, while "12", an empty item or an empty rack
        // slot adds nothing.
        if (index.empty() || index.size() > 1 || index[0] < '0' || index[0] > '6') continue;
        const int t = index[0] - '0';
        const PlayerTile& tile = JetonsJoueur[t];
        if (tile.Tag.empty()) continue;
        letters += AsciiUpper(tile.Tag[0]);
        RemoveTile(t);
    }
    // The letters return to the bag before the draw below.
    for (const char c : letters)
        ReturnToBag(Pioche, c);
    SubTirageJoueur();
    // Kept so that, after the computer's turn, a replaced board or a stopped game ends this
    // handler early.
    const std::shared_ptr<ClsPlateau> board = PlateauJeu;
    if (s.TypePartie == GameType::Classique) {
        SubOrdiJoue();
        if (board != PlateauJeu || Stopped()) {
            action_ = false;
            return;
        }
    } else if (state_.Timed()) {
        SubDemarreChrono(); // the exchange was the move: the next one has its own time
    }
    display.CmdSauterTr.Enabled = false;
    display.CmdValider.Enabled = false;
    display.CmdRanger.Enabled = false;
    display.PicBut22 = false;
    display.BusyPointer = false;
    action_ = false;
}

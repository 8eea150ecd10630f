// The move clock, which counts down a move's think time and holds the computer's search to
// it, and the game clock, which shows how long the game has lasted.
#include "common/Clock.h"
#include "common/MessageBox.h"
#include "common/ProgramState.h"
#include "common/Scheduler.h"
#include "engine/ClsPlateau.h"
#include "game/Clocks.h"
#include "game/Game.h"
#include "game/GameEffects.h"

#include <algorithm>

namespace {
// Below this many seconds a running search is asked to stop, so that its move is still played
// in time.
constexpr std::int64_t kSearchStopSeconds = 4;
constexpr std::int64_t kLowTimeSeconds = 16;
} // namespace

void Game::ShowLowTime() {
    LabelView& crono = display.LblCrono;
    TempsBas = 1;
    crono.Bold = true;
    crono.ForeColor = kWhite;
    // White reads on the dark red alone: on the window's grey or the stopped game's yellow it
    // would vanish exactly when the player needs it.
    crono.BackColor = kDarkRed;
}

void Game::EndLowTime() {
    LabelView& crono = display.LblCrono;
    TempsBas = 0;
    crono.Bold = false;
    crono.Visible = true;
    crono.ForeColor = state_.Timed() ? kDarkRed : kGrey;
    crono.BackColor = clockBackground_;
}

void Game::ShowCrono(std::int64_t seconds) {
    display.CronoSeconds = std::max<std::int64_t>(seconds, 0);
    display.LblCrono.Caption = CountdownText(display.CronoSeconds);
}

void Game::SubDemarreChrono() {
    EndLowTime();
    // A run-out belongs to the move it ended: the next move starts without it.
    TempsDepasse = 0;
    ChronoDepart = TickCount();
    TimChrono_Timer();
    effects_.Refresh();
    display.CmdEndRnd.Enabled = false;
    if (!timChrono_->Active()) timChrono_->Start(1000);
}

void Game::TimChrono_Timer() {
    ProgramState& s = state_;
    if (s.EtatMeilleurs >= 0) return;
    const std::int64_t remaining = s.Chronometrage - RoundedSeconds(TickCount() - ChronoDepart);
    if (state_.Timed()) {
        // A run-out waiting for the player's action to end reads "00:00", not a time below
        // zero: the boxes that close when the time is up close then.
        ShowCrono(remaining);
        if (remaining < kLowTimeSeconds) ShowLowTime();
    }

    const bool duplicate = s.TypePartie == GameType::Duplicate;
    if (duplicate && PlateauDupli) {
        const bool played = !CoupJoueur.Express.empty() || CoupJoueur.CountP != 0;
        const bool done = PlateauDupli->SubResult();
        if (played) display.BusyPointer = !done;
        if (done && played) {
            if (!state_.Timed()) {
                CmdEndRnd_Click();
                return;
            }
            display.CmdEndRnd.Enabled = true;
        }
        if (remaining < kSearchStopSeconds && !done) PlateauDupli->SubLaisseBTon(true);
    } else if (!duplicate && QuiJoue == 2 && remaining < kSearchStopSeconds && PlateauJeu &&
               !PlateauJeu->SubResult()) {
        PlateauJeu->SubLaisseBTon(true);
    }

    if (remaining > 0) return;
    TempsDepasse = 1;
    // During the computer's turn the run-out only stops its search: the player's time has not
    // started, and passing for the player now would end a turn that is not theirs. During the
    // player's own action (a validation and its boxes), or while a box of the window is open,
    // it waits for the next tick, when the action has either handed the turn over or left it
    // to the player.
    if (!state_.Timed() || (!duplicate && QuiJoue != 1) || ActionRunning()) return;
    ShowCrono(0);
    // The box would take the release of a tile held now: it goes back at once.
    CancelDrag();
    effects_.Refresh();
    timChrono_->Stop();
    display.CmdValider.Enabled = false;
    display.PicBut22 = false;
    // Nothing more of this turn until its pass or its end: a drop, a pass or a validation now
    // would race the turn's end.
    timedOut_ = true;
    for (TileView& tile : display.PicGamer)
        tile.Enabled = false;
    display.CmdSauterTr.Enabled = false;
    display.CmdChange.Enabled = false;
    display.CmdSolution.Enabled = false;
    const int turn = turn_;
    MsgBox(s.NomJoueur + ", vous avez dépassé votre temps de réflexion.      ", kBoxInformation,
           s.TitreJeu);
    if (turn != turn_) return; // the box outlived the turn
    display.CmdEnregPart.Visible = false;
    ArmTimNext();
}

void Game::TimerEpie_Timer() {
    if (state_.Timed() && TempsBas == 1) display.LblCrono.Visible = !display.LblCrono.Visible;
    if (HorlogeEnMarche != 1 && HorlogeAffichee == 1) HorlogeEnMarche = 1;
    if (HorlogeEnMarche != 1) return;
    if (HorlogeAffichee == 0) {
        // The game is over: the clock stops and the label keeps the last time shown.
        HorlogeEnMarche = 0;
        HorlogeSecondes = HorlogeMinutes = HorlogeHeures = 0;
        return;
    }
    GameClock clock{HorlogeSecondes, HorlogeMinutes, HorlogeHeures};
    display.LblTimer.Caption = clock.Tick();
    HorlogeSecondes = clock.seconds;
    HorlogeMinutes = clock.minutes;
    HorlogeHeures = clock.hours;
    display.LblDuree.Caption = DurationText(display.LblTimer.Caption);
}

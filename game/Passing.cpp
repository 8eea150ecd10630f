// The player gives up the turn: by the button, or when the think time ran out.
#include "common/MessageBox.h"
#include "common/ProgramState.h"
#include "common/Scheduler.h"
#include "common/Sounds.h"
#include "engine/ClsPlateau.h"
#include "game/Game.h"
#include "game/GameEffects.h"
#include "game/HistoryLine.h"
#include "game/ScoreSheet.h"

void Game::CmdSauterTr_Click() {
    if (ActionRunning() || timedOut_ || !display.CmdSauterTr.Enabled) return;
    Pass(false);
}

void Game::Pass(bool timedOut) {
    ProgramState& s = state_;
    const std::string& br = s.SautLigne;
    action_ = true;
    CancelDrag();
    if (s.TypePartie == GameType::Entrainement &&
        MsgBox("Attention, en mode entraînement, le fait de passer sur      " + br +
                   "un tour, entraîne automatiquement la fin de la partie." + br +
                   "Arrêter la partie en cours ?      ",
               kBoxYesNo + kBoxNoByDefault, s.TitreJeu) == kAnswerNo) {
        action_ = false;
        if (timedOut) {
            // The player plays on: the turn opens again with a fresh think time, and the tiles
            // laid before the run-out can be validated as they stand.
            timedOut_ = false;
            SubJoueurJoue();
            SubVerifPose();
        }
        return;
    }
    HideHintMark();
    JoueurAPasse = true;
    // Only the pass that the run-out started is logged as one.
    SubHistorique(timedOut ? "JoueurTimer" : "JoueurPasse", ClsWord{});
    TempsDepasse = 0;
    display.LblTirage.Caption = TurnText(NbTirages);
    display.LblIndic.Caption = br + "L'ordinateur joue...";
    display.Enabled = false;
    BusyStatusLine();
    display.BusyPointer = true;
    display.CmdValider.Enabled = false;
    display.PicBut22 = false;
    display.CmdSauterTr.Enabled = false;
    display.CmdRanger.Enabled = false;
    display.CmdChange.Enabled = false;
    if (++NbPasses >= 4) {
        SubFinBlocage();
        action_ = false;
        return;
    }
    if (s.TypePartie == GameType::Duplicate) {
        for (TileView& tile : display.PicGamer)
            tile.Enabled = false;
        CoupJoueur.CountP = -1;
        if (state_.Timed()) {
            passTurn_ = turn_;
            timPasseEnDupli_->Start(500);
        }
        action_ = false; // the window stays closed until the turn ends
        return;
    }
    display.LblPts.Caption.clear();
    display.LblPtsBis.Caption.clear();
    SendLaidTilesBack();
    effects_.Refresh();
    if (s.TypePartie == GameType::Entrainement) {
        EndTraining();
        action_ = false;
        return;
    }
    const std::shared_ptr<ClsPlateau> board = PlateauJeu;
    SubOrdiJoue();
    if (board == PlateauJeu && !Stopped() && !s.PartieTerminee) {
        PlaySon(kSoundPlayersTurn);
        display.BusyPointer = false;
        display.LblIndic.Caption = br + s.NomJoueur + ", c'est à vous de jouer.";
        display.Enabled = true;
        ResetStatusLine();
    }
    action_ = false;
}

void Game::EndTraining() {
    const int score = ScoreJoueur;
    if (score != 0) {
        EndGame(TrainingScoreRecord(state_.NomJoueur, score));
    } else {
        // Nothing to show or keep of a game without points: it is over at once.
        SunFindePartie();
        display.CmdEnregPart.Visible = false;
        display.LblIndic.Caption = state_.SautLigne + "Fin de la partie.";
    }
}

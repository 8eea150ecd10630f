// The end of a duplicate turn: the better of the two words goes on the board, each side scores
// its own, and the next common draw opens the next turn.
#include "common/ProgramState.h"
#include "common/Scheduler.h"
#include "common/Sounds.h"
#include "engine/ClsPlateau.h"
#include "game/Game.h"
#include "game/GameEffects.h"
#include "game/MoveChoice.h"
#include "game/Score.h"
#include "game/ScoreSheet.h"

void Game::CmdEndRnd_Click() {
    // A turn ends once, whoever asks first (the validation, the pass's timer, the clock).
    if (concludedTurn_ == turn_) return;
    concludedTurn_ = turn_;
    effects_.Refresh();
    timChrono_->Stop();
    ArmTimNext();
    if (state_.TypePartie != GameType::Duplicate) display.BusyPointer = false;
}

void Game::ArmTimNext() {
    nextTurn_ = turn_;
    timNext_->Start(500);
}

void Game::TimPasseEnDupli_Timer() {
    if (passTurn_ == turn_) CmdEndRnd_Click();
}

void Game::TimNext_Timer() {
    if (nextTurn_ != turn_) return; // armed in a turn that is over
    // After the action or the box running: the action may hand the turn over, and what a box
    // shows must stay the game's.
    if (PutOff(*timNext_)) return;
    if (state_.TypePartie != GameType::Duplicate) {
        Pass(true);
        return;
    }
    // The computer's word for this draw must be known before the turn is concluded.
    if (PlateauDupli && PlateauDupli->SubCherche()) {
        timNext_->Start(500);
        return;
    }
    display.CmdEndRnd.Enabled = false;
    SubFinTourDuplicate();
}

void Game::SubFinTourDuplicate() {
    ProgramState& s = state_;
    const ClsWord computer = ChooseMove(*PlateauDupli, s.Difficulte, s).value_or(ClsWord{});
    for (TileView& tile : display.PicGamer)
        tile.Enabled = false;
    effects_.DrawGrille(*PlateauJeu);
    if (CoupJoueur.CountP == -1) CoupJoueur.CountP = 0;
    if (computer.CountP == 0 && CoupJoueur.CountP == 0) {
        SubFinBlocage();
        return;
    }
    NbPasses = 0;
    // On equal points the player's word is laid.
    if (computer.CountP > CoupJoueur.CountP)
        PlayDuplicateMove(computer, "Ordinateur");
    else
        PlayDuplicateMove(CoupJoueur, s.NomJoueur);
    ScoreOrdi = BoundedScore(ScoreOrdi + computer.CountP);
    ScoreJoueur = BoundedScore(ScoreJoueur + CoupJoueur.CountP);
    ShowScores();
    CoupJoueur = {};
    PlateauJeu->SubWordFirst(false);
    PlateauDupli->SubWordFirst(false);
    if (!SubTirageDuplicate()) {
        EndGame(ScoreRecord({s.NomJoueur, ScoreJoueur, kNoAdjustment},
                            {"Ordinateur", ScoreOrdi, kNoAdjustment}));
        display.LblIndic.Caption.clear();
        display.LblDef.Caption.clear();
        return;
    }
    StartDuplicateTurn();
}

void Game::PlayDuplicateMove(const ClsWord& move, const std::string& who) {
    effects_.SubDessineMot(move, *PlateauJeu);
    SubRetireJetonsOrdi(move, *PlateauJeu);
    PlateauJeu->SubCaserWord(move);
    PlateauDupli->SubCaserWord(move);
    SubHistorique(who, move);
}

void Game::StartDuplicateTurn() {
    ProgramState& s = state_;
    OpenTurn();
    SubDemarreChrono();
    const std::shared_ptr<ClsPlateau> board = PlateauDupli;
    StartDuplicateSearch();
    if (board != PlateauDupli || Stopped()) return;
    PlaySon(kSoundPlayersTurn);
    display.Enabled = true;
    ResetStatusLine();
    display.LblIndic.Caption = s.SautLigne + s.NomJoueur + ", c'est à vous de jouer.";
    display.BusyPointer = false;
}

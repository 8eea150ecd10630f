// The end of a game: the window's end state, the score sheet a second later, and its closing.
#include "common/MessageBox.h"
#include "common/ProgramState.h"
#include "common/Random.h"
#include "common/Scheduler.h"
#include "common/Sounds.h"
#include "engine/ClsPlateau.h"
#include "game/Game.h"
#include "game/GameEffects.h"
#include "game/Score.h"
#include "game/ScoreSheet.h"
#include "lexicon/Letters.h"

void Game::EndGame(const std::string& record) {
    ProgramState& s = state_;
    SunFindePartie();
    std::string playerRack;
    for (const PlayerTile& tile : JetonsJoueur)
        playerRack += tile.Tag;
    const ScoreSheetView sheet =
        AffichageScore(record, s.TypePartie, playerRack, display.LblLettresUC.Caption, s.SautLigne);
    s.PartieTerminee = true;
    // In a classic game where both racks kept letters, each side also gains the other's.
    if (sheet.Finals) {
        ScoreJoueur = BoundedScore(sheet.Finals->Player);
        ScoreOrdi = BoundedScore(sheet.Finals->Computer);
        ShowScores();
    }
    effects_.LoadScoreSheet(sheet);
    timFrmFin_->Start(1000);
}

void Game::SunFindePartie() {
    CancelPending();
    PlaySon(kSoundGameOver);
    display.CmdSolution.Enabled = false;
    display.PicBut12 = false;
    display.CmdAna.Enabled = false;
    display.CmdGame.Visible = true;
    display.CmdSauterTr.Enabled = false;
    display.CmdArret.Visible = false;
    display.CmdEnregPart.Visible = true;
    timChrono_->Stop();
    HorlogeAffichee = 0;
    EndLowTime();
    PlaySon(kSoundGameOverClose);
    for (TileView& tile : display.PicGamer)
        tile.Enabled = false;
    display.BusyPointer = false;
    display.CmdArret.Caption = "Nouvelle partie";
    display.CmdArret.ToolTip = "Commencer une partie de carrelix";
    ResetStatusLine();
    display.Enabled = true;
}

// The score sheet and the best-score check are boxes of the window too: each waits for the
// boxes open before it, and holds back those that would open over it.
void Game::TimFrmFin_Timer() {
    if (PutOff(*timFrmFin_)) return;
    display.LblIndic.Caption = state_.SautLigne + "Fin de la partie.";
    effects_.Refresh();
    const OpenBox box(*this);
    effects_.ShowScoreSheet();
}

void Game::FrmFini_Closed() {
    state_.PartieFinie = 1;
    timScore_->Start(500);
    display.CmdOuvre.Enabled = true;
}

void Game::TimScore_Timer() {
    if (PutOff(*timScore_)) return;
    const OpenBox box(*this);
    effects_.CheckBestScore(ScoreJoueur);
}

void Game::Command1_Click() {
    ScoreJoueur = BoundedScore(200 + RndInt(301));
    ShowScores();
    timScore_->Start(500);
}

// The status line while the player's action and the computer's answer run.
void Game::BusyStatusLine() {
    display.LblIndic.BackColor = kGrey;
    display.LblIndic.Bold = true;
    display.LblIndic.ForeColor = kOrange;
}

void Game::ResetStatusLine() {
    display.LblIndic.BackColor = kLightGrey;
    display.LblIndic.Bold = false;
    display.LblIndic.ForeColor.reset();
}

void Game::SubFinBlocage() {
    ProgramState& s = state_;
    SendLaidTilesBack();
    const int p = RackPoints();
    const int q = ComputerRackPoints();
    const std::string record = ScoreRecord({s.NomJoueur, ScoreJoueur, Deduction(p)},
                                           {"Ordinateur", ScoreOrdi, Deduction(q)});
    ScoreJoueur = BoundedScore(ScoreJoueur - p);
    ScoreOrdi = BoundedScore(ScoreOrdi - q);
    ShowScores();
    EndGame(record);
}

int Game::RackPoints() const {
    int points = 0;
    for (const PlayerTile& tile : JetonsJoueur)
        if (!tile.Tag.empty()) points += LetterPoints(state_.ValeurLettre, tile.Tag[0]);
    return points;
}

int Game::ComputerRackPoints() const {
    int points = 0;
    for (const char c : JetonsOrdi)
        points += LetterPoints(state_.ValeurLettre, AsciiLower(c));
    return points;
}

// The stop button goes when the game ends or is stopped; a "No" to the stop question keeps the
// game going.
bool Game::Stopped() const {
    return !display.CmdArret.Visible;
}

// A new turn of the player: what a timer armed for the last one no longer applies.
void Game::OpenTurn() {
    ++turn_;
    timedOut_ = false;
    CancelDrag();
    // The hint comes back with every turn: a run-out greyed it with the rest of the input.
    display.CmdSolution.Enabled = true;
    // A mark left from the last turn would point into a board that has changed.
    HideHintMark();
}

// Pending turn actions die with the turn or the game that armed them.
void Game::CancelPending() {
    timNext_->Stop();
    timPasseEnDupli_->Stop();
    CancelDrag();
}

void Game::CmdArret_Click() {
    state_.PartieOuverte = 0;
    display.LblIndic.Caption.clear();
    display.LblDef.Caption.clear();
    ArretPartie();
}

void Game::ArretPartie() {
    ProgramState& s = state_;
    if (display.CmdArret.Caption == "Nouvelle partie") {
        display.CmdArret.Caption = "Arrêter la partie";
        display.CmdArret.ToolTip = "Arrêter la partie en cours";
        HorlogeAffichee = 0;
        CmdNew_Click();
        display.LblLetReste.Caption.clear();
        return;
    }
    if (ActionRunning()) return;
    PartieArretee = true;
    if (!s.PartieTerminee && CoupEnCours >= 2) {
        if (PartieRestauree) return;
        const std::string text = PartieModifiee != 0
                                     ? "La partie n'a pas été enregistrée," + s.SautLigne +
                                           "voulez-vous abandonner la partie en cours ?"
                                     : "Voulez-vous abandonner la partie en cours ?   ";
        bool yes = false;
        {
            const OpenBox box(*this);
            yes = MsgBox(text, kBoxYesNo + kBoxNoByDefault, s.TitreJeu) == kAnswerYes;
        }
        if (!yes) return;
        display.LblLetReste.Caption.clear();
        PartieModifiee = 0;
        display.Caption = s.TitreJeu;
        CmdArretBis_Click();
    } else {
        CmdArretBis_Click();
    }
    HorlogeAffichee = 0;
    display.LblDuree.Caption = "0:00:00";
}

void Game::CmdArretBis_Click() {
    ProgramState& s = state_;
    CancelPending();
    timChrono_->Stop();
    display.CmdArret.Visible = false;
    display.CmdSolution.Enabled = false;
    display.PicBut12 = false;
    display.CmdAna.Enabled = false;
    display.TxtHisto.clear();
    ScoreJoueur = ScoreOrdi = 0;
    ShowScores();
    s.PartieFinie = 0;
    effects_.Refresh();
    if (!PartieRestauree) {
        const std::shared_ptr<ClsPlateau>& board =
            s.TypePartie == GameType::Duplicate ? PlateauDupli : PlateauJeu;
        if (board && board->SubCherche()) board->SubLaisseBTon(true);
    }
    for (TileView& tile : display.PicGamer) {
        tile.Enabled = false;
        if (PartieArretee) tile.Visible = false;
    }
    display.CmdGame.Visible = true;
    display.CmdEnregPart.Visible = false;
    display.CmdOuvre.Enabled = true;
    display.CmdValider.Enabled = false;
    display.PicBut22 = false;
    display.CmdSauterTr.Enabled = false;
    display.CmdRanger.Enabled = false;
    display.CmdChange.Enabled = false;
    clockBackground_ = Rgb{255, 255, 128};
    EndLowTime();
    ShowCrono(0);
    display.LblTirage.Caption = "0";
    NbTirages = 0;
    effects_.ClearBoard();
    display.BusyPointer = false;
    display.Enabled = true;
    ResetStatusLine();
    display.LblIndic.Caption = PartieArretee ? "Pour commencer une nouvelle" + s.SautLigne +
                                                   "partie, cliquez sur le bouton" + s.SautLigne +
                                                   "''Nouvelle partie''"
                                             : s.SautLigne + "Partie terminée.";
    if (PartieArretee) s.Message = display.LblIndic.Caption;
    HideHintMark();
}

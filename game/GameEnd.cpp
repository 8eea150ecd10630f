// The end of a game: the window's end state, the score sheet a second later, and its closing.
#include "common/ProgramState.h"
#include "common/Scheduler.h"
#include "common/Sounds.h"
#include "game/Game.h"
#include "game/GameEffects.h"
#include "game/ScoreSheet.h"

void Game::EndGame(const std::string& record) {
    ProgramState& s = state_;
    SunFindePartie();
    std::string playerRack;
    for (const TileView& tile : display.PicGamer)
        playerRack += tile.Tag;
    const ScoreSheetView sheet =
        AffichageScore(record, s.TypePartie, playerRack, display.LblLettresUC.Caption, s.SautLigne);
    s.PartieTerminee = true;
    // In a classic game where both racks kept letters, each side also gains the other's.
    if (sheet.Finals) {
        ScoreJoueur = static_cast<std::int16_t>(sheet.Finals->Player);
        ScoreOrdi = static_cast<std::int16_t>(sheet.Finals->Computer);
        ShowScores();
    }
    effects_.LoadScoreSheet(sheet);
    timFrmFin_->Start(1000);
}

void Game::SunFindePartie() {
    PlaySon(4);
    display.CmdSolution.Enabled = false;
    display.PicBut12 = false;
    display.CmdAna.Enabled = false;
    display.CmdGame.Visible = true;
    display.CmdSauterTr.Enabled = false;
    display.CmdArret.Visible = false;
    display.CmdEnregPart.Visible = true;
    timChrono_->Stop();
    HorlogeAffichee = 0;
    TempsBas = 0;
    display.LblCrono.Visible = true;
    PlaySon(6);
    for (TileView& tile : display.PicGamer)
        tile.Enabled = false;
    if (Timed()) {
        display.LblCrono.ForeColor = kDarkRed;
        display.LblCrono.Bold = false;
    }
    display.BusyPointer = false;
    display.CmdArret.Caption = "Nouvelle partie";
    display.CmdArret.ToolTip = "Commencer une partie de carrelix";
    ResetStatusLine();
    display.Enabled = true;
}

void Game::TimFrmFin_Timer() {
    display.LblIndic.Caption = state_.SautLigne + "Fin de la partie.";
    effects_.Refresh();
    effects_.ShowScoreSheet();
}

void Game::FrmFini_Closed() {
    state_.PartieFinie = 1;
    display.CmdOuvre.Enabled = true;
}

void Game::ResetStatusLine() {
    display.LblIndic.BackColor = kLightGrey;
    display.LblIndic.Bold = false;
    display.LblIndic.ForeColor.reset();
}

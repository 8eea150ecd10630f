// What the board window chooses for itself and keeps in the display: the side panel's page,
// the letters left, the tools' options, the labels that follow the options, the look-ups.
#include "common/ProgramState.h"
#include "game/Game.h"

#include <utility>

void Game::CmdPlus_Click(int index) {
    display.PicPlus = index;
}

void Game::ShowLettersLeft(bool shown) {
    display.LblLetReste.Visible = shown;
}

void Game::OptPioche_Click(int index) {
    state_.ChoixPioche = static_cast<std::int16_t>(index);
    display.OptPioche = index;
}

void Game::OptJok_Click(int index) {
    state_.ChoixJokers = static_cast<std::int16_t>(index);
    display.OptJok = index;
}

void Game::FormShown(bool starts) {
    const ProgramState& s = state_;
    display.LblNomJ.Caption = s.NomJoueur;
    display.LblCrono.ForeColor = state_.Timed() ? kDarkRed : kGrey;
    display.LblDuree.ForeColor = s.DureePartie ? kTeal : kGrey;
    if (!starts) display.Caption = s.TitreJeu;
}

void Game::ShowDefinition(const std::string& caption) {
    display.LblDef.Caption = caption;
}

Game::LookUpNotes Game::TakeLookUpNotes() {
    return {std::exchange(display.LblNumLigne.Caption, {}),
            std::exchange(display.LblResult.Caption, {}),
            std::exchange(display.CmdVerifInternet.Visible, false)};
}

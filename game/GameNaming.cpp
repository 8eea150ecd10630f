// A game's name and its saved state: what saving it and opening one do to the game, apart from
// the store itself, which the window reads and writes.
#include "common/ProgramState.h"
#include "game/Game.h"
#include "game/SavedGame.h"

void Game::CmdGame_Click() {
    NomPartie.clear();
}

std::string Game::ProposedSaveName() const {
    return NomPartie.empty() ? "Partie" + std::to_string(NumeroPartie) : NomPartie;
}

void Game::GameSaved(const std::string& name) {
    NomPartie = name;
    display.CmdEnregPart.Visible = false;
    display.Caption = SavedGameCaption(state_.TitreJeu, name, state_.TypePartie);
    PartieModifiee = 0;
}

void Game::BeginOpening() {
    display.LblIndic.Caption.clear();
    display.LblDef.Caption.clear();
    display.Enabled = false;
}

void Game::AbandonRestore() {
    PartieRestauree = false;
    state_.PartieTerminee = true;
    CmdArret_Click();
}

void Game::EndOpening(bool opened) {
    display.Enabled = true;
    if (opened) --NumeroPartie;
    PartieRestauree = false;
    PartieModifiee = 0;
}

// A game's name and its saved state: what saving it, opening one and deleting it do to the game,
// apart from the store itself, which the window reads and writes.
#include "common/ProgramState.h"
#include "game/Game.h"
#include "game/SavedGame.h"

#include <algorithm>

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

void Game::SavedGameDeleted(const std::string& name) {
    if (NomPartie.empty() || name != NomPartie) return;
    // A stopped game's title no longer names it: it stays as it is.
    if (display.Caption == SavedGameCaption(state_.TitreJeu, NomPartie, state_.TypePartie))
        display.Caption = UnsavedGameCaption(state_.TitreJeu, state_.TypePartie);
    NomPartie.clear();
    // Nothing of the game is kept any more: quitting warns of it.
    PartieModifiee = 1;
    if (SaveOffered()) display.CmdEnregPart.Visible = true;
}

bool Game::SaveOffered() const {
    return CoupEnCours > 0 && !PartieArretee && !timedOut_ &&
           std::none_of(JetonsJoueur.begin(), JetonsJoueur.end(),
                        [](const PlayerTile& tile) { return tile.OnBoard(); });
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

/*
 * Writes the first-run options into the given program state. The player's name comes from the
 * constant shared with the header.
 */
#include "common/DefaultOptions.h"

#include "common/ProgramState.h"

void SetDefaultOptions(ProgramState& s) {
    s.NomJoueur = kDefaultPlayerName;
    s.AffichMessage = "Oui";
    s.Difficulte = 1;
    s.Chronometrage = 120;
    s.SetTimed(false);
    s.PremierTour = 1;
    s.TypePartie = GameType::Classique;
    s.SonsOK = true;
    s.DureePartie = true;
    s.Equilibrage = true;
    s.LettresReste = 1;
}

/*
 * Builds the board window's controls at their design values: the labels' opening texts and colours
 * and, through a local helper, each button's caption, tool tip and whether it shows and takes
 * clicks.
 */
#include "game/BoardDisplay.h"

namespace {

// The fields follow ButtonView's order: caption, tool tip, visible, enabled. The tool tip is empty
// unless one is given.
ButtonView Button(const char* caption, bool visible, bool enabled, const char* toolTip = "") {
    return {caption, toolTip, visible, enabled};
}

} // namespace

BoardDisplay BoardDisplay::Design() {
    BoardDisplay d;
    d.LblPtsJoueur.Caption = "0";
    d.LblPtsOrdi.Caption = "0";
    d.LblNomO.Caption = "Ordinateur";
    d.LblTirage.Caption = "00";
    d.LblCrono.Caption = "00:00";
    d.LblCrono.ForeColor = kDarkRed;
    d.LblTimer.Caption = "00:00:00";
    d.LblTimer.Visible = false;
    d.LblDuree.Caption = "0:00:00";
    d.LblDuree.ForeColor = kTeal;
    // The move buttons start disabled. Only the new-game and open buttons are both shown and
    // enabled at design time.
    d.CmdValider = Button("Valider le mot     ", true, false);
    d.CmdSauterTr = Button("Passer", true, false);
    d.CmdChange = Button("Changer", true, false);
    d.CmdRanger = Button("Ranger", true, false);
    d.CmdSolution = Button("La  solution   ", true, false, "La meilleure solution");
    d.CmdAna = Button("Tous les mots", true, false);
    d.CmdGame = Button("Nouvelle partie", true, true, "Commencer une partie de carrelix");
    // Stop is enabled but hidden, so showing it is all it takes to make it usable.
    d.CmdArret = Button("Arrêter la partie", false, true, "Arrêter la partie en cours");
    d.CmdOuvre = Button("", true, true, "Ouvrir une partie enregistrée");
    d.CmdEndRnd = Button("Fin du tour", false, false);
    // Nothing to save before a game: hidden until a game runs.
    d.CmdEnregPart = Button("", false, true, "Enregistrer la partie");
    d.CmdVerifInternet = Button("", false, true);
    return d;
}

/*
 * Starts the program: it stops with a message when there is no display, makes the Qt application,
 * installs its seams and reads the hidden settings. It then fills the program state, loads the
 * dictionary, reports its word count in a box and ends.
 */
#include "common/EndProgram.h"
#include "common/MessageBox.h"
#include "common/ProgramState.h"
#include "common/qt/HiddenSettings.h"
#include "common/qt/QtSeams.h"
#include "common/qt/SettingsStore.h"
#include "lexicon/ClsDico.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Qt aborts with a terse message when it finds no display; say it plainly instead.
bool HasDisplay() {
    // A platform named outright, such as offscreen, needs neither display variable.
    if (std::getenv("QT_QPA_PLATFORM")) return true;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[]) {
    if (!HasDisplay()) {
        std::fputs("Tavelune a besoin d'un affichage graphique : aucun n'est disponible "
                   "(DISPLAY et WAYLAND_DISPLAY sont vides).\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    InstallQtSeams();
    ReadHiddenSettings(Settings());

    ProgramState& state = State();
    // SautLigne is set before Message below is built from it.
    state.SautLigne = "\r\n";
    state.TitreJeu = "Tavelune";
    state.Dictionnaire = std::make_shared<ClsDico>();
    state.Dictionnaire->DictionaryOrg();

    state.Message = "Dictionnaire chargé : " + std::to_string(state.NbMots + 1) + " mots." +
                    state.SautLigne + "Le plateau de jeu n'est pas encore construit.";
    MsgBox(64);
    EndProgram();
}

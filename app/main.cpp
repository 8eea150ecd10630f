#include "board/BoardWindows.h"
#include "board/PlatoLayout.h"
#include "common/qt/FittedStart.h"
#include "common/qt/FrenchQt.h"
#include "common/qt/HiddenSettings.h"
#include "common/qt/QtSeams.h"
#include "savedgames/SavedGameIndex.h"
#include "settings/SettingsStore.h"
#include "settings/SingleCopy.h"
#include "startup/FrmPlatoLoader.h"
#include "startup/StartupWindows.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts with a terse message when it finds no display; say it plainly instead.
bool HasDisplay() {
    if (std::getenv("QT_QPA_PLATFORM")) return true;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

} // namespace

// The program starts with the start-up object, whose chain of timers leads to the new-game
// dialog and from there to the board window; it ends only through EndProgram, never when the
// event loop would.
int main(int argc, char* argv[]) {
    if (!HasDisplay()) {
        std::fputs("Tavelune a besoin d'un affichage graphique : aucun n'est disponible "
                   "(DISPLAY et WAYLAND_DISPLAY sont vides).\n",
                   stderr);
        return 1;
    }
    // Where the desktop's scale leaves too little room for the board window, the whole program
    // is drawn smaller, as one: it then starts again here, before anything else is done.
    const FittedStart fitted(argc, argv);
    QApplication app(argc, argv);
    fitted.Fit(ProgramFitFor);
    // Boxes that pass no title of their own show the game's name.
    QApplication::setApplicationName(QStringLiteral("Tavelune"));
    InstallFrenchQt();
    InstallQtSeams();
    if (!TakeSettingsFolder(UserSettingsFileName())) return 0;
    ReadHiddenSettings(Settings());
    MendSavedGameIndex();
    // The new-game dialog hands over to the board window.
    SetFrmPlatoLoader([] { Board().FrmPlato.Load(); });
    Windows().Frm10Init.Load();
    return app.exec();
}

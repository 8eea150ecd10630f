#pragma once

#include "board/BoardWindows.h"
#include "common/ProgramState.h"
#include "common/Random.h"
#include "common/Resources.h"
#include "common/TextLines.h"
#include "common/qt/HiddenSettings.h"
#include "common/qt/ScreenSize.h"
#include "game/DictionaryFacts.h"
#include "lexicon/ClsDico.h"
#include "startup/FrmPlatoLoader.h"
#include "startup/StartupWindows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <memory>

// The program's state as the board window finds it after start-up, with the program's own data
// from the resources in use: player Camille, sounds off, the game clock and the letters left
// shown, on a screen of 1280 × 1024 whatever the machine's. The new-game dialog that a closing
// board window opens hands over to nothing: each board is opened by the tool itself.
inline const QSize kBoardProgramScreen(1280, 1024);

inline void SetUpBoardProgram() {
    ProgramState& s = State();
    s.SautLigne = "\r\n";
    s.TitreJeu = "Tavelune";
    s.NumVersion = TAVELUNE_VERSION;
    s.NomJoueur = s.NomJoueurSaisi = "Camille";
    s.SonsOK = false;
    s.DureePartie = true;
    s.LettresReste = 1;
    s.LignesDef = TextLines::View(LoadResource("DATADEF", 100).value_or(""));
    s.ListeMots = TextLines::View(LoadResource("DICTIONNAIRE2A12", 102).value_or(""));
    s.LignesM23 = TextLines::View(LoadResource("M23", 116).value_or(""));
    auto dico = std::make_shared<ClsDico>();
    dico->DictionaryOrg();
    KeepDictionary(s, std::move(dico));
    SetFrmPlatoLoader([] {});
    SetScreenPixels(kBoardProgramScreen);
}

// Lets the windows' timers run until `done`, for at most five seconds.
inline bool RunUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Opens the board window on a new game of `type`, `premierTour` saying who begins, on the
// tools' fixed draws.
inline FrmPlato& OpenBoard(GameType type, std::int32_t premierTour) {
    ProgramState& s = State();
    s.TypePartie = type;
    s.PremierTour = premierTour;
    s.OuvrirPartie = 0;
    Randomize(20261212);
    FrmPlato& board = Board().FrmPlato;
    board.Load();
    RunUntil([&] { return board.Widget()->isVisible(); });
    return board;
}

// Closes the board window without a question, and the new-game dialog it opens.
inline void CloseBoard() {
    FrmPlato& board = Board().FrmPlato;
    board.NouvellePartieDemandee = true;
    board.Unload();
    Windows().FrmPartie.Unload();
}

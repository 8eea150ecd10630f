// Development tool: draws the program's windows offscreen in fixed, seeded states and saves
// each as a PNG, so that every window can be looked at without clicking through the game.
//
//   windowshots OUTDIR
#include "board/BoardWindows.h"
#include "board/TileFaces.h"
#include "common/ProgramState.h"
#include "common/Random.h"
#include "common/Resources.h"
#include "common/qt/QtResources.h"
#include "common/qt/QtScheduler.h"
#include "common/qt/SettingsStore.h"
#include "lexicon/ClsDico.h"
#include "startup/FrmPlatoLoader.h"
#include "startup/StartupWindows.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

// Lets the windows' timers run until `done`, for at most five seconds.
bool RunUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

bool Save(QWidget* window, const QDir& out, const char* name) {
    const bool saved = window->grab().save(out.filePath(QString::fromUtf8(name)));
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", name);
    return saved;
}

// The options of a game started from the new-game dialog.
void ChooseGame(std::int32_t type, std::int32_t premierTour) {
    ProgramState& s = State();
    s.TypePartie = type;
    s.PremierTour = premierTour;
    s.OuvrirPartie = 0;
    Randomize(20261212);
}

bool ShootBoard(const QDir& out, std::int32_t type, std::int32_t premierTour, const char* name) {
    ChooseGame(type, premierTour);
    FrmPlato& board = Board().FrmPlato;
    board.Load();
    const bool shown = RunUntil([&] { return board.Widget()->isVisible(); });
    const bool saved = shown && Save(board.Widget(), out, name);
    board.NouvellePartieDemandee = true;
    board.Unload();
    Windows().FrmPartie.Unload();
    return saved;
}

// Every face: the ordinary tiles and the blank, then the jokers, each in its colours.
bool ShootTiles(const QDir& out) {
    TileFaces faces;
    constexpr int kColumns = 27, kGap = 4, kPitch = TileFaces::kSize + kGap;
    QImage sheet(kColumns * kPitch + kGap, 5 * kPitch + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(60, 90, 70));
    QPainter painter(&sheet);
    for (int i = 0; i < kColumns; ++i) {
        const char upper = static_cast<char>('A' + i), lower = static_cast<char>('a' + i);
        const int x = kGap + i * kPitch;
        painter.drawImage(x, kGap, faces.ImgLet(i));
        if (i == TileFaces::kBlank) continue;
        const std::pair<char, TileColour> rows[] = {
            {lower, TileColour::Bleu}, {upper, TileColour::Orange}, {upper, TileColour::Rouge}};
        for (int r = 0; r < 3; ++r)
            if (const auto face = faces.Face(std::string_view(&rows[r].first, 1), rows[r].second))
                painter.drawImage(x, kGap + (r + 1) * kPitch, *face);
        painter.drawImage(x, kGap + 4 * kPitch, faces.ImgJok(i));
    }
    painter.end();
    const bool saved = sheet.save(out.filePath(QStringLiteral("board-tiles.png")));
    std::printf("%s board-tiles.png\n", saved ? "wrote" : "FAILED");
    return saved;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("Usage : windowshots DOSSIER\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "Impossible de créer le dossier %s\n", argv[1]);
        return 2;
    }
    // The player's own settings stay untouched.
    QTemporaryDir config;
    UseSettingsFile(config.filePath(QStringLiteral("QXvane.ini")));
    QtResources resources;
    QtScheduler scheduler;
    SetResourceProvider(&resources);
    SetScheduler(&scheduler);

    ProgramState& s = State();
    s.SautLigne = "\r\n";
    s.TitreJeu = "Tavelune";
    s.NumVersion = TAVELUNE_VERSION;
    s.NomJoueur = s.NomJoueurSaisi = "Camille";
    s.AffichMessage = "Non";
    s.Difficulte = 2;
    s.Chronometrage = 120;
    s.ChronoPartie = "yes";
    s.SonsOK = false;
    s.DureePartie = true;
    s.Equilibrage = true;
    s.LettresReste = 1;
    s.LignesDef = TextLines::View(LoadResource("DATADEF", 100).value_or(""));
    s.ListeMots = TextLines::View(LoadResource("DICTIONNAIRE2A12", 102).value_or(""));
    s.Dictionnaire = std::make_shared<ClsDico>();
    s.Dictionnaire->DictionaryOrg();
    // The new-game dialog hands over to nothing here: each board is opened on its own.
    SetFrmPlatoLoader([] {});

    bool ok = true;
    FrmPartie& dialog = Windows().FrmPartie;
    dialog.Load();
    ok = RunUntil([&] { return dialog.Widget()->isVisible(); }) &&
         Save(dialog.Widget(), out, "newgame.png") && ok;
    dialog.Unload();
    SetFrmPlatoLoader({});

    ok = ShootBoard(out, 0, 2, "board-classique.png") && ok;
    ok = ShootBoard(out, 1, 1, "board-duplicate.png") && ok;
    ok = ShootBoard(out, 2, 1, "board-entrainement.png") && ok;
    ok = ShootTiles(out) && ok;
    return ok ? 0 : 1;
}

// Development tool: draws the program's windows offscreen in fixed, seeded states and saves
// each as a PNG, so that every window can be looked at without clicking through the game.
//
//   windowshots OUTDIR
//
// The board window on scaled screens is drawn by a copy of the tool run at the screen's pixel
// ratio ("windowshots OUTDIR --screen WIDTH HEIGHT PERCENT"), as the program is drawn there.
#include "BoardProgram.h"
#include "FittedScreen.h"
#include "PlatoRobot.h"
#include "board/BoardWindows.h"
#include "board/PlatoLayout.h"
#include "board/TileFaces.h"
#include "common/ProgramState.h"
#include "common/Random.h"
#include "common/Resources.h"
#include "common/qt/HiddenSettings.h"
#include "common/qt/ModalLoop.h"
#include "common/qt/QtResources.h"
#include "common/qt/QtScheduler.h"
#include "game/BestScores.h"
#include "results/ResultsWindows.h"
#include "savedgames/SaveNames.h"
#include "savedgames/SavedGameWindows.h"
#include "settings/SettingsStore.h"
#include "startup/FrmAbout.h"
#include "startup/FrmEcranResol.h"
#include "startup/StartupWindows.h"
#include "wordtools/LookUpPanel.h"
#include "wordtools/WordToolWindows.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>

namespace {

QDir out;
bool ok = true;

// Saved as the screen shows it: `scale` of the screen's own pixels to one of the window's.
void Save(QWidget* window, const char* name, qreal scale = 1) {
    QImage picture(window->size() * scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    window->render(&picture);
    const bool saved = picture.save(out.filePath(QString::fromUtf8(name)));
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", name);
    ok = ok && saved;
}

// What the next modal dialog does once open: saved as a picture, then closed; or answered.
const char* dialogShot = nullptr;
std::string jokerLetter;

void RunDialog(QDialog& dialog) {
    // A box that answers itself (the joker prompt) may be deleted while it is waited for.
    const QPointer<QDialog> open(&dialog);
    QCoreApplication::processEvents();
    if (!open) return;
    if (dialogShot) Save(&dialog, dialogShot);
    dialogShot = nullptr;
    if (auto* letter = dialog.findChild<QLineEdit*>(); letter && !jokerLetter.empty()) {
        letter->setText(QString::fromStdString(jokerLetter));
        jokerLetter.clear();
    } else {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &escape);
    }
    RunUntil([&] { return !open || !open->isVisible(); });
}

void ShootBoard(GameType type, std::int32_t premierTour, const char* name) {
    Save(OpenBoard(type, premierTour).Widget(), name);
    CloseBoard();
}

// A training game with a three-tile word laid on the board and its points shown.
void ShootProposal() {
    FrmPlato& board = OpenBoard(GameType::Entrainement, 1);
    Game& game = board.Partie();
    ClsPlateau copy(State().Dictionnaire, State().ValeurLettre);
    copy.SetSquares(game.Fields().PlateauJeu->Squares());
    std::string rack = PlatoRobot::Rack(game);
    copy.TrouveSolution(rack);
    for (std::int32_t i = 1; i < copy.SolutionCount(); ++i) {
        const ClsWord move = copy.Solution(i);
        if (move.Express.size() == 3 &&
            move.Express.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos) {
            PlatoRobot::Lay(game, game.Geometry(), move, [](const std::string&) {});
            break;
        }
    }
    board.Render();
    Save(board.Widget(), "board-proposal.png");
    CloseBoard();
}

// `turns` turns of each side of a classic game, the player laying the best word.
FrmPlato& OpenMidgame(int turns = 10) {
    FrmPlato& board = OpenBoard(GameType::Classique, 1);
    Game& game = board.Partie();
    for (int turn = 0; turn < turns && !State().PartieTerminee; ++turn) {
        const std::optional<ClsWord> move = PlatoRobot::Choose(game, State().Dictionnaire, 5);
        if (!move) break;
        PlatoRobot::Lay(game, game.Geometry(), *move,
                        [](const std::string& letter) { jokerLetter = letter; });
        game.CmdValider_Click();
        board.Render();
    }
    return board;
}

void ShootMidgame() {
    Save(OpenMidgame().Widget(), "board-midgame.png");
    CloseBoard();
}

// The same game laid out for the smallest screen the program accepts.
void ShootSmallScreen() {
    SetScreenPixels(QSize(1024, 768));
    Save(OpenMidgame().Widget(), "board-1024.png");
    CloseBoard();
    SetScreenPixels(kBoardProgramScreen);
}

// A screen of `own` pixels at the desktop's `percent`, a panel 32 of the desktop's pixels high at
// its top.
struct ScaledShot {
    QSize own;
    int percent;
};

// 1920 × 1080 at 125 %, 150 % and 200 % (the last two too small for the board window at that
// scale: the program drawn smaller), 3840 × 2160 at 200 % and 5120 × 2880 at 300 %.
constexpr ScaledShot kScaledShots[] = {
    {{1920, 1080}, 125}, {{1920, 1080}, 150}, {{1920, 1080}, 200},
    {{3840, 2160}, 200}, {{5120, 2880}, 300},
};

std::string ShotName(const ScaledShot& shot) {
    return "board-" + std::to_string(shot.own.width()) + "-" + std::to_string(shot.percent) +
           ".png";
}

// The midgame on each scaled screen, each drawn by a copy of the tool started at the program's
// pixel ratio, so that the picture shows the screen's own pixels as the program draws them.
void ShootScaledScreens(const QString& self) {
    for (const ScaledShot& shot : kScaledShots) {
        const ScreenMeasure program = FittedScreen(shot.own, shot.percent / 100.0, 32);
        QProcess copy;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"),
                           QString::number(program.scale, 'g', 17));
        copy.setProcessEnvironment(environment);
        copy.setProcessChannelMode(QProcess::ForwardedChannels);
        copy.start(self, {out.path(), QStringLiteral("--screen"), QString::number(shot.own.width()),
                          QString::number(shot.own.height()), QString::number(shot.percent)});
        const bool done = copy.waitForFinished(120'000) &&
                          copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0;
        if (!done) std::printf("FAILED %s\n", ShotName(shot).c_str());
        std::printf("  %s: drawn at %.3f of the desktop's scale, %.3f pixels a logical one\n",
                    ShotName(shot).c_str(), program.fitted, program.scale);
        ok = ok && done;
    }
}

// In the copy started for `shot`, at its pixel ratio: the midgame on that screen.
void ShootScaledScreen(const ScaledShot& shot) {
    const ScreenMeasure program = FittedScreen(shot.own, shot.percent / 100.0, 32);
    SetScreen(program);
    Save(OpenMidgame().Widget(), ShotName(shot).c_str(), program.scale);
    CloseBoard();
}

// A timed game in its move's last seconds, the blinking clock shown.
void ShootLowTime() {
    ProgramState& s = State();
    const std::int32_t thinking = s.Chronometrage;
    s.Chronometrage = 15;
    FrmPlato& board = OpenBoard(GameType::Entrainement, 1);
    if (!board.Ui()->LblCrono->isVisible())
        RunUntil([&] { return board.Ui()->LblCrono->isVisible(); });
    Save(board.Widget(), "board-lowtime.png");
    CloseBoard();
    s.Chronometrage = thinking;
}

// The hint pressed in that game: its box, then the board with the mark and the definition.
void ShootHint() {
    FrmPlato& board = OpenMidgame();
    dialogShot = "hint.png";
    board.Ui()->CmdSolution->click();
    Save(board.Widget(), "board-hint.png");
    CloseBoard();
}

// The five pages of the side panel, a word looked up, the about box, the help at its top and
// at its page about the game, the networks and web pages with addresses set in the settings,
// and the tools frame.
void ShootSidePanel() {
    FrmPlato& board = OpenMidgame(3);
    Game& game = board.Partie();
    RunUntil([&] { return game.Display().PicPlus == 1; });
    const LookUpPanelControls& lookUp = board.Ui()->LookUp->Ui();
    for (int page = 5; page >= 1; --page) {
        board.CmdPlus_Click(page);
        if (page == 3) lookUp.TxtMot->setText(QStringLiteral("ZEBRE"));
        const std::string name = "panel-" + std::to_string(page) + ".png";
        Save(board.Widget(), name.c_str());
        if (page == 2) {
            lookUp.T1->setText(QStringLiteral("ZEBRE"));
            lookUp.CmdChercheDef->click();
            Save(board.Widget(), "lookup.png");
        }
    }
    board.CmdAbout_Click();
    FrmAbout& about = Windows().FrmAbout;
    if (RunUntil([&] { return about.Widget()->isVisible(); })) Save(about.Widget(), "about.png");
    about.Unload();
    board.CmdAide_Click();
    FrmAide& help = Windows().FrmAide;
    if (RunUntil([&] { return help.Widget()->isVisible(); })) Save(help.Widget(), "help.png");
    board.ImgRS_Click(4);
    QCoreApplication::processEvents();
    Save(help.Widget(), "help-about.png");
    help.Unload();
    CloseBoard();

    for (const char* key : {"AdressePage", "AdresseVideo", "AdresseValidite"})
        Settings().SaveSetting(kHiddenSettingsSection, key, "https://localhost/");
    FrmPlato& chosen = OpenBoard(GameType::Classique, 2);
    for (const int page : {5, 3}) {
        chosen.CmdPlus_Click(page);
        const std::string name = "panel-" + std::to_string(page) + "-settings.png";
        Save(chosen.Widget(), name.c_str());
    }
    CloseBoard();
    Settings().DeleteSection(kHiddenSettingsSection);

    State().Sesame = State().MotAcces = kDefaultMotAcces;
    Save(OpenBoard(GameType::Classique, 2).Widget(), "tools.png");
    CloseBoard();
    State().Sesame.clear();
}

void ShootDialogs() {
    FrmPlato& board = OpenBoard(GameType::Entrainement, 1);
    const auto secondsLeft = [] { return std::int64_t{60}; };
    dialogShot = "joker.png";
    Board().FrmJoc.Ask(board.Widget(), false, secondsLeft);
    dialogShot = "boxd.png";
    Board().FrmBoiteD.ShowMessage(board.Widget(), "L'ordinateur change 3 lettres.", false,
                                  secondsLeft);
    // The exchange dialog with two tiles marked.
    SetModalRunner([](QDialog& dialog) {
        FrmChangLet& exchange = Board().FrmChangLet;
        exchange.PicCh_Click(1);
        exchange.PicCh_Click(4);
        QCoreApplication::processEvents();
        Save(&dialog, "exchange.png");
        exchange.CmdAnnule_Click();
    });
    const std::array<RackTileInfo, 7> rack = {{{"e", 3, true},
                                               {"s", 6, true},
                                               {"?", 0, true},
                                               {"r", 5, true},
                                               {"w", 1, true},
                                               {"q", 4, true},
                                               {"l", 2, true}}};
    Board().FrmChangLet.Ask(board.Widget(), rack, false, secondsLeft);
    SetModalRunner(RunDialog);
    CloseBoard();
}

void ShootScoreSheets() {
    struct Sheet {
        const char* record;
        int type;
        const char* playerRack;
        const char* computerRack;
        const char* name;
    };
    for (const Sheet& sheet :
         {Sheet{"Camille|185|- 5|180|Ordinateur|162|- 12|150", 0, "ah?", "ZES",
                "scoresheet-classique.png"},
          Sheet{"Camille|280|- 4|276|Ordinateur|350|- 4|346", 1, "deu", "DEU",
                "scoresheet-duplicate.png"},
          Sheet{"Camille|212|0|212|-|-|-|-", 2, "", "", "scoresheet-entrainement.png"}}) {
        FrmFini& fini = Results().FrmFini;
        fini.AffichageScore(sheet.record, GameTypeOf(sheet.type), sheet.playerRack,
                            sheet.computerRack);
        fini.Widget()->show();
        Save(fini.Widget(), sheet.name);
        fini.Unload();
    }
}

// The classic table of the best scores, a dozen entries.
void ShootBestScores() {
    const char* names[] = {"Camille",       "Hélène",       "Noé",  "Marie-Ève",
                           "Jean-Baptiste", "Zoé",          "Léo",  "Anaïs",
                           "François",      "Maximilienne", "Inès", "Gaëtan"};
    const int scores[] = {412, 387, 356, 498, 301, 275, 433, 298, 365, -12, 512, 344};
    for (int i = 0; i < 12; ++i)
        Settings().SaveSetting(BestScoreSection(0), std::to_string(i + 1),
                               BestScoreRecord(std::to_string(scores[i]), names[i],
                                               {3 + i, 11, 2026, 20 + i % 4, 5 * i}));
    FrmBest& best = Results().FrmBest;
    best.OpenForViewing(nullptr);
    best.CmdTrier_Click(0);
    if (RunUntil([&] { return best.Ui()->Lstr0->count() == 12; }))
        Save(best.Widget(), "best-classique.png");
    best.Unload();
}

// The word finder on a rack with a joker, and the word lists' pages.
void ShootWordTools() {
    FrmLesMots& finder = WordTools().FrmLesMots;
    finder.ShowFor("aerts?l");
    if (RunUntil([&] {
            return finder.Loaded() &&
                   finder.Ui()->LblSol->text().endsWith(QStringLiteral("solutions."));
        }))
        Save(finder.Widget(), "wordfinder.png");
    finder.Unload();
    FrmListMots& lists = WordTools().FrmListMots;
    lists.Show({});
    if (RunUntil([&] { return lists.Widget()->isVisible(); })) {
        Save(lists.Widget(), "wordlists-dures.png");
        lists.CmdL_Click(2);
        Save(lists.Widget(), "wordlists-2.png");
    }
    lists.Unload();
}

// The loading window at the end of its load.
void ShootLoading() {
    Frm11Dem& loading = Windows().Frm11Dem;
    loading.Load();
    loading.LblCharge("100 %");
    Save(loading.Widget(), "loading.png");
    loading.Unload();
}

// The small-screen warning on screens the check refuses: 1280 × 720 and 800 × 600 at 100 %, and
// 1280 × 720 at the desktop's 150 % and 200 %, the picture in the screen's own pixels.
void ShootScreenWarning() {
    ProgramState& s = State();
    const std::int32_t tropPetit = s.EcranTropPetit, reduit = s.EcranReduit;
    FrmEcranResol& check = Windows().FrmEcranResol;
    for (const auto& [own, scale, name] :
         {std::tuple{QSize(1280, 720), 1.0, "screenwarning-1280x720.png"},
          std::tuple{QSize(800, 600), 1.0, "screenwarning-800x600.png"},
          std::tuple{QSize(1280, 720), 1.5, "screenwarning-1280x720-150.png"},
          std::tuple{QSize(1280, 720), 2.0, "screenwarning-1280x720-200.png"}}) {
        SetScreen(ScaledScreen(own, scale, 32));
        check.Load();
        check.TimReso_Timer();
        Save(check.Widget(), name, scale);
        check.Unload();
    }
    SetScreenPixels(kBoardProgramScreen);
    s.EcranTropPetit = tropPetit;
    s.EcranReduit = reduit;
}

// The three saved-game boxes, with a few games saved.
void ShootSavedGameBoxes() {
    for (const char* name : {"Partie du dimanche", "Tournoi 2", "Essai", "Revanche"}) {
        Settings().SaveSetting(kSavedGamesIndex, name, name);
        Settings().SaveSetting(std::string(kSavedGamesIndex) + "\\" + name, "01Type partie", "0");
    }
    QWidget board;
    dialogShot = "save.png";
    AskSaveName(&board, "Partie3");
    dialogShot = "open.png";
    AskGameToOpen(&board);
    dialogShot = "delete.png";
    DeleteGames(&board);
}

// Every face: the ordinary tiles and the blank, then the jokers, each in its colours.
void ShootTiles() {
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
    ok = ok && saved;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool scaled = argc == 6 && std::string_view(argv[2]) == "--screen";
    if (argc != 2 && !scaled) {
        std::fputs("Usage : windowshots DOSSIER\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    out = QDir(QString::fromLocal8Bit(argv[1]));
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
    SetModalRunner(RunDialog);

    SetUpBoardProgram();
    ProgramState& s = State();
    s.AffichMessage = "Non";
    s.Difficulte = 2;
    s.Chronometrage = 120;
    s.SetTimed(true);
    s.Equilibrage = true;

    if (scaled) {
        ShootScaledScreen({{std::atoi(argv[3]), std::atoi(argv[4])}, std::atoi(argv[5])});
        return ok ? 0 : 1;
    }
    ShootLoading();
    FrmPartie& dialog = Windows().FrmPartie;
    dialog.Load();
    if (RunUntil([&] { return dialog.Widget()->isVisible(); }))
        Save(dialog.Widget(), "newgame.png");
    dialog.Unload();

    ShootBoard(GameType::Classique, 2, "board-classique.png");
    ShootBoard(GameType::Duplicate, 1, "board-duplicate.png");
    ShootBoard(GameType::Entrainement, 1, "board-entrainement.png");
    ShootProposal();
    ShootMidgame();
    ShootSmallScreen();
    ShootScaledScreens(QCoreApplication::applicationFilePath());
    ShootLowTime();
    ShootHint();
    ShootSidePanel();
    ShootDialogs();
    ShootScoreSheets();
    ShootBestScores();
    ShootWordTools();
    ShootSavedGameBoxes();
    ShootTiles();
    ShootScreenWarning();
    return ok ? 0 : 1;
}

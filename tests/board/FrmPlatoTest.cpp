/*
 * Drives the board window through the PlatoTest fixture, which supplies a fake clock, scripted
 * message boxes, a recorded sound player and a settings store. Load only prepares the window, and
 * the opening goes on with later ticks, so tests advance the clock before checking what shows.
 * Closing is driven through Unload, whose false return means the scripted answer kept the window
 * open. The tile tests press, move and release the mouse with one fixed grip offset, as a person
 * dragging would.
 */
#include "PlatoFixture.h"
#include "board/BoardView.h"
#include "board/EmptyBoard.h"
#include "common/qt/ModalLoop.h"
#include "game/Bag.h"
#include "savedgames/SavedGameWindows.h"
#include "support/GameSetUp.h"

#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// The stored name comes from NomJoueurSaisi, while the name label shows NomJoueur; the two are
// given different values so each can be told apart.
TEST_F(PlatoTest, TheSetUpWritesTheOptionsThenStartsTheGameBeforeShowingTheWindow) {
    State().NomJoueur = "Typed";
    State().NomJoueurSaisi = "Camille";
    frm.Load();
    EXPECT_FALSE(frm.Widget()->isVisible());
    EXPECT_EQ(frm.Partie().Display().LblIndic.Caption,
              "Donnez un nom pour le\r\njoueur et choisissez un type\r\nde partie à jouer.");
    EXPECT_TRUE(Settings().GetAllSettings("Options").empty());
    // Read before the start, so the test can show that the counter rises by exactly one, and only
    // at the second 100 ms tick.
    const std::int16_t games = frm.Partie().Fields().NumeroPartie;

    time.Advance(100);
    const auto options = Settings().GetAllSettings("Options");
    ASSERT_EQ(options.size(), 11u);
    EXPECT_EQ(options[0], (std::pair<std::string, std::string>{"01NomDuJoueur", "Camille"}));
    EXPECT_EQ(options[10].first, "13LettresReste");
    EXPECT_FALSE(frm.Widget()->isVisible());
    EXPECT_EQ(frm.Partie().Fields().NumeroPartie, games);

    time.Advance(100);
    EXPECT_TRUE(frm.Widget()->isVisible());
    EXPECT_EQ(frm.Partie().Fields().NumeroPartie, games + 1);
    EXPECT_EQ(frm.Widget()->windowTitle(), "Tavelune - Partie classique contre l'ordinateur");
    EXPECT_EQ(frm.Ui()->LblNomJ->text(), "Typed");
    EXPECT_EQ(frm.LargeurCaseChevalet, 46);
    EXPECT_FALSE(BusyPointerShown());
}

// Runs game types 0, 1 and 2 in turn with PremierTour at 2. Each pass closes the window and
// unloads FrmPartie, so the next Open starts from nothing.
TEST_F(PlatoTest, EachGameTypeOpensWithTheBoardAndADrawnRack) {
    const TileFaces faces;
    for (std::int32_t type : {0, 1, 2}) {
        State().TypePartie = GameTypeOf(type);
        State().PremierTour = 2;
        Open();
        const Game& game = frm.Partie();
        const FrmPlato::Controls* ui = frm.Ui();
        int shown = 0;
        for (int i = 0; i < 7; ++i) {
            QLabel* tile = ui->PicGamer[i];
            if (tile->isHidden()) continue;
            ++shown;
            // Every shown rack tile lies on the rack strip, starting at or right of its left edge
            // and two pixels below its top.
            EXPECT_GE(tile->x(), ui->PicReglette->x()) << type;
            EXPECT_EQ(tile->y(), ui->PicReglette->y() + 2) << type;
            EXPECT_TRUE(ShowsFace(tile, faces, game.Display().PicGamer[i])) << type;
        }
        EXPECT_EQ(shown, 7) << type;
        // Sorted, every tile in the game must equal the bag built from the distribution, so the
        // draw neither loses nor repeats a tile.
        EXPECT_EQ(Sorted(game.AllTiles()), Sorted(BagFromDistribution(State().Distribution)))
            << type;
        // The board shows the computer's first word in a classic game.
        const QImage board = ui->Plateau1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The square size comes from the board's width: a width of 451, for example, gives (451 -
        // 1) / 15 = 30 pixels per square.
        const BoardPixels grid(DevicePixels(1), (ui->Plateau1->width() - 1) / 15);
        EXPECT_EQ(board != EmptyBoardPicture(grid), type == 0) << type;
        EXPECT_EQ(ui->LblPtsOrdi->text(), QString::number(game.Fields().ScoreOrdi)) << type;
        if (type == 1) {
            EXPECT_TRUE(game.Fields().PlateauDupli->SubResult());
        }
        // With NouvellePartieDemandee set, Unload closes without a question. FrmPartie, which that
        // path loads, is unloaded too.
        frm.NouvellePartieDemandee = true;
        frm.Unload();
        Windows().FrmPartie.Unload();
    }
}

// The table shows the choice. A finished game, or one with a single history line, asks only
// whether to quit. An unfinished game with two lines asks about the unsaved game when
// PartieModifiee is 1, and about abandoning when it is 0.
TEST_F(PlatoTest, ClosingAsksTheRightQuestion) {
    struct Case {
        bool terminee;
        std::int16_t lines;
        std::uint8_t modifiee;
        std::string text;
        int code;
    };
    const Case cases[] = {
        {false, 1, 1, "               Quitter le jeu ?", 4},
        {true, 5, 1, "               Quitter le jeu ?", 4},
        {false, 2, 1, "La partie n'a pas été enregistrée,\r\nvoulez-vous quitter maintenant ?",
         260},
        {false, 2, 0, "Voulez-vous abandonner la partie en cours ?   ", 260},
    };
    Open();
    for (const Case& c : cases) {
        State().PartieTerminee = c.terminee;
        GameSetUp::SetHistoryCount(frm.Partie(), c.lines);
        GameSetUp::SetModified(frm.Partie(), c.modifiee);
        messages.shown.clear();
        // Each case is answered No, so Unload returns false and the window stays open for the next
        // case.
        messages.answers = {kAnswerNo};
        EXPECT_FALSE(frm.Unload()) << c.text;
        EXPECT_TRUE(frm.Loaded());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, c.text);
        EXPECT_EQ(messages.shown[0].code, c.code);
        EXPECT_EQ(messages.shown[0].title, "Tavelune");
    }
    const QString store = Settings().FileName();
    // The Options section is read before closing so that a Yes can be shown to leave it unchanged.
    const auto before = Settings().GetAllSettings("Options");
    messages.answers = {kAnswerYes};
    ExpectEnd([&] { frm.Unload(); });
    EXPECT_EQ(Settings().GetAllSettings("Options"), before) << "nothing is written on the way out";
}

// A running game clock is set up so the end of the test can check that no timer outlives the board
// window.
TEST_F(PlatoTest, NewGameGoesBackToTheNewGameDialogWithoutAQuestion) {
    State().ChronoPartie = "yes";
    Open();
    ASSERT_TRUE(frm.Partie().TimChrono()->Active());
    frm.CmdGame_Click();
    EXPECT_TRUE(messages.shown.empty());
    // The switch happens at once: the board unloads and the new-game dialog loads, though that
    // dialog shows only on the next 100 ms tick.
    EXPECT_FALSE(frm.Loaded());
    EXPECT_TRUE(Windows().FrmPartie.Loaded());
    time.Advance(100); // the dialog shows itself
    EXPECT_TRUE(Windows().FrmPartie.Widget()->isVisible());
    EXPECT_FALSE(time.AnyActive()) << "no timer of the board outlives it";
}

// The same Game object is kept across Unload and Load. Load must zero the counters that GameSetUp
// raised while keeping NumeroPartie and OrdiAChange. The game counter rises only when the new game
// starts, 200 ms later.
TEST_F(PlatoTest, ReopeningKeepsTheGameCounterAndResetsTheRest) {
    Open();
    Game& game = frm.Partie();
    const std::int16_t games = game.Fields().NumeroPartie;
    GameSetUp::SetHistoryCount(game, 7);
    GameSetUp::SetHintsWithoutMove(game, 1);
    GameSetUp::SetBalancedDraws(game, 3);
    GameSetUp::SetModified(game, 1);
    GameSetUp::SetComputerExchanged(game, true);
    // Set to 0 so that its reset to -1 by Load can be seen.
    State().EtatMeilleurs = 0;
    frm.CmdGame_Click();
    Windows().FrmPartie.Unload();
    frm.Load();
    EXPECT_EQ(game.Fields().NumeroPartie, games);
    EXPECT_TRUE(game.Fields().OrdiAChange);
    EXPECT_EQ(game.Fields().CoupEnCours, 0);
    EXPECT_EQ(game.Fields().CompteSansSolution, 0);
    EXPECT_EQ(game.Fields().CompteEquilibrage, 0);
    EXPECT_EQ(game.Fields().PartieModifiee, 0);
    EXPECT_EQ(game.Fields().NbTirages, 0);
    EXPECT_EQ(game.Fields().DemiTour, 1);
    EXPECT_EQ(State().EtatMeilleurs, -1);
    EXPECT_FALSE(frm.NouvellePartieDemandee);
    time.Advance(200);
    EXPECT_EQ(game.Fields().NumeroPartie, games + 1);
}

// With EcranReduit at 1 the window opens at y 0 and is centred on the 1280-pixel test screen, so x
// = (1280 - clientWidth) / 2. With LettresReste at 0 only the show button is visible, and a click
// stores "1" in the settings at once.
TEST_F(PlatoTest, TheWindowOpensAtTheTopOnALowScreenAndCanHideTheLettersLeft) {
    State().EcranReduit = 1;
    State().LettresReste = 0;
    frm.Load();
    EXPECT_EQ(frm.Widget()->y(), 0);
    EXPECT_EQ(frm.Widget()->x(), (1280 - kDesignLayout.clientWidth) / 2);
    const FrmPlato::Controls* ui = frm.Ui();
    EXPECT_TRUE(ui->LblLetReste->isHidden());
    EXPECT_EQ(ui->Lbl2->text(), "Pour afficher les lettres en reste cliquez sur ->   ");
    EXPECT_FALSE(ui->Cmd1Affiche->isHidden());
    EXPECT_TRUE(ui->Cmd1Cache->isHidden());
    ui->Cmd1Affiche->click();
    EXPECT_EQ(State().LettresReste, 1);
    EXPECT_EQ(Settings().GetSetting("Options", "13LettresReste"), "1");
    EXPECT_FALSE(ui->LblLetReste->isHidden());
}

// With OuvrirPartie at 255 the window shows after 200 ms with the bare title and no dialog. The
// open box comes only on the next 100 ms tick, and the runner counts it without running it. The
// unchanged counter shows that no game was started.
TEST_F(PlatoTest, OpeningASavedGameShowsTheBareWindowFirst) {
    State().OuvrirPartie = 255;
    const std::int16_t games = frm.Partie().Fields().NumeroPartie;
    int boxes = 0;
    SetModalRunner([&](QDialog&) { ++boxes; });
    frm.Load();
    time.Advance(200);
    EXPECT_TRUE(frm.Widget()->isVisible());
    EXPECT_EQ(frm.Widget()->windowTitle(), "Tavelune");
    EXPECT_EQ(boxes, 0);
    time.Advance(100);
    SetModalRunner({});
    SavedGames().FrmBoiteModOuv.Unload();
    EXPECT_EQ(boxes, 1) << "the open box";
    EXPECT_EQ(frm.Partie().Fields().NumeroPartie, games);
}

// The first click turns sounds off and plays nothing. The second turns them on and plays only
// sound 3.
TEST_F(PlatoTest, TheSoundsButtonSwitchesTheSounds) {
    Open();
    sounds.played.clear();
    frm.Ui()->CmdSon->click();
    EXPECT_FALSE(State().SonsOK);
    EXPECT_TRUE(sounds.played.empty());
    frm.Ui()->CmdSon->click();
    EXPECT_TRUE(State().SonsOK);
    EXPECT_EQ(sounds.played, std::vector<int>{3});
}

// With PremierTour at 2 the history's first line is the computer's, and the draw counter reads
// "01".
TEST_F(PlatoTest, TheHistoryShowsTheComputersFirstMove) {
    State().PremierTour = 2;
    Open();
    const QString history = frm.Ui()->TxtHisto->toPlainText();
    EXPECT_TRUE(history.startsWith("01 Ordinateur  ")) << history.toStdString();
    EXPECT_EQ(frm.Ui()->LblTirage->text(), "01");
}

} // namespace

namespace {

// Where inside the tile the press lands; every move and release adds it, so the tile's corner ends
// where the caller asks.
constexpr QPoint kGrip(10, 12);

// Takes `tile` with the left mouse button and moves it, as a person would, to put its corner at
// `corner` (window coordinates), the button still held.
void HoldWidgetAt(QWidget* tile, QPoint corner) {
    QTest::mousePress(tile, Qt::LeftButton, {}, kGrip);
    // The local position is the target corner relative to the tile's current position, plus the
    // grip. The global position maps that same point to the screen, and holding LeftButton in the
    // buttons makes it a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(corner - tile->pos() + kGrip),
                     QPointF(tile->mapToGlobal(corner - tile->pos() + kGrip)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tile, &move);
}

// The same, then the button let go there.
void DragWidget(QWidget* tile, QPoint corner) {
    HoldWidgetAt(tile, corner);
    // Mapped from the parent after the move, because the move has already shifted the tile.
    QTest::mouseRelease(tile, Qt::LeftButton, {}, tile->mapFromParent(corner) + kGrip);
}

// A drop 12 and 9 pixels inside square 7 snaps the tile to that square's corner, turns it blue,
// shows "pts", enables CmdRanger and plays sound 1. CmdRanger then returns the tile to rack place
// 0 and clears the points.
TEST_F(PlatoTest, TilesAreDraggedWithTheMouseOntoTheBoardAndBack) {
    State().TypePartie = GameType::Entrainement;
    Open();
    const Game& game = frm.Partie();
    const FrmPlato::Controls* ui = frm.Ui();
    QLabel* tile = ui->PicGamer[0];
    const TileGeometry& geometry = game.Geometry();
    DragWidget(tile, {geometry.SquareLeft(7) + 12, geometry.SquareTop(7) + 9});
    EXPECT_EQ(tile->pos(), QPoint(geometry.SquareLeft(7), geometry.SquareTop(7)));
    EXPECT_EQ(game.Display().PicGamer[0].Colour, TileColour::Bleu);
    EXPECT_EQ(ui->LblPtsBis->text(), "pts");
    EXPECT_TRUE(ui->CmdRanger->isEnabledTo(frm.Widget()));
    EXPECT_EQ(sounds.played.back(), 1);

    ui->CmdRanger->click();
    EXPECT_EQ(tile->pos(), QPoint(geometry.PlaceLeft(0), geometry.PlaceTop()));
    EXPECT_EQ(ui->LblPtsBis->text(), "");
}

// Three drop points outside the window are tried: left, below, and below-left. While held, the
// picture is kept inside the window. Once released, it returns to rack place 0, black, and nothing
// counts as laid.
TEST_F(PlatoTest, ATileLetGoOutsideTheWindowGoesBackToTheRack) {
    State().TypePartie = GameType::Entrainement;
    Open();
    const FrmPlato::Controls* ui = frm.Ui();
    const TileGeometry& geometry = frm.Partie().Geometry();
    const QRect window = frm.Widget()->rect();
    QLabel* tile = ui->PicGamer[0];
    const QPoint onRack(geometry.PlaceLeft(0), geometry.PlaceTop());
    for (const QPoint corner :
         {QPoint(-80, geometry.SquareTop(7)), QPoint(geometry.SquareLeft(7), window.height() + 30),
          QPoint(-80, window.height() + 30)}) {
        SCOPED_TRACE(corner.x() < 0 ? (corner.y() > window.height() ? "below left" : "left")
                                    : "below");
        HoldWidgetAt(tile, corner);
        EXPECT_TRUE(window.contains(tile->geometry())) << "the picture stays in the window";
        QTest::mouseRelease(tile, Qt::LeftButton, {}, tile->mapFromParent(corner) + kGrip);
        EXPECT_EQ(tile->pos(), onRack);
        EXPECT_EQ(frm.Partie().Display().PicGamer[0].Colour, TileColour::Noir);
        EXPECT_FALSE(ui->CmdRanger->isEnabled()) << "nothing laid";
    }
}

// The tile is held when the 30-second move clock runs out. The whileOpen hook records the tile's
// position as the timeout box opens, which proves the tile was sent back before the box.
TEST_F(PlatoTest, ATileHeldThroughTheRunOutGoesBackAndTheNextTurnPlaysAsUsual) {
    State().ChronoPartie = "yes";
    State().Chronometrage = 30;
    State().PremierTour = 1;
    // The board's message box (the computer's pass or exchange) closes at once.
    SetModalRunner([](QDialog&) { Board().FrmBoiteD.CmdQ_Click(); });
    Open();
    const FrmPlato::Controls* ui = frm.Ui();
    const TileGeometry& geometry = frm.Partie().Geometry();
    QLabel* tile = ui->PicGamer[2];
    const QPoint onRack = tile->pos();
    const QPoint square(geometry.SquareLeft(7) + 12, geometry.SquareTop(7) + 9);
    HoldWidgetAt(tile, square);
    EXPECT_NE(tile->pos(), onRack);
    QPoint duringBox;
    messages.whileOpen = [&](const ScriptedMessages::Box&) { duringBox = tile->pos(); };
    // Advancing 30 000 ms runs the whole move time, so the timeout fires while the mouse is still
    // down.
    time.Advance(30'000);
    messages.whileOpen = nullptr;
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(duringBox, onRack) << "back on the rack before the box shows";
    // The box took the release; one that comes late changes nothing.
    QTest::mouseRelease(tile, Qt::LeftButton, {}, kGrip);
    EXPECT_EQ(tile->pos(), onRack);
    // After the pass and the computer's word, the hint button is enabled again, showing that the
    // player's next turn has begun.
    time.Advance(1'000); // the pass, then the computer's word
    EXPECT_EQ(tile->pos(), onRack);
    EXPECT_TRUE(ui->CmdSolution->isEnabledTo(frm.Widget()));
    // The first press of the next turn takes the tile.
    DragWidget(tile, square);
    EXPECT_EQ(frm.Partie().Display().PicGamer[2].Colour, TileColour::Bleu);
    EXPECT_TRUE(geometry.OnBoardSide(tile->x()));
    // The default runner is restored for the fixture's later dialogs.
    SetModalRunner({});
}

// The dialogs that close when the move's time is up watch the clock's seconds: what its label
// reads closes nothing and keeps nothing open.
TEST_F(PlatoTest, TheDialogsThatCloseAtTheTimeOutWatchTheClocksSecondsNotItsText) {
    State().TypePartie = GameType::Entrainement;
    State().ChronoPartie = "yes";
    State().Chronometrage = 600;
    Open();
    Game& game = frm.Partie();
    const struct {
        const char* name;
        FormWindow& dialog;
        QPushButton* button;
    } dialogs[] = {
        {"exchange", Board().FrmChangLet, frm.Ui()->CmdChange},
        {"hint", Board().FrmBoiteD, frm.Ui()->CmdSolution},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        bool openAtText = false;
        bool openAtZero = true;
        SetModalRunner([&](QDialog&) {
            // Held still: only the test sets what the clock shows.
            game.TimChrono()->Stop();
            // Thirty seconds are left while the label reads 00:00. A dialog that closed here would
            // be following the text.
            GameSetUp::SetCrono(game, 30, "00:00");
            time.Advance(2'000);
            openAtText = d.dialog.Loaded();
            // Zero seconds are left behind a label of 00:30. The dialog must be gone after the
            // next two seconds.
            GameSetUp::SetCrono(game, 0, "00:30");
            time.Advance(2'000);
            openAtZero = d.dialog.Loaded();
        });
        ASSERT_TRUE(d.button->isEnabled());
        d.button->click();
        SetModalRunner({});
        EXPECT_TRUE(openAtText);
        EXPECT_FALSE(openAtZero);
        d.dialog.Unload();
    }
}

// The hook marks the game modified while the abandon question is open. After the Yes, the close
// asks again with the unsaved-game question, and the No to that keeps the window open.
TEST_F(PlatoTest, TheCloseQuestionIsAskedAgainWhenTheGameChangedWhileItWasOpen) {
    Open();
    Game& game = frm.Partie();
    GameSetUp::SetHistoryCount(game, 2);
    GameSetUp::SetModified(game, 0);
    messages.answers = {kAnswerYes, kAnswerNo};
    messages.whileOpen = [&](const ScriptedMessages::Box&) { GameSetUp::SetModified(game, 1); };
    EXPECT_FALSE(frm.Unload());
    messages.whileOpen = nullptr;
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, "Voulez-vous abandonner la partie en cours ?   ");
    EXPECT_EQ(messages.shown[1].text,
              "La partie n'a pas été enregistrée,\r\nvoulez-vous quitter maintenant ?");
    EXPECT_TRUE(frm.Loaded());
}

} // namespace

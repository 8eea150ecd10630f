/*
 * Tests the screen-size check run at startup. Load starts its TimReso timer, and the tests call
 * TimReso_Timer themselves to run the decision at once instead of waiting. A screen of at least
 * 1024 × 768 moves straight on to the new-game dialog FrmPartie. A smaller one keeps the check
 * loaded as a warning and sets EcranTropPetit in the shared state. The tests cover the warning's
 * texts, its wording of sizes at any desktop scale, its size and place within the screen's free
 * area, and how its buttons end the program or continue. Ending goes through the fixture's
 * ExpectRealEnd and ExpectEnd, with endCalls counting the ends.
 */
#include "ScaledScreen.h"
#include "StartupFixture.h"
#include "common/Scheduler.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class FrmEcranResolTest : public StartupTest {
protected:
    // Loads the check on a screen of `size` and runs its decision.
    void Check(QSize size) {
        // The screen size is set before Load, so that Load and the timer both see it.
        SetScreenPixels(size);
        check.Load();
        // The check must have started its timer on Load; firing the handler directly then stands
        // for the timer's tick.
        EXPECT_TRUE(check.Ui()->TimReso->Active());
        check.TimReso_Timer();
    }
    // Shows the warning of a 1023 × 768 screen.
    QWidget* Warning() {
        // 1023 wide is one pixel under the width needed, which is enough to make the check warn.
        Check({1023, 768});
        return check.Widget();
    }

    FrmEcranResol& check = Windows().FrmEcranResol;
};

TEST_F(FrmEcranResolTest, ScreensFrom1024By768PassStraightToTheNewGameDialog) {
    const struct {
        QSize screen;
        bool warning;
        int tropPetit;
        int reduit;
    } cases[] = {
        {{1024, 768}, false, 0, 1},  {{1280, 800}, false, 0, 1}, {{1280, 801}, false, 0, 0},
        {{1280, 1024}, false, 0, 0}, {{1023, 768}, true, 1, 1},  {{1280, 767}, true, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width()) + "x" + std::to_string(c.screen.height()));
        // Both flags are reset on each case, so a flag set by an earlier screen cannot make a
        // later case pass.
        State().EcranTropPetit = 0;
        State().EcranReduit = 0;
        Check(c.screen);
        EXPECT_EQ(check.Loaded(), c.warning);
        EXPECT_EQ(check.Loaded() && check.Widget()->isVisible(), c.warning);
        EXPECT_EQ(Windows().FrmPartie.Loaded(), !c.warning);
        EXPECT_EQ(State().EcranTropPetit, c.tropPetit);
        EXPECT_EQ(State().EcranReduit, c.reduit);
        // Both windows are unloaded after each case, so the next one starts from nothing loaded.
        check.Unload();
        Windows().FrmPartie.Unload();
    }
}

TEST_F(FrmEcranResolTest, TheWarningShowsTheTitleVersionAndAdvice) {
    QWidget* window = Warning();
    const FrmEcranResol::Controls* ui = check.Ui();
    EXPECT_EQ(window->windowTitle(), "Tavelune");
    EXPECT_EQ(ui->LblVer->text(), "Version 1.52");
    // The advice has exactly eight line breaks, starts with the settings sentence and ends with
    // two blank lines after the orientation step.
    const QString advice = ui->Txt1->toPlainText();
    EXPECT_EQ(advice.count('\n'), 8);
    EXPECT_TRUE(advice.endsWith(QStringLiteral("sur \"Paysage\".\n\n")));
    EXPECT_TRUE(advice.startsWith(QStringLiteral("Il y a un réglage")));
    // The advice is this desktop's: its display settings, the resolution and the scale.
    EXPECT_FALSE(advice.contains(QStringLiteral("Windows")));
    for (const char* words :
         {"paramètres du bureau", "\"Résolution\"", "au moins 1024x768 pixels", "\"Échelle\""})
        EXPECT_TRUE(advice.contains(QString::fromUtf8(words))) << words;
    // What the screen lacks is said above the advice; no button of another system is named.
    const QStringList labels = [&] {
        // Gathers the text of every label in the warning, so the checks below do not depend on
        // which label holds which line.
        QStringList texts;
        for (const QLabel* label : window->findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }();
    EXPECT_TRUE(labels.contains(QStringLiteral("Attention !")));
    EXPECT_TRUE(labels.contains(QStringLiteral("Le programme a détecté un problème d'affichage.")));
    EXPECT_FALSE(labels.join(' ').contains(QStringLiteral("Propriétés d'affichage")));
    EXPECT_EQ(ui->CmdContinuer->text(), "Continuer et ignorer le problème d'affichage");
    EXPECT_EQ(ui->CmdQuitter->text(), "Quitter");
}

// The warning says what the screen has and what the game needs, in the screen's own pixels
// whatever the desktop's scale, each size on one line.
TEST_F(FrmEcranResolTest, TheWarningNamesTheScreensSizeAndTheSizeNeeded) {
    // Each case gives the screen's logical size, its free area and, where given, its scale; the
    // text must show logical size times scale. 640 × 360 at 2 gives 1280 × 720, and 853 × 480 at
    // 1.5 gives 1279.5 × 720, which is shown as 1280. 1366 × 768 at 0.5 gives 683 × 384. The 800 ×
    // 600 screen with a free area starting 32 down still reports its full size.
    const struct {
        ScreenMeasure screen;
        const char* own;
    } cases[] = {
        {{{1280, 720}, {0, 0, 1280, 720}}, "1280 × 720"},
        {{{1023, 768}, {0, 0, 1023, 768}}, "1023 × 768"},
        {{{800, 600}, {0, 32, 800, 568}}, "800 × 600"},
        {{{640, 360}, {0, 0, 640, 360}, 2}, "1280 × 720"},
        {{{853, 480}, {0, 0, 853, 480}, 1.5}, "1280 × 720"},
        {{{1366, 768}, {0, 0, 1366, 768}, 0.5}, "683 × 384"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.own);
        SetScreen(c.screen);
        check.Load();
        check.TimReso_Timer();
        ASSERT_TRUE(check.Widget()->isVisible());
        QString shown = check.Ui()->LblMesure->text();
        // The four non-breaking spaces are the ones on each side of the two × signs, which keep
        // each size on one line; they are made plain before comparing the whole sentence.
        EXPECT_EQ(shown.count(QChar::Nbsp), 4);
        shown.replace(QChar::Nbsp, ' ');
        EXPECT_EQ(shown, QStringLiteral("Votre écran affiche %1 pixels ; le plateau de jeu en "
                                        "demande au moins 1024 × 768.")
                             .arg(QString::fromUtf8(c.own)));
        check.Unload();
    }
}

TEST_F(FrmEcranResolTest, TheWarningStaysOnTheScreenWhenTheScreenIsLow) {
    Check({800, 500});
    // (7500 - 6960) / 3 - 500 twips would put the caption bar above the screen; the window, its
    // advice lower by the room its frame needs, fits only at the top.
    EXPECT_EQ(check.Widget()->pos(), QPoint(40, 0));
    EXPECT_EQ(check.Widget()->size(), QSize(720, 464));
}

// The warning keeps its size where it fits; on a screen with less room, at any desktop scale,
// it lies inside the screen's free area, frame included, its buttons on the screen.
TEST_F(FrmEcranResolTest, TheWarningFitsTheScreensFreeArea) {
    // Where the screen's free area has room the window keeps 720 × 480. At 1.25 and 1.5 it loses
    // height, and at 2 it shrinks on both sides.
    const struct {
        QSize own;
        qreal scale;
        QSize window;
    } cases[] = {
        {{1280, 720}, 1, {720, 480}},    {{800, 600}, 1, {720, 480}},
        {{1024, 600}, 1.25, {720, 412}}, {{1280, 720}, 1.5, {720, 412}},
        {{1280, 720}, 2, {628, 292}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.own.width()) + "x" + std::to_string(c.own.height()) + " at " +
                     std::to_string(c.scale));
        const ScreenMeasure screen = ScaledScreen(c.own, c.scale, 32);
        SetScreen(screen);
        check.Load();
        check.TimReso_Timer();
        const QWidget* window = check.Widget();
        EXPECT_EQ(window->size(), c.window);
        // The window's place plus its size and its frame, as WindowFrame gives it for that screen,
        // must lie wholly inside the free area.
        EXPECT_TRUE(
            screen.available.contains(QRect(window->pos(), window->size() + WindowFrame(screen))));
        const QPushButton* quit = check.Ui()->CmdQuitter;
        // The Quitter button, mapped into window coordinates, must lie inside the window, so
        // shrinking never pushes it off the window.
        EXPECT_TRUE(window->rect().contains(QRect(quit->mapTo(window, QPoint()), quit->size())));
        check.Unload();
    }
}

// Continuing keeps EcranTropPetit at 1 for what follows, swaps the warning for the new-game dialog
// and leaves endCalls at zero.
TEST_F(FrmEcranResolTest, ContinueOpensTheNewGameDialogWithTheScreenTooSmall) {
    Warning();
    check.Ui()->CmdContinuer->click();
    EXPECT_FALSE(check.Loaded());
    EXPECT_TRUE(Windows().FrmPartie.Loaded());
    EXPECT_EQ(State().EcranTropPetit, 1);
    EXPECT_EQ(endCalls, 0);
}

TEST_F(FrmEcranResolTest, QuitEnterEscapeAndCloseEachEndTheProgram) {
    QWidget* window = Warning();
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Quitter", [&] { check.Ui()->CmdQuitter->click(); }},
        {"Enter", [&] { QTest::keyClick(window, Qt::Key_Return); }},
        {"Space on Foc", [&] { QTest::keyClick(check.Ui()->Foc, Qt::Key_Space); }},
        {"Escape", [&] { QTest::keyClick(window, Qt::Key_Escape); }},
        {"close", [&] { window->close(); }},
    };
    // Each way ends the program through the fixture's real path. The two handlers are then called
    // directly, and FrmPartie must never have been loaded by any of them.
    for (const auto& [name, act] : ways) {
        SCOPED_TRACE(name);
        ExpectRealEnd(act);
    }
    ExpectEnd([&] { check.CmdQuitter_Click(); });
    ExpectEnd([&] { check.Foc_Click(); });
    EXPECT_FALSE(Windows().FrmPartie.Loaded());
}

TEST_F(FrmEcranResolTest, TheFocusButtonComesFirstAndIsTheDefault) {
    // The window must be active before focus can be read.
    QWidget* window = Warning();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(window->focusWidget(), check.Ui()->Foc);
    EXPECT_TRUE(check.Ui()->Foc->isDefault());
    // Foc holds the focus and is the default button, yet lies outside the window's rectangle, so
    // it is never seen. Enter, or Space on it, still quits, as the previous test shows.
    EXPECT_FALSE(window->rect().intersects(check.Ui()->Foc->geometry()));
}

} // namespace

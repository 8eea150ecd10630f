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
        SetScreenPixels(size);
        check.Load();
        EXPECT_TRUE(check.Ui()->TimReso->Active());
        check.TimReso_Timer();
    }
    // Shows the warning of a 1023 × 768 screen.
    QWidget* Warning() {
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
        State().EcranTropPetit = 0;
        State().EcranReduit = 0;
        Check(c.screen);
        EXPECT_EQ(check.Loaded(), c.warning);
        EXPECT_EQ(check.Loaded() && check.Widget()->isVisible(), c.warning);
        EXPECT_EQ(Windows().FrmPartie.Loaded(), !c.warning);
        EXPECT_EQ(State().EcranTropPetit, c.tropPetit);
        EXPECT_EQ(State().EcranReduit, c.reduit);
        check.Unload();
        Windows().FrmPartie.Unload();
    }
}

TEST_F(FrmEcranResolTest, TheWarningShowsTheTitleVersionAndAdvice) {
    QWidget* window = Warning();
    const FrmEcranResol::Controls* ui = check.Ui();
    EXPECT_EQ(window->windowTitle(), "Tavelune");
    EXPECT_EQ(ui->LblVer->text(), "Version 1.52");
    const QString advice = ui->Txt1->toPlainText();
    EXPECT_EQ(advice.count('\n'), 8);
    EXPECT_TRUE(advice.endsWith(QStringLiteral("sur \"Paysage\".\n\n")));
    EXPECT_TRUE(advice.startsWith(QStringLiteral("Il y a un réglage")));
    // The advice is this desktop's: its display settings, the resolution and the scale.
    EXPECT_FALSE(advice.contains(QStringLiteral("Windows")));
    for (const char* words :
         {"paramètres du bureau", "\"Résolution\"", "au moins 1024x768 pixels", "\"Échelle\""})
        EXPECT_TRUE(advice.contains(QString::fromUtf8(words))) << words;
    EXPECT_EQ(ui->CmdContinuer->text(), "Continuer et ignorer le problème d'affichage");
    EXPECT_EQ(ui->CmdQuitter->text(), "Quitter");
}

TEST_F(FrmEcranResolTest, TheWarningStaysOnTheScreenWhenTheScreenIsLow) {
    Check({800, 500});
    // (7500 - 7200) / 3 - 500 twips would put the caption bar above the screen.
    EXPECT_EQ(check.Widget()->pos(), QPoint(40, 8));
}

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
    for (const auto& [name, act] : ways) {
        SCOPED_TRACE(name);
        ExpectRealEnd(act);
    }
    ExpectEnd([&] { check.CmdQuitter_Click(); });
    ExpectEnd([&] { check.Foc_Click(); });
    EXPECT_FALSE(Windows().FrmPartie.Loaded());
}

TEST_F(FrmEcranResolTest, TheFocusButtonComesFirstAndIsTheDefault) {
    QWidget* window = Warning();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(window->focusWidget(), check.Ui()->Foc);
    EXPECT_TRUE(check.Ui()->Foc->isDefault());
    EXPECT_FALSE(window->rect().intersects(check.Ui()->Foc->geometry()));
}

} // namespace

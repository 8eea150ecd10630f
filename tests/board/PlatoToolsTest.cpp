/*
 * Tests the tools frame FraTools of FrmPlato, which appears only when State().Sesame matches the
 * access word. It covers when the frame is shown, folding and dragging it, the bag and joker
 * choices, the tile count check and the test score. OpenInToolsMode copies MotAcces into Sesame
 * before Open(), as the new-game dialog does. Several tests close the window through
 * CmdGame_Click, unload FrmPartie and call Open() again, to check what carries over to the next
 * window.
 */
#include "PlatoFixture.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class ToolsTest : public PlatoTest {
protected:
    // The tools mode, as the new-game dialog leaves it when the access word was typed.
    void OpenInToolsMode() {
        State().Sesame = State().MotAcces;
        Open();
    }
    QGroupBox* Frame() const { return frm.Ui()->FraTools; }
};

TEST_F(ToolsTest, TheFrameShowsOnlyInTheToolsMode) {
    struct Case {
        const char* stored; // the access word setting, nullptr when absent
        const char* typed;  // the player name typed, upper-cased
        bool shown;
    };
    // With no stored access word, the name "QXAJ" shows the frame. A stored word takes its place,
    // and an empty stored word with an empty name keeps the frame hidden.
    const Case cases[] = {{nullptr, "QXAJ", true},
                          {nullptr, "CAMILLE", false},
                          {"ZORRO", "ZORRO", true},
                          {"ZORRO", "QXAJ", false},
                          {"", "", false}};
    for (const Case& c : cases) {
        Settings().DeleteSection(kHiddenSettingsSection);
        if (c.stored) Settings().SaveSetting(kHiddenSettingsSection, "MotAcces", c.stored);
        // The hidden settings are re-read after the section is rewritten, so State().MotAcces
        // follows each case before Open() compares it with Sesame.
        ReadHiddenSettings(Settings());
        State().Sesame = c.typed;
        Open();
        EXPECT_EQ(!Frame()->isHidden(), c.shown) << (c.stored ? c.stored : "-") << " " << c.typed;
        // A new game closes this window, so the next case opens a fresh one.
        frm.CmdGame_Click();
        Windows().FrmPartie.Unload();
    }
}

TEST_F(ToolsTest, TheFrameFoldsAndUnfoldsFromItsActualState) {
    OpenInToolsMode();
    EXPECT_EQ(Frame()->geometry(), QRect(16, 16, 249, 165));
    EXPECT_EQ(Frame()->title(), "              Outils (cliquez pour déplacer)                 ");
    // Folding shrinks the frame to 24 by 15 at the window's corner and sets OutilsOuverts.
    frm.Ui()->CmdCacher->click();
    EXPECT_EQ(Frame()->geometry(), QRect(0, 0, 24, 15));
    EXPECT_TRUE(frm.OutilsOuverts);
    // Closed folded, the frame comes back unfolded: the first press folds it.
    frm.CmdGame_Click();
    Windows().FrmPartie.Unload();
    Open();
    EXPECT_EQ(Frame()->geometry(), QRect(16, 16, 249, 165));
    // After reopening, the first press folds the frame, so the toggle goes by the frame's actual
    // size and not by a flag left from the previous window.
    frm.CmdCacher_Click();
    EXPECT_EQ(Frame()->geometry(), QRect(0, 0, 24, 15));
    frm.CmdCacher_Click();
    EXPECT_EQ(Frame()->geometry(), QRect(16, 16, 249, 165));
    EXPECT_FALSE(frm.OutilsOuverts);
}

TEST_F(ToolsTest, TheFrameIsDraggedWithinTheWindow) {
    OpenInToolsMode();
    // Pressing at (100, 5) in the frame and moving to (140, 45) shifts it by (40, 40), from (16,
    // 16) to (56, 56).
    QTest::mousePress(Frame(), Qt::LeftButton, {}, QPoint(100, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(140, 45), Frame()->mapToGlobal(QPointF(140, 45)),
                     Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(Frame(), &move);
    EXPECT_EQ(Frame()->pos(), QPoint(56, 56));
    // A move far past the top-left corner is clamped, so the frame stops at (0, 0).
    QMouseEvent far(QEvent::MouseMove, QPointF(-500, -500),
                    Frame()->mapToGlobal(QPointF(-500, -500)), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(Frame(), &far);
    EXPECT_EQ(Frame()->pos(), QPoint(0, 0)) << "it stays in the window";
}

TEST_F(ToolsTest, TheChosenBagIsSelectedAgainInTheNextWindow) {
    OpenInToolsMode();
    const FrmPlato::Controls* ui = frm.Ui();
    EXPECT_TRUE(ui->OptPioche[0]->isChecked());
    EXPECT_TRUE(ui->OptJok[0]->isChecked());
    ui->OptPioche[1]->click();
    ui->OptJok[2]->click();
    // The second bag button stores ChoixPioche 1, and the third joker button stores ChoixJokers 3.
    EXPECT_EQ(State().ChoixPioche, 1);
    EXPECT_EQ(State().ChoixJokers, 3);
    frm.CmdGame_Click();
    Windows().FrmPartie.Unload();
    Open();
    EXPECT_TRUE(frm.Ui()->OptPioche[1]->isChecked());
    EXPECT_TRUE(frm.Ui()->OptJok[2]->isChecked());
    // With two racks of 7 dealt, a bag of 4 left means the short bag held 18 tiles.
    EXPECT_EQ(frm.Partie().Fields().Pioche.size() + 14, 18u) << "the short bag was played";
}

TEST_F(ToolsTest, TheTileCheckCountsEveryTileAndCopiesThem) {
    State().TypePartie = GameType::Classique;
    // The player plays first, so the board is empty when the check runs.
    State().PremierTour = 1; // the player first: nothing on the board yet
    OpenInToolsMode();
    const Game& game = frm.Partie();
    ASSERT_EQ(game.Fields().Pioche.size(), 88u);
    frm.Ui()->CmdControle->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string& text = messages.shown[0].text;
    EXPECT_EQ(messages.shown[0].code, 0);
    // The report lists the board at 0 tiles, each rack at 7 and the bag at 88, each line ending in
    // "\r\n". The total of 102 is 0 + 7 + 7 + 88.
    EXPECT_NE(text.find("Grille: -0\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("-7\r\nLet UC: " + game.Fields().JetonsOrdi +
                        "-7\r\nReste: " + game.Fields().Pioche + "-88\r\nTOTAL: 102\r\n"),
              std::string::npos)
        << text;
    // The clipboard ends with the computer's letters followed by the bag's letters, the same
    // strings the report shows.
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(
        copied.endsWith(QString::fromStdString(game.Fields().JetonsOrdi + game.Fields().Pioche)));
    EXPECT_EQ(frm.Ui()->LblLettresUC->text().toStdString(), game.Fields().JetonsOrdi);
}

TEST_F(ToolsTest, TheTestScoreIsOfferedToTheBestScores) {
    OpenInToolsMode();
    // Command1 gives the player a score between 200 and 500, shows it in LblPtsJoueur and starts
    // TimScore, which offers the score to the best scores.
    frm.Ui()->Command1->click();
    const Game& game = frm.Partie();
    EXPECT_GE(game.Fields().ScoreJoueur, 200);
    EXPECT_LE(game.Fields().ScoreJoueur, 500);
    EXPECT_EQ(frm.Ui()->LblPtsJoueur->text(), QString::number(game.Fields().ScoreJoueur));
    EXPECT_TRUE(game.TimScore()->Active());
}

} // namespace

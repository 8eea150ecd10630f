// One box at a time over the board window: the close question and the end of a game's score
// sheet, best-score question and best-scores window never stand over one another.
#include "PlatoFixture.h"
#include "common/qt/ModalLoop.h"
#include "common/qt/SettingsStore.h"
#include "common/qt/WindowEnabled.h"
#include "game/BestScores.h"
#include "results/ResultsWindows.h"
#include "support/GameSetUp.h"

#include <QCloseEvent>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/qtestspontaneevent.h>

namespace {

constexpr const char* kQuitQuestion = "               Quitter le jeu ?";

// The board window whose score sheet is closed at once with "Fermer", as the player would, and
// whose board message boxes are closed too.
class PlatoBoxesTest : public PlatoTest {
protected:
    void SetUp() override {
        PlatoTest::SetUp();
        SetModalRunner([this](QDialog& dialog) {
            if (&dialog == Results().FrmFini.Widget()) {
                ++sheets;
                Results().FrmFini.Ui()->CmdQuit->click();
            } else if (&dialog == Board().FrmBoiteD.Widget()) {
                Board().FrmBoiteD.CmdQ_Click();
            }
        });
    }
    void TearDown() override {
        SetModalRunner({});
        Results().FrmBest.Unload();
        PlatoTest::TearDown();
    }

    // A training game of 40 points ended on the player's pass: its sheet comes a second later.
    void EndTrainingGame() {
        State().TypePartie = GameType::Entrainement;
        Open();
        GameSetUp::SetPlayerScore(frm.Partie(), 40);
        messages.answers = {kAnswerYes};
        frm.Ui()->CmdSauterTr->click();
        ASSERT_TRUE(State().PartieTerminee);
        messages.shown.clear();
    }

    // The window system asks the board window to close, as its close button does (sendEvent
    // would make the event the program's own).
    void CloseByTheWindowSystem() {
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        QCoreApplication::instance()->notify(frm.Widget(), &close);
    }

    int sheets = 0;
};

TEST_F(PlatoBoxesTest, TheCloseQuestionAndTheEndOfAGameOpenOneBoxAtATime) {
    for (const bool sheetShown : {false, true}) {
        SCOPED_TRACE(sheetShown ? "closed in the half second after the sheet"
                                : "closed in the second before the sheet");
        sheets = 0;
        Settings().DeleteSection(BestScoreSection(BestScoreTableOf(GameType::Entrainement)));
        EndTrainingGame();
        if (sheetShown) {
            time.Advance(1'000);
            ASSERT_EQ(sheets, 1);
        }
        // The player closes the board window at once, and thinks it over while the sheet's
        // timer and the best-score check fall due.
        std::size_t boxesInside = 0;
        int sheetsInside = 0;
        bool bestScoresInside = true;
        messages.whileOpen = [&](const ScriptedMessages::Box& box) {
            if (box.text != kQuitQuestion) return;
            time.Advance(3'000);
            boxesInside = messages.shown.size();
            sheetsInside = sheets;
            bestScoresInside = Results().FrmBest.Loaded();
        };
        messages.answers = {kAnswerNo, kAnswerNo};
        EXPECT_FALSE(frm.Unload());
        messages.whileOpen = nullptr;
        EXPECT_EQ(boxesInside, 1u) << "no box over the close question";
        EXPECT_EQ(sheetsInside, sheetShown ? 1 : 0) << "no sheet over the close question";
        EXPECT_FALSE(bestScoresInside);

        // "No": the end of the game goes on, one box after the other.
        messages.answers = {kAnswerYes};
        time.Advance(1'500);
        EXPECT_EQ(sheets, 1);
        ASSERT_EQ(messages.shown.size(), 2u);
        EXPECT_EQ(messages.shown[1].text.rfind("Camille, vous avez réalisé un score de 40", 0), 0u);
        FrmBest& best = Results().FrmBest;
        ASSERT_TRUE(best.Loaded());
        time.Advance(1'000); // the table is read and shown
        EXPECT_TRUE(best.Ui()->Lstr2->isVisible());
        EXPECT_EQ(best.Ui()->Lstr2->count(), 1);

        // While the best scores are open the board window is not closed, and the game's boxes
        // wait.
        EXPECT_TRUE(frm.Partie().ActionRunning());
        CloseByTheWindowSystem();
        EXPECT_TRUE(frm.Loaded());
        EXPECT_EQ(messages.shown.size(), 2u) << "no close question over the best scores";

        // The best scores close with their own button; then the window closes as usual.
        best.Ui()->CmdFerme->click();
        EXPECT_FALSE(best.Loaded());
        EXPECT_TRUE(WindowEnabled(frm.Widget()));
        EXPECT_FALSE(frm.Partie().ActionRunning());
        messages.answers = {kAnswerNo};
        CloseByTheWindowSystem();
        ASSERT_EQ(messages.shown.size(), 3u);
        EXPECT_EQ(messages.shown[2].text, kQuitQuestion);

        frm.NouvellePartieDemandee = true;
        frm.Unload();
        Windows().FrmPartie.Unload();
        messages.shown.clear();
    }
}

} // namespace

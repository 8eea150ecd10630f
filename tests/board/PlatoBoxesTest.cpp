// One box at a time over the board window: the close question, the end of a game's score
// sheet, best-score question and best-scores window, the notice of an address that no program
// opens and the notice of a settings file damaged by hand never stand over one another.
#include "PlatoFixture.h"
#include "common/qt/HiddenSettings.h"
#include "common/qt/ModalLoop.h"
#include "common/qt/UnopenedNotice.h"
#include "common/qt/WindowEnabled.h"
#include "game/BestScores.h"
#include "results/ResultsWindows.h"
#include "savedgames/SavedGameWindows.h"
#include "settings/SettingsStore.h"
#include "startup/FrmAbout.h"
#include "startup/FrmAide.h"
#include "startup/HelpDocument.h"
#include "startup/OptionsCodec.h"
#include "support/GameSetUp.h"
#include "support/qt/FileBytes.h"
#include "support/qt/UnopenedNoticeText.h"
#include "wordtools/LookUpPanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace {

constexpr const char* kQuitQuestion = "               Quitter le jeu ?";
constexpr const char* kAbandonQuestion = "Voulez-vous abandonner la partie en cours ?   ";
constexpr const char* kSite = "http://localhost:8080/tavelune";

// The board window whose score sheet is closed at once with "Fermer", as the player would, and
// whose board message boxes are closed too; the save box saves as `saveName`, the delete box
// deletes `toDelete`, the open box opens `toOpen` or is cancelled. While `thinking`, the player
// takes two seconds over each dialog.
class PlatoBoxesTest : public PlatoTest {
protected:
    void SetUp() override {
        PlatoTest::SetUp();
        SetModalRunner([this](QDialog& dialog) {
            ++dialogsOpen;
            ++dialogsRun;
            Think();
            SavedGameWindows& w = SavedGames();
            if (&dialog == Results().FrmFini.Widget()) {
                ++sheets;
                Results().FrmFini.Ui()->CmdQuit->click();
            } else if (&dialog == Board().FrmBoiteD.Widget()) {
                Board().FrmBoiteD.CmdQ_Click();
            } else if (&dialog == w.FrmBoiteModEnreg.Widget()) {
                w.FrmBoiteModEnreg.Ui()->T1->setText(QString::fromStdString(saveName));
                w.FrmBoiteModEnreg.Ui()->CmdEnreg->click();
            } else if (&dialog == w.FrmBoiteModSup.Widget()) {
                const auto& ui = *w.FrmBoiteModSup.Ui();
                if (SelectListed(ui.List1, toDelete)) {
                    messages.answers.push_back(kAnswerYes);
                    ui.CmdSup->click();
                }
                Think();
                ui.CmdAnnule->click();
            } else if (&dialog == w.FrmBoiteModOuv.Widget()) {
                const auto& ui = *w.FrmBoiteModOuv.Ui();
                if (SelectListed(ui.List1, toOpen))
                    ui.CmdOuv->click();
                else
                    ui.CmdAnnule->click();
            }
            --dialogsOpen;
        });
    }
    void TearDown() override {
        SetModalRunner({});
        Results().FrmBest.Unload();
        SavedGameWindows& w = SavedGames();
        for (FormWindow* box : std::initializer_list<FormWindow*>{
                 &w.FrmBoiteModEnreg, &w.FrmBoiteModOuv, &w.FrmBoiteModSup})
            box->Unload();
        PlatoTest::TearDown();
    }

    void Think() {
        if (thinking) time.Advance(2'000);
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

    // The player clicks `control` of the board window: through the window, which a modal box
    // over it keeps the click from.
    void ClickInTheWindow(const QWidget* control) {
        QWidget* window = frm.Widget();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          control->mapTo(window, control->rect().center()));
    }

    // Looks "chat" up on the Wiktionary from the web tab, as the player does.
    void LookUpOnTheWeb() {
        frm.Ui()->CmdPlus[2]->click();
        const LookUpPanelControls& panel = frm.Ui()->LookUp->Ui();
        panel.TxtMot->clear();
        QTest::keyClicks(panel.TxtMot, "chat");
        panel.CmdCherche1->click();
        time.Advance(200);
    }

    static QMessageBox* Notice() { return qobject_cast<QMessageBox*>(UnopenedNotice()); }
    static void CloseNotice() {
        Notice()->button(QMessageBox::Ok)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    int sheets = 0;
    int dialogsOpen = 0;
    int dialogsRun = 0;
    bool thinking = false;
    std::string saveName;
    std::string toDelete;
    std::string toOpen;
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

// With no program to open it, a web look-up tells the address in a box modal to the board
// window, which the player's questions wait for: the quit button and "Arrêter la partie" ask
// nothing while it stands.
TEST_F(PlatoBoxesTest, TheNoticeOfALookUpNotOpenedHoldsTheQuestionsUntilItIsClosed) {
    const struct {
        const char* name;
        std::function<const QWidget*(const FrmPlatoControls&)> button;
    } cases[] = {
        {"the quit button", [](const FrmPlatoControls& ui) { return ui.CmdQuitte; }},
        {"Arrêter la partie", [](const FrmPlatoControls& ui) { return ui.CmdArret; }},
    };
    urls.opens = false;
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameSetUp::SetHistoryCount(frm.Partie(), 2);
        GameSetUp::SetModified(frm.Partie(), 0);
        messages.shown.clear();
        LookUpOnTheWeb();
        QMessageBox* notice = Notice();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(UnopenedNoticeText(), "Impossible d'ouvrir l'adresse :\n"
                                        "https://fr.wiktionary.org/wiki/chat\n"
                                        "Aucun programme de cet ordinateur ne sait l'ouvrir. "
                                        "Vous pouvez copier l'adresse.");
        EXPECT_TRUE(notice->textInteractionFlags() & Qt::TextSelectableByMouse);
        EXPECT_EQ(notice->parentWidget(), frm.Widget());
        EXPECT_EQ(notice->windowModality(), Qt::WindowModal);
        EXPECT_EQ(QApplication::activeModalWidget(), notice);
        EXPECT_TRUE(frm.Partie().ActionRunning()) << "one of the board window's boxes";

        const QWidget* button = c.button(*frm.Ui());
        ASSERT_TRUE(button->isVisible());
        ClickInTheWindow(button);
        EXPECT_TRUE(messages.shown.empty()) << "no question over the notice";
        CloseNotice();
        EXPECT_FALSE(frm.Partie().ActionRunning());
        messages.answers = {kAnswerNo};
        ClickInTheWindow(button);
        ASSERT_EQ(messages.shown.size(), 1u) << "the question once the notice is closed";
        EXPECT_EQ(messages.shown[0].text, kAbandonQuestion);
        ASSERT_TRUE(frm.Loaded());
    }
}

// The desktop finds out late that nothing opened an address: the notice then waits for the box
// of the board window that stands.
TEST_F(PlatoBoxesTest, ALateNoticeWaitsForTheCloseQuestion) {
    Settings().SaveSetting(kHiddenSettingsSection, "AdresseSite", kSite);
    Open();
    frm.Ui()->CmdChercheWeb->click();
    ASSERT_EQ(urls.unopened.size(), 1u);

    // The failure comes while the close question is open.
    bool noticeInside = true;
    messages.whileOpen = [&](const ScriptedMessages::Box& box) {
        if (box.text != kQuitQuestion) return;
        urls.unopened[0]();
        time.Advance(3'000);
        noticeInside = UnopenedNotice() != nullptr;
    };
    messages.answers = {kAnswerNo};
    EXPECT_FALSE(frm.Unload());
    messages.whileOpen = nullptr;
    EXPECT_FALSE(noticeInside) << "no notice over the close question";
    time.Advance(500);
    ASSERT_NE(Notice(), nullptr) << "the notice once the question is answered";
    EXPECT_EQ(Notice()->parentWidget(), frm.Widget());
    EXPECT_EQ(UnopenedNoticeText().rfind("Impossible d'ouvrir l'adresse :\n" + std::string(kSite) +
                                             "/index_suite.html\n",
                                         0),
              0u);
    EXPECT_EQ(Notice()->windowModality(), Qt::WindowModal);
}

// The end of a game waits for the notice as for any other box of the board window.
TEST_F(PlatoBoxesTest, TheEndOfAGameWaitsForTheNotice) {
    urls.opens = false;
    EndTrainingGame();
    LookUpOnTheWeb();
    ASSERT_NE(Notice(), nullptr);
    time.Advance(3'000);
    EXPECT_EQ(sheets, 0) << "no sheet over the notice";
    messages.answers = {kAnswerNo}; // no best score kept
    CloseNotice();
    time.Advance(1'000);
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(Notice(), nullptr);
}

// The notice belongs to the window that asked, and to the board window when that one is gone by
// the time the failure comes; over the board window or its about box it is one of its boxes.
TEST_F(PlatoBoxesTest, ALateNoticeBelongsToTheWindowThatAskedOrToTheBoardWindow) {
    State().AdresseSite = kSite;
    Settings().SaveSetting(kHiddenSettingsSection, "AdresseSite", kSite);
    FrmAbout& about = Windows().FrmAbout;
    FrmAide& help = Windows().FrmAide;
    const auto askFromAbout = [&] {
        frm.Ui()->CmdAbout->click();
        about.Ui()->CmdSite->click();
    };
    const auto askFromHelp = [&] {
        help.Show(kHelpTop);
        help.TxtAide_AnchorClicked(QUrl(QString::fromLatin1(kSite)));
    };
    const struct {
        const char* name;
        std::function<void()> ask;
        bool closedFirst; // the window that asked is closed before the failure comes
        FormWindow* asking;
        bool counted; // by the board window's boxes
    } cases[] = {
        {"the site button", [&] { frm.Ui()->CmdChercheWeb->click(); }, false, &frm, true},
        {"the about box, open", askFromAbout, false, &about, true},
        {"the about box, closed", askFromAbout, true, &frm, true},
        {"the help, open", askFromHelp, false, &help, false},
        {"the help, closed", askFromHelp, true, &frm, true},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        urls.unopened.clear();
        c.ask();
        ASSERT_EQ(urls.unopened.size(), 1u);
        if (c.closedFirst) {
            about.Unload();
            help.Unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        urls.unopened[0]();
        ASSERT_NE(Notice(), nullptr);
        EXPECT_EQ(Notice()->parentWidget(), c.asking->Widget());
        EXPECT_EQ(Notice()->windowModality(), Qt::WindowModal);
        EXPECT_EQ(frm.Partie().ActionRunning(), c.counted || about.Loaded());
        CloseNotice();
        about.Unload();
        help.Unload();
        EXPECT_FALSE(frm.Partie().ActionRunning());
    }
}

// The board window that goes while its notice stands takes the notice with it.
TEST_F(PlatoBoxesTest, TheNoticeGoesWithTheBoardWindow) {
    urls.opens = false;
    Open();
    LookUpOnTheWeb();
    ASSERT_NE(Notice(), nullptr);
    frm.NouvellePartieDemandee = true;
    EXPECT_TRUE(frm.Unload());
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_FALSE(frm.Partie().ActionRunning());
    Windows().FrmPartie.Unload();
}

// A settings file edited by hand while the game runs, its damage found by a write of the
// player's action: it is told once, in a box of the board window's own, when every box of that
// action has closed; the boxes of the window and of the end of a game wait for it, as it waits
// for them. Each row is an action that writes.
TEST_F(PlatoBoxesTest, ADamagedHandEditIsToldOnceAfterTheBoxesOfTheActionThatWrote) {
    const QString file = dir.filePath("QXvane.ini");
    const auto editByHand = [&](const QByteArray& line) {
        QByteArray text = Bytes(file);
        ASSERT_TRUE(text.contains("[Options]\n"));
        WriteBytes(file, text.replace("[Options]\n", "[Options]\n" + line + "\n"));
    };
    const auto closeBestScores = [this] {
        time.Advance(3'000);
        ASSERT_TRUE(Results().FrmBest.Loaded());
        Results().FrmBest.Ui()->CmdFerme->click();
    };
    // Shows the letters left if hidden, hides them if shown: a write each time.
    const auto showOrHideLetters = [this] {
        State().LettresReste != 0 ? frm.Cmd1Cache_Click() : frm.Cmd1Affiche_Click();
    };
    const std::uint8_t opening = State().OuvrirPartie;
    const std::int32_t firstTurn = State().PremierTour;
    const struct {
        const char* what;
        std::function<void()> before; // the window and its game, before the edit
        std::function<void()> act;    // the action that writes, with its own boxes
        std::function<void()> after;  // what the player closes in time
    } rows[] = {
        {"the save box, the close question asked at once",
         [this] { Open(); },
         [this] {
             saveName = "Partie7";
             frm.CmdEnregPart_Click();
             CloseByTheWindowSystem();
             EXPECT_TRUE(frm.Loaded());
         },
         {}},
        {"the delete box and its question",
         [this] {
             Open();
             saveName = toDelete = "Vieille";
             frm.CmdEnregPart_Click();
         },
         [this] { frm.CmdDel_Click(); },
         {}},
        {"the letters left shown or hidden", [this] { Open(); }, showOrHideLetters, {}},
        {"the letters left shown or hidden, then the open box and the opened game's notice",
         [this] {
             Open();
             saveName = toOpen = "Vieille";
             frm.CmdEnregPart_Click();
             frm.Partie().CmdArretBis_Click();
         },
         [this, showOrHideLetters] {
             showOrHideLetters();
             frm.CmdOuvre_Click();
         },
         {}},
        {"the board window's opening, then its open box",
         [] {
             State().OuvrirPartie = 255;
             WriteOptions(Settings(), "Dominique");
         },
         [this] { Open(); }, [opening] { State().OuvrirPartie = opening; }},
        {"the board window's opening, the computer's first move searched before it shows",
         [this] {
             State().TypePartie = GameType::Classique;
             State().PremierTour = 2;
             Randomize(1); // a rack with a word
             time.SearchesTakeTime(1'000);
             WriteOptions(Settings(), "Dominique");
         },
         [this] { Open(); },
         [this, firstTurn] {
             time.SearchesTakeTime(0);
             State().PremierTour = firstTurn;
         }},
        {"the best-score question, then the best-scores window",
         [this] {
             EndTrainingGame();
             time.Advance(1'000);
             ASSERT_EQ(sheets, 1);
         },
         [this] {
             messages.answers = {kAnswerYes};
             time.Advance(500);
         },
         closeBestScores},
        {"the clearing of a best-scores table",
         [this] {
             Open();
             Settings().SaveSetting(BestScoreSection(0), "1",
                                    BestScoreRecord("300", "Léa", {1, 1, 25, 12, 0}));
             frm.CmdMeilleur_Click();
             Results().FrmBest.CmdTrier_Click(0);
             time.Advance(1'000);
         },
         [this] {
             messages.answers = {kAnswerYes};
             Results().FrmBest.CmdEff_Click();
         },
         closeBestScores},
        {"the save box at the end of a game, before its score sheet",
         [this] { EndTrainingGame(); },
         [this] {
             saveName = "Finie";
             frm.CmdEnregPart_Click();
         },
         {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.filePath(name));
        UseSettingsFile(file);
        sheets = 0;
        row.before();
        struct Told {
            std::size_t at; // its place among the boxes shown
            int boxesOpen, dialogsOpen;
            bool held, visible, otherWindowOpen, boxesInside;
        };
        std::vector<Told> told;
        int boxesOpen = 0;
        messages.whileOpen = [&](const ScriptedMessages::Box& box) {
            if (box.text.find("endommagé") == std::string::npos) {
                // Questions the row does not answer are answered "Non".
                if (messages.answers.empty() &&
                    DescribeBox(box.code).buttons == BoxStyle::Buttons::YesNo)
                    messages.answers.push_back(kAnswerNo);
                // It stands modal over the windows while open, as a real box does.
                QDialog standIn;
                standIn.setModal(true);
                standIn.show();
                ++boxesOpen;
                Think();
                --boxesOpen;
                return;
            }
            Told notice{messages.shown.size() - 1,
                        boxesOpen,
                        dialogsOpen,
                        frm.Partie().ActionRunning(),
                        frm.Widget()->isVisible(),
                        Results().FrmBest.Loaded() || Results().FrmFini.Loaded(),
                        false};
            // The player reads it a while: nothing opens over it.
            const std::size_t shown = messages.shown.size();
            const int run = dialogsRun;
            time.Advance(3'000);
            notice.boxesInside =
                messages.shown.size() != shown || dialogsRun != run || Results().FrmBest.Loaded();
            told.push_back(notice);
        };

        editByHand("Note=\"à revoir");
        thinking = true;
        row.act();
        if (row.after) row.after();
        time.Advance(3'000);
        thinking = false;

        ASSERT_EQ(told.size(), 1u) << "told once";
        const Told& notice = told[0];
        EXPECT_EQ(notice.boxesOpen, 0) << "over no other box";
        EXPECT_EQ(notice.dialogsOpen, 0) << "over no dialog";
        EXPECT_FALSE(notice.otherWindowOpen);
        EXPECT_TRUE(notice.held) << "a box of the window, which the others wait for";
        EXPECT_TRUE(notice.visible) << "over the window";
        EXPECT_FALSE(notice.boxesInside) << "nothing opens over it";
        const std::string& text = messages.shown[notice.at].text;
        EXPECT_EQ(messages.shown[notice.at].code, kBoxInformation);
        const QStringList aside = QDir(dir.path()).entryList({"QXvane-endommage-*.ini"});
        ASSERT_EQ(aside.size(), 1);
        EXPECT_NE(text.find(file.toStdString()), std::string::npos) << text;
        EXPECT_NE(text.find(aside[0].toStdString()), std::string::npos) << text;
        EXPECT_FALSE(frm.Partie().ActionRunning());

        // A second write, then an edit that reads whole and a write: nothing more to tell.
        showOrHideLetters();
        time.Advance(1'000);
        editByHand("99Note=à revoir");
        showOrHideLetters();
        time.Advance(1'000);
        EXPECT_EQ(told.size(), 1u);
        EXPECT_EQ(Bytes(file).count("99Note=à revoir"), 1) << "the whole edit is kept";

        messages.whileOpen = nullptr;
        frm.NouvellePartieDemandee = true;
        frm.Unload();
        Windows().FrmPartie.Unload();
        messages.shown.clear();
    }
}

} // namespace

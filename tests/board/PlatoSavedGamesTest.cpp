/*
 * Tests saving, opening and deleting games from the board window through the settings store, with
 * every saved-game box answered by a modal runner that PlatoSavedGamesTest installs. SaveAs,
 * OpenGame and DeleteGames set the runner's answer (saveName, toOpen, toDelete) and then click the
 * window's button. The runner reads that answer when the box goes modal and records what the box
 * showed in proposed, listed and openBoxes. Index and Record read back the "Parties" group and one
 * game's group, and Values takes the current game's record so it can be compared with a save.
 */
#include "PlatoFixture.h"
#include "common/qt/ModalLoop.h"
#include "game/SavedGame.h"
#include "results/ResultsWindows.h"
#include "savedgames/SavedGameIndex.h"
#include "savedgames/SavedGameWindows.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "support/GameSetUp.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <functional>
#include <utility>

namespace {

// The board window with the saved-game boxes answered by the test: the save box takes or
// cancels the proposed name, the open box opens `toOpen` or cancels when it is empty, the
// delete box deletes `toDelete`, each once agreed.
class PlatoSavedGamesTest : public PlatoTest {
protected:
    // The base set-up runs first, so the options, random seed and sound player it installs are in
    // place before the game below is reset.
    void SetUp() override {
        PlatoTest::SetUp();
        // The game outlives each test: it starts unnamed, as after "Nouvelle partie".
        frm.Partie().CmdGame_Click();
        // Each dialog that would run modally is handed to this lambda, which answers it from the
        // fixture's fields instead of waiting for a player; a dialog matched by none of the
        // branches gets no click here.
        SetModalRunner([this](QDialog& dialog) {
            SavedGameWindows& w = SavedGames();
            // whileBoxOpen runs before the box is answered, so virtual time advanced inside it
            // passes while the box is still open; TheGameWaitsBehindTheWindowsBoxes depends on
            // this order.
            if (whileBoxOpen) whileBoxOpen();
            if (&dialog == Board().FrmBoiteD.Widget()) {
                Board().FrmBoiteD.CmdQ_Click(); // the computer's pass or exchange
            } else if (&dialog == w.FrmBoiteModEnreg.Widget()) {
                const auto& ui = *w.FrmBoiteModEnreg.Ui();
                // The offered name is kept before it is overwritten, so a test can learn what the
                // next save would be called; an empty saveName cancels, which turns SaveAs("")
                // into a look at the proposal alone.
                proposed = ui.T1->text().toStdString();
                if (saveName.empty()) {
                    ui.CmdAnnule->click();
                } else {
                    ui.T1->setText(QString::fromStdString(saveName));
                    ui.CmdEnreg->click();
                }
            } else if (&dialog == w.FrmBoiteModSup.Widget()) {
                const auto& ui = *w.FrmBoiteModSup.Ui();
                // Each name is selected and then deleted, with a Yes queued for the confirmation
                // each deletion asks, so several games go in one opening of the box.
                for (const std::string& name : toDelete) {
                    ASSERT_TRUE(SelectListed(ui.List1, name)) << name;
                    messages.answers.push_back(kAnswerYes);
                    ui.CmdSup->click();
                }
                // Cancel closes the box after the deletions; with an empty toDelete the box only
                // opens and closes, as the box-waiting test needs.
                ui.CmdAnnule->click();
            } else if (&dialog == w.FrmBoiteModOuv.Widget()) {
                // openBoxes counts how often the open box appears, and listed keeps its entry
                // count at that moment, for example 501 in the five-hundred-game test.
                ++openBoxes;
                const auto& ui = *w.FrmBoiteModOuv.Ui();
                listed = ui.List1->count();
                // An empty or unlisted toOpen cancels the box instead of opening anything.
                if (SelectListed(ui.List1, toOpen))
                    ui.CmdOuv->click();
                else
                    ui.CmdAnnule->click();
            }
        });
    }
    // The runner is removed first, so the unloading below and the base tear-down are no longer
    // answered from this test's fields.
    void TearDown() override {
        SetModalRunner({});
        SavedGameWindows& w = SavedGames();
        // These three boxes belong to SavedGames(), not to the board window, so the base
        // tear-down's unload of frm does not cover them.
        for (FormWindow* box : std::initializer_list<FormWindow*>{
                 &w.FrmBoiteModEnreg, &w.FrmBoiteModOuv, &w.FrmBoiteModSup})
            box->Unload();
        PlatoTest::TearDown();
    }
    // saveName is set before the click because the runner reads it once the save box opens.
    void SaveAs(const std::string& name) {
        saveName = name;
        frm.CmdEnregPart_Click();
    }
    // Opens a saved game over the current one, which is stopped first without a question.
    void OpenGame(const std::string& name) {
        if (frm.Partie().Display().CmdArret.Visible) frm.Partie().CmdArretBis_Click();
        toOpen = name;
        frm.CmdOuvre_Click();
    }
    // The names are moved into toDelete for the runner; an empty list opens the delete box and
    // cancels it.
    void DeleteGames(std::vector<std::string> names) {
        toDelete = std::move(names);
        frm.CmdDel_Click();
    }
    // The current game and program state in the same form a save writes, so records compare whole
    // with ==.
    SavedGameRecord Values() { return SavedGameValues(frm.Partie(), State()); }
    // The index is the list of keys in "Parties", in the order the store returns them, which tests
    // compare with literal lists such as {"Tournoi", "tournoi"}.
    static std::vector<std::string> Index() {
        std::vector<std::string> names;
        for (const auto& [key, value] : Settings().GetAllSettings("Parties"))
            names.push_back(key);
        return names;
    }
    // A game's values live in their own group under "Parties\\" and its name; the list is empty
    // once the game is deleted or was never written.
    std::vector<std::pair<std::string, std::string>> Record(const std::string& name) {
        return Settings().GetAllSettings("Parties\\" + name);
    }

    // Runs first while each box is open, as the program's timers would.
    std::function<void()> whileBoxOpen;
    // These fields persist across calls within one test, so in a loop each pass sees the values
    // the previous pass left unless it sets them again.
    std::string saveName, toOpen, proposed;
    std::vector<std::string> toDelete;
    int openBoxes = 0;
    int listed = 0;
};

TEST_F(PlatoSavedGamesTest, SavingWritesTheRecordTheIndexAndTheCaption) {
    Open();
    Game& game = frm.Partie();
    // For an unnamed game the save box proposes "Partie" followed by the game number, as the first
    // expectation below checks.
    const std::string name = "Partie" + std::to_string(game.Fields().NumeroPartie);
    // The game is marked modified with its save button shown, so the save's effects (button
    // hidden, PartieModifiee back to 0) can be seen.
    GameSetUp::SetModified(game, 1);
    GameSetUp::SetSaveShown(game, true);
    SaveAs(name);
    EXPECT_EQ(proposed, name);
    // The index entry's value is the game's name itself.
    EXPECT_EQ(Settings().GetSetting("Parties", name), name);
    const auto record = Record(name);
    // The record holds exactly kSavedGameValues entries, in kSavedGameKeys order, each equal to
    // what SavedGameValues computes for the game.
    ASSERT_EQ(record.size(), kSavedGameValues);
    const SavedGameRecord values = SavedGameValues(game, State());
    for (std::size_t k = 0; k < kSavedGameValues; ++k) {
        EXPECT_EQ(record[k].first, kSavedGameKeys[k]);
        EXPECT_EQ(record[k].second, values[k]) << kSavedGameKeys[k];
    }
    EXPECT_EQ(frm.Widget()->windowTitle(),
              QString::fromStdString("Tavelune - " + name + " - Mode classique."));
    EXPECT_TRUE(frm.Ui()->CmdEnregPart->isHidden());
    EXPECT_EQ(game.Fields().PartieModifiee, 0);
    EXPECT_EQ(game.Fields().NomPartie, name);
    SaveAs("");
    EXPECT_EQ(proposed, name) << "the saved name is proposed next";
}

// The saved-game boxes, the close question, and the about box and the best scores, which are
// not modal but hold the game's boxes back as well.
TEST_F(PlatoSavedGamesTest, TheGameWaitsBehindTheWindowsBoxes) {
    // A timed game with 30 seconds a turn: after 29 seconds one second is left, so the five
    // seconds spent inside the box would run the time out if the game kept going.
    State().ChronoPartie = "yes";
    State().Chronometrage = 30;
    State().PremierTour = 1;
    struct Case {
        const char* box;
        std::function<void()> open;
    };
    // The about box and the best scores are not modal, so their cases call whileBoxOpen themselves
    // between opening and closing.
    const Case cases[] = {
        {"save", [this] { SaveAs(""); }},
        {"open", [this] { frm.CmdOuvre_Click(); }},
        {"delete", [this] { DeleteGames({}); }},
        {"close question",
         [this] {
             // The close question is answered No, so the window stays loaded.
             messages.answers = {kAnswerNo};
             frm.Unload();
         }},
        {"about box",
         [this] {
             frm.CmdAbout_Click();
             whileBoxOpen();
             Windows().FrmAbout.Ui()->CmdFerme->click();
         }},
        {"best scores",
         [this] {
             frm.CmdMeilleur_Click();
             whileBoxOpen();
             Results().FrmBest.Ui()->CmdFerme->click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        Open();
        const Game& game = frm.Partie();
        time.Advance(29'000);
        messages.shown.clear();
        const std::string before = game.Display().TxtHisto;
        std::string behind;
        std::size_t boxes = 0;
        bool opened = false;
        // The run-out falls and the computer could play twice over while the box is open.
        const auto inside = [&] {
            // std::exchange lets inside run once even when both the runner and the message hook
            // call it, as happens for the close question.
            if (std::exchange(opened, true)) return;
            // Five seconds inside the box: enough for the run-out and for the computer to play
            // twice had the game not waited.
            time.Advance(5'000);
            behind = game.Display().TxtHisto;
            // Message boxes shown while the box is open; only the close question is itself one,
            // hence the expected 1 for that case alone.
            boxes = messages.shown.size();
        };
        whileBoxOpen = inside;
        messages.whileOpen = [&](const ScriptedMessages::Box&) { inside(); };
        c.open();
        // Both hooks are cleared before the clock moves on, so later boxes do not advance time
        // again.
        whileBoxOpen = nullptr;
        messages.whileOpen = nullptr;
        EXPECT_TRUE(opened);
        EXPECT_EQ(behind, before) << "nothing played behind the box";
        EXPECT_EQ(boxes, std::string(c.box) == "close question" ? 1u : 0u) << "no box over it";
        // Once it is closed, the run-out comes at the clock's next tick.
        time.Advance(1'500);
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_NE(messages.shown.back().text.find("dépassé"), std::string::npos);
        // rfind with position 0 returns 0 only when the history begins with the run-out line.
        EXPECT_EQ(game.Display().TxtHisto.rfind("01 Joueur, temps de jeu dépassé", 0), 0u)
            << game.Display().TxtHisto;
        // As in the fixture's tear-down, each pass unloads the window and the new-game dialog so
        // the next Open starts a fresh window.
        frm.NouvellePartieDemandee = true;
        frm.Unload();
        Windows().FrmPartie.Unload();
    }
}

TEST_F(PlatoSavedGamesTest, CancellingTheSaveWritesNothingAndKeepsTheGameUnsaved) {
    Open();
    GameSetUp::SetModified(frm.Partie(), 1);
    const std::string name = frm.Partie().Fields().NomPartie;
    SaveAs("");
    // Nothing was saved earlier in this test, so an empty index proves the cancelled save wrote no
    // entry.
    EXPECT_TRUE(Settings().GetAllSettings("Parties").empty());
    EXPECT_EQ(frm.Partie().Fields().NomPartie, name);
    EXPECT_EQ(frm.Partie().Fields().PartieModifiee, 1);
}

TEST_F(PlatoSavedGamesTest, EachGameTypeOpensAsSavedOverAGameOfAnotherType) {
    // Indexed by the stored type number 0 to 2, the same number the loop uses.
    static const char* const kModes[] = {"classique.", "duplicate.", "entraînement."};
    for (const std::int32_t type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        State().TypePartie = GameTypeOf(type);
        Open();
        const std::string name = "Tournoi" + std::to_string(type);
        SaveAs(name);
        const SavedGameRecord saved = Values();
        // The options switch to the next type before opening, for example 2 becomes 0, so the
        // opened game must bring back its own type.
        State().TypePartie = GameTypeOf((type + 1) % 3);
        // The game number is taken before opening, to show that opening does not count as starting
        // a game.
        const std::int16_t games = frm.Partie().Fields().NumeroPartie;
        OpenGame(name);
        EXPECT_FALSE(messages.ReportShown(119));
        EXPECT_EQ(Values(), saved);
        EXPECT_EQ(State().TypePartie, GameTypeOf(type));
        EXPECT_EQ(frm.Partie().Fields().NumeroPartie, games)
            << "an opened game is not a game started";
        EXPECT_FALSE(frm.Partie().Fields().PartieRestauree);
        EXPECT_TRUE(frm.Widget()->isEnabled());
        EXPECT_TRUE(frm.Partie().Display().Enabled);
        EXPECT_EQ(frm.Widget()->windowTitle().toStdString(),
                  "Tavelune - " + name + " - Mode " + kModes[type]);
        // The label has text only for type 0, the classic game.
        EXPECT_EQ(frm.Ui()->LblLettresUC->text().isEmpty(), type != 0);
        EXPECT_TRUE(frm.Ui()->CmdSauterTr->isEnabled());
        // After opening, the save box proposes the opened game's name.
        SaveAs("");
        EXPECT_EQ(proposed, name);
        frm.NouvellePartieDemandee = true;
        frm.Unload();
    }
}

TEST_F(PlatoSavedGamesTest, ASaveTheDiskCutsShortKeepsTheNineSavedGamesAndIsReported) {
    Open();
    Game& game = frm.Partie();
    // Nine saves first, so the failed save must leave those nine entries untouched.
    for (int n = 1; n <= 9; ++n)
        SaveAs("Partie" + std::to_string(n));
    const QString file = Settings().FileName();
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray before = stored.readAll();
    stored.close();
    GameSetUp::SetModified(game, 1);
    GameSetUp::SetSaveShown(game, true);
    frm.Render();
    messages.shown.clear();
    // A full disk: the new text reaches the disk empty.
    SetSettingsDiskFaults({{}, [](const QString& written) { QFile(written).resize(0); }});
    SaveAs("Tournoi");
    SetSettingsDiskFaults({});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Erreur interne 120 - 75\r\nErreur d'accès au fichier des réglages");
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // The settings file keeps, byte for byte, what it held before the failed save.
    EXPECT_EQ(stored.readAll(), before);
    EXPECT_EQ(Index().size(), 9u);
    EXPECT_TRUE(Record("Tournoi").empty());
    // Like the modified flag, the save button stays visible after the failure.
    EXPECT_EQ(game.Fields().PartieModifiee, 1) << "quitting still warns";
    EXPECT_FALSE(frm.Ui()->CmdEnregPart->isHidden());
}

TEST_F(PlatoSavedGamesTest, AStoreThatCannotBeWrittenLeavesTheGameUnsavedAndNothingIndexed) {
    // The store is placed in a subfolder so that folder can later be replaced by a plain file.
    UseSettingsFile(dir.filePath("sous/QXvane.ini"));
    Open();
    Game& game = frm.Partie();
    GameSetUp::SetModified(game, 1);
    GameSetUp::SetSaveShown(game, true);
    frm.Render();
    const std::string name = game.Fields().NomPartie;
    const QString caption = frm.Widget()->windowTitle();
    // The store's folder becomes a plain file, below which nothing can be written.
    ASSERT_TRUE(QDir(dir.path()).rename("sous", "ailleurs"));
    QFile blocker(dir.filePath("sous"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SaveAs("Tournoi");
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().text,
              "Erreur interne 120 - 75\r\nErreur d'accès au fichier des réglages");
    EXPECT_EQ(game.Fields().PartieModifiee, 1) << "quitting still warns";
    EXPECT_FALSE(frm.Ui()->CmdEnregPart->isHidden()) << "the save can be tried again";
    EXPECT_EQ(game.Fields().NomPartie, name);
    EXPECT_EQ(frm.Widget()->windowTitle(), caption);
    EXPECT_TRUE(Index().empty()) << "no entry names a game whose record failed";
    EXPECT_TRUE(Record("Tournoi").empty()) << "nothing of the record is left to be written later";

    // Once the store can be written again, the same save goes through whole, and asks nothing.
    ASSERT_TRUE(QFile::remove(dir.filePath("sous")));
    ASSERT_TRUE(QDir(dir.path()).rename("ailleurs", "sous"));
    messages.shown.clear();
    SaveAs("Tournoi");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(game.Fields().PartieModifiee, 0);
    // A separate store reads the file from disk, so the check does not depend on what Settings()
    // holds in memory.
    SettingsStore disk(dir.filePath("sous/QXvane.ini"));
    EXPECT_EQ(disk.GetAllSettings("Parties"),
              (std::vector<std::pair<std::string, std::string>>{{"Tournoi", "Tournoi"}}));
    EXPECT_EQ(disk.GetAllSettings("Parties\\Tournoi").size(), kSavedGameValues);
}

TEST_F(PlatoSavedGamesTest, ANameOfAnotherCaseIsAnotherGameAndTheSameNameReplacesAfterAYes) {
    Open();
    messages.shown.clear();
    Game& game = frm.Partie();
    const auto saveWithHistory = [&](const std::string& name, const std::string& history) {
        GameSetUp::SetHistory(game, history);
        SaveAs(name);
        return Values();
    };
    // Two names that differ only in case are saved with different histories.
    saveWithHistory("Tournoi", "01 premier");
    const SavedGameRecord other = saveWithHistory("tournoi", "01 autre");
    EXPECT_TRUE(messages.shown.empty()) << "no question for a name of another case";
    // A Yes is queued for the question the same name raises, which lets the third save replace the
    // first.
    messages.answers = {kAnswerYes};
    const SavedGameRecord replaced = saveWithHistory("Tournoi", "01 remplacé");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Le fichier existe déjà, voulez-vous le remplacer ?");
    // Two entries: the replaced game kept its single entry.
    EXPECT_EQ(Index(), (std::vector<std::string>{"Tournoi", "tournoi"}));
    // Each opened name brings back the history saved last under it.
    OpenGame("tournoi");
    EXPECT_EQ(Values(), other);
    OpenGame("Tournoi");
    EXPECT_EQ(Values(), replaced);
    EXPECT_FALSE(messages.ReportShown(119));
}

TEST_F(PlatoSavedGamesTest, DeletingTheMiddleOfThreeGamesLeavesTheOthersToOpen) {
    std::vector<SavedGameRecord> saved;
    for (const std::int32_t type : {0, 1, 2}) {
        State().TypePartie = GameTypeOf(type);
        Open();
        // "ABC"[type] picks the letter, so type 1 is saved as "Partie B".
        SaveAs(std::string("Partie ") + "ABC"[type]);
        saved.push_back(Values());
        frm.NouvellePartieDemandee = true;
        frm.Unload();
    }
    Open();
    // The middle game of the three is deleted; the others must still open as saved.
    DeleteGames({"Partie B"});
    EXPECT_EQ(Index(), (std::vector<std::string>{"Partie A", "Partie C"}));
    EXPECT_TRUE(Record("Partie B").empty());
    OpenGame("Partie A");
    EXPECT_EQ(Values(), saved[0]);
    OpenGame("Partie C");
    EXPECT_EQ(Values(), saved[2]);
    EXPECT_FALSE(messages.ReportShown(119));
}

// The game saved as "Alpha", or opened from it, after "Beta" was saved too: deleting "Alpha"
// leaves the game as one never saved (its title, its next save's name, its save button, the
// warning when quitting); deleting only "Beta" leaves the game as it was.
TEST_F(PlatoSavedGamesTest, DeletingTheOpenGameLeavesItUnsavedAndAnotherLeavesItAsItWas) {
    struct Case {
        GameType type;
        bool opened;
        std::vector<std::string> deleted;
        bool unsaved;
        const char* unsavedTitle;
    };
    const char* const classic = "Tavelune - Partie classique contre l'ordinateur";
    const char* const duplicate = "Tavelune - Partie contre l'ordinateur, en mode duplicate";
    const char* const training = "Tavelune - Mode entraînement";
    // The last name in each deleted list is the one traced; opened cases open "Alpha" again after
    // saving it.
    const Case cases[] = {
        {GameType::Classique, false, {"Alpha"}, true, classic},
        {GameType::Classique, false, {"Beta"}, false, classic},
        {GameType::Classique, false, {"Beta", "Alpha"}, true, classic},
        {GameType::Duplicate, false, {"Alpha"}, true, duplicate},
        {GameType::Classique, true, {"Alpha"}, true, classic},
        {GameType::Duplicate, true, {"Alpha"}, true, duplicate},
        {GameType::Duplicate, true, {"Beta"}, false, duplicate},
        {GameType::Entrainement, false, {"Alpha"}, true, training},
        {GameType::Entrainement, true, {"Beta", "Alpha"}, true, training},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << StoredNumber(c.type) << (c.opened ? " opened" : "")
                                        << " deleting " << c.deleted.back());
        State().TypePartie = c.type;
        Game& game = frm.Partie();
        // The game is reset before opening, as in SetUp, so each case starts unnamed and unsaved.
        game.CmdGame_Click();
        Open();
        // Moves played: the player's pass and the computer's turn in a classic game.
        if (c.type == GameType::Classique) {
            frm.Ui()->CmdSauterTr->click();
            time.Advance(5'000);
            ASSERT_TRUE(frm.Ui()->CmdSauterTr->isEnabled()) << "the player's turn again";
        } else {
            GameSetUp::SetHistoryCount(game, 2);
        }
        EXPECT_EQ(frm.Widget()->windowTitle().toStdString(), c.unsavedTitle);
        // The name proposed for the never-saved game, expected back once "Alpha" is deleted.
        const std::string unsavedName = game.ProposedSaveName();
        // "Beta" is saved first and "Alpha" last, so the game ends up named "Alpha".
        SaveAs("Beta");
        SaveAs("Alpha");
        if (c.opened) OpenGame("Alpha");
        const QString savedTitle = frm.Widget()->windowTitle();
        ASSERT_NE(savedTitle.toStdString(), c.unsavedTitle);
        ASSERT_TRUE(frm.Ui()->CmdEnregPart->isHidden());

        DeleteGames(c.deleted);
        ASSERT_FALSE(messages.ReportShown(130));
        if (c.unsaved) {
            EXPECT_EQ(frm.Widget()->windowTitle().toStdString(), c.unsavedTitle);
            EXPECT_EQ(game.Fields().NomPartie, "");
            EXPECT_FALSE(frm.Ui()->CmdEnregPart->isHidden()) << "the game can be saved again";
            EXPECT_EQ(game.Fields().PartieModifiee, 1) << "quitting warns";
        } else {
            EXPECT_EQ(frm.Widget()->windowTitle(), savedTitle);
            EXPECT_EQ(game.Fields().NomPartie, "Alpha");
            EXPECT_TRUE(frm.Ui()->CmdEnregPart->isHidden());
            EXPECT_EQ(game.Fields().PartieModifiee, 0);
        }
        SaveAs("");
        EXPECT_EQ(proposed, c.unsaved ? unsavedName : "Alpha");
        // Saved again, the game is named as any saved game.
        SaveAs("Gamma");
        static const char* const kModes[] = {"classique.", "duplicate.", "entraînement."};
        EXPECT_EQ(frm.Widget()->windowTitle().toStdString(),
                  std::string("Tavelune - Gamma - Mode ") + kModes[StoredNumber(c.type)]);
        frm.NouvellePartieDemandee = true;
        frm.Unload();
        Windows().FrmPartie.Unload();
        // All three names are deleted so the next case begins with an empty store.
        for (const char* name : {"Alpha", "Beta", "Gamma"})
            DeleteSavedGame(name);
    }
}

TEST_F(PlatoSavedGamesTest, FiveHundredAndOneSavedGamesAreListedOpenedAndDeleted) {
    Open();
    SaveAs("Modele");
    const SavedGameRecord saved = Values();
    {
        // Written straight to the file, as a long use of the program would have left it.
        QSettings file(Settings().FileName(), QSettings::IniFormat);
        for (int i = 1; i <= 500; ++i) {
            // Names are padded to four digits: 1 gives "Partie0001" and 500 gives "Partie0500".
            const QString name = QStringLiteral("Partie%1").arg(i, 4, 10, QLatin1Char('0'));
            file.setValue(QStringLiteral("Parties/") + name, name);
            file.beginGroup(QStringLiteral("Parties\\") + name);
            for (std::size_t k = 0; k < kSavedGameValues; ++k)
                file.setValue(QString::fromUtf8(kSavedGameKeys[k]),
                              QString::fromStdString(saved[k]));
            file.endGroup();
        }
        // Synced and checked, so a write failure stops the test here rather than showing up as a
        // wrong count later.
        file.sync();
        ASSERT_EQ(file.status(), QSettings::NoError);
    }
    // The store is pointed at the file again, so the entries written straight to it are among
    // those the program lists.
    UseSettingsFile(Settings().FileName());
    OpenGame("Partie0500");
    // 501 entries: the 500 written here plus "Modele".
    EXPECT_EQ(listed, 501);
    EXPECT_FALSE(messages.ReportShown(119));
    EXPECT_EQ(Values(), saved);
    DeleteGames({"Partie0001", "Partie0500"});
    // Two of 501 entries deleted leave 499, and the open box lists the same 499.
    EXPECT_EQ(Index().size(), 499u);
    EXPECT_TRUE(Record("Partie0500").empty());
    OpenGame("Partie0499");
    EXPECT_EQ(listed, 499);
    EXPECT_EQ(Values(), saved);
    EXPECT_FALSE(messages.ReportShown(119));
}

TEST_F(PlatoSavedGamesTest, ADamagedRecordIsReportedAndLeavesAUsableWindow) {
    Open();
    // The game is stopped before the record is written under it.
    frm.Partie().CmdArret_Click();
    // A record as saving writes it, then damaged.
    const std::string empty = "\xC2\xA7";
    // Values in kSavedGameKeys order; the eleventh has the byte sequence held in `empty` set
    // between two words.
    const SavedGameRecord record = {"0",
                                    "Léa",
                                    "ABC",
                                    "DEF",
                                    "0",
                                    "2",
                                    "1",
                                    "5",
                                    "8",
                                    std::string(225, '-'),
                                    "abc" + empty + "def",
                                    "01 BAS"};
    Settings().SaveSetting("Parties", "Abime", "Abime");
    for (std::size_t k = 0; k < kSavedGameValues; ++k)
        Settings().SaveSetting("Parties\\Abime", kSavedGameKeys[k], record[k]);
    // The type value is overwritten with a non-number, so this first open must fail.
    Settings().SaveSetting("Parties\\Abime", "01Type partie", "x");
    const std::int16_t games = frm.Partie().Fields().NumeroPartie;
    const SavedGameRecord before = Values();
    OpenGame("Abime");
    EXPECT_TRUE(messages.ReportShown(119));
    EXPECT_EQ(Values(), before) << "nothing of the record was taken";
    EXPECT_EQ(frm.Partie().Fields().NumeroPartie, games);
    EXPECT_TRUE(frm.Widget()->isEnabled());
    EXPECT_FALSE(frm.Ui()->CmdGame->isHidden()) << "a new game can still be started";
    EXPECT_TRUE(frm.Ui()->CmdOuvre->isEnabled());

    messages.shown.clear();
    Settings().SaveSetting("Parties\\Abime", "01Type partie", "0");
    // The board value is cut to 200 characters, shorter than the 225 the record otherwise holds.
    Settings().SaveSetting("Parties\\Abime", "10Positionjetons", std::string(200, '-'));
    OpenGame("Abime");
    EXPECT_TRUE(messages.ReportShown(119)) << "a board of 200 characters";
    EXPECT_FALSE(frm.Partie().Fields().PartieRestauree);
    EXPECT_EQ(frm.Partie().Fields().PartieModifiee, 0);

    messages.shown.clear();
    Settings().SaveSetting("Parties\\Abime", "10Positionjetons", std::string(225, '-'));
    Settings().SaveSetting("Parties\\Abime", "03Lettres restantes", "KK");
    OpenGame("Abime");
    EXPECT_TRUE(messages.ReportShown(119)) << "two K in a bag that holds one";
    EXPECT_EQ(Values(), before);
}

TEST_F(PlatoSavedGamesTest, TheSavedPlayerNameKeepsOnlyWhatAPlayerMayType) {
    State().TypePartie = GameType::Entrainement;
    Open();
    SaveAs("Essai");
    frm.Partie().CmdArret_Click();
    // The name holds tags and a tab, which a player could not type.
    Settings().SaveSetting("Parties\\Essai", "02Nom joueur",
                           "<b>L\xC3\xA9"
                           "a</b>\t");
    OpenGame("Essai");
    EXPECT_FALSE(messages.ReportShown(119));
    // Only letters remain: "<b>Léa</b>\t" becomes "bLéab", with the angle brackets, slash and tab
    // dropped.
    EXPECT_EQ(State().NomJoueur, "bL\xC3\xA9"
                                 "ab");
    EXPECT_EQ(frm.Ui()->LblNomJ->text(), QStringLiteral("bLéab"));
}

TEST_F(PlatoSavedGamesTest, TheOpeningChoiceOfTheNewGameDialogShowsTheOpenBox) {
    // With this opening choice, loading the window shows the open box during set-up; toOpen is
    // empty, so the runner cancels it.
    State().OuvrirPartie = 255;
    const std::int16_t games = frm.Partie().Fields().NumeroPartie;
    frm.Load();
    time.Advance(300);
    EXPECT_EQ(openBoxes, 1);
    EXPECT_EQ(frm.Partie().Fields().NumeroPartie, games) << "cancelled: no game";
    EXPECT_TRUE(frm.Widget()->isEnabled());
    EXPECT_FALSE(frm.Ui()->CmdGame->isHidden());
}

TEST_F(PlatoSavedGamesTest, TheDeleteButtonSitsBesideTheSaveButton) {
    Open();
    QToolButton* del = frm.Ui()->CmdDel;
    EXPECT_EQ(del->toolTip(), "Supprimer une partie enregistrée");
    EXPECT_FALSE(del->isHidden());
    EXPECT_FALSE(del->icon().isNull());
    // The delete button stands to the right of the save button.
    EXPECT_GT(del->x(), frm.Ui()->CmdEnregPart->x());
}

} // namespace

/*
 * Exercises the best-scores flow end to end. CheckNewScore asks the player through scripted boxes,
 * writes an accepted score under a new numbered key of the game type's settings section, and opens
 * the shared best-scores window over a disabled board window. Virtual time drives what follows:
 * tests advance 100 ms before reading a listed table, and the congratulation box comes rank × 10
 * ms later. Each test writes its starting entries with Store, acts through buttons or scripted
 * answers, then reads the section back with Stored. Because the window object is shared, loops
 * unload it between cases and TearDown unloads it and flushes deferred deletions.
 */
#include "common/ProgramState.h"
#include "common/VirtualTime.h"
#include "common/qt/MousePointer.h"
#include "common/qt/QtMessageService.h"
#include "common/qt/ScreenSize.h"
#include "common/qt/WindowEnabled.h"
#include "results/BestScoreCheck.h"
#include "results/ResultsWindows.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "support/Seams.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The classic and duplicate tables live in these settings sections, and CheckNewScore picks one
// from the game type, so a duplicate score leaves the classic section as it was.
const std::string kClassic = "Scores\\Classique";
const std::string kDuplicate = "Scores\\Duplicate";
// Title of the boxes the window raises while viewing, as opposed to the "Tavelune" title of the
// boxes raised while recording a score.
const std::string kFixedTitle = "Jeu de carrelix";

// Builds a stored line with a fixed timestamp, so a listed line can be compared whole with the
// rank prefix plus Rec(...); recorded scores carry the current time instead and are matched by
// pattern.
std::string Rec(int score, const std::string& name) {
    return BestScoreRecord(std::to_string(score), name, {1, 2, 2026, 10, 30});
}

// Numbered entries "1", "2", ... scoring `scores` in that order.
BestScoreEntries Numbered(const std::vector<int>& scores) {
    // Both arguments are evaluated before emplace_back adds the element, so key and name share one
    // number: {300, 200, 100} gives keys 1, 2, 3 named J1, J2, J3.
    BestScoreEntries entries;
    for (const int score : scores)
        entries.emplace_back(std::to_string(entries.size() + 1),
                             Rec(score, "J" + std::to_string(entries.size() + 1)));
    return entries;
}

// Consecutive scores from `from`: Range(300, 30) gives 300 to 329, a full table of thirty.
std::vector<int> Range(int from, int count) {
    std::vector<int> scores;
    for (int i = 0; i < count; ++i)
        scores.push_back(from + i);
    return scores;
}

// A reflex Enter on the box the player sees for `box`: the answer of the button it presses.
std::int16_t EnterOnTheRealBox(const ScriptedMessages::Box& box) {
    // A real box configured as QtMessageService configures the one the player sees, so its own
    // default button decides the answer rather than a scripted one.
    QMessageBox real;
    QtMessageService::Configure(real, box.text, box.code, box.title);
    real.show();
    // The key goes to the button that has the keyboard, as on the screen.
    QTest::keyClick(real.focusWidget() ? real.focusWidget() : &real, Qt::Key_Return);
    // Any button other than Yes, including no click at all, counts as No.
    return real.clickedButton() == real.button(QMessageBox::Yes) ? kAnswerYes : kAnswerNo;
}

// A screen without a window manager: a window shown does not take the keyboard, which stays
// with the window that had it, while the offscreen platform gives it to every window shown.
class NoWindowManager : public QObject {
public:
    // The filter sees the events of every object of the application; removing it in the destructor
    // confines the effect to the object's lifetime.
    NoWindowManager() { QCoreApplication::instance()->installEventFilter(this); }
    ~NoWindowManager() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override {
        const auto* widget = qobject_cast<QWidget*>(object);
        // Reactivating the window that was active undoes the activation the offscreen platform
        // gives a newly shown window; returning false lets the show event go on as normal.
        if (event->type() == QEvent::ShowToParent && widget && widget->isWindow())
            if (QWidget* active = QApplication::activeWindow()) active->activateWindow();
        return false;
    }
};

// A fresh program state with scripted boxes, virtual time, a settings store of its own and a
// 1280 × 1024 screen; the best-scores window opens over a bare board window.
class FrmBestTest : public SeamsTest {
protected:
    // Each test gets a settings file in its own temporary directory, so stored scores never carry
    // over to the next test.
    void SetUp() override {
        SeamsTest::SetUp();
        UseSettingsFile(dir.filePath("QXvane.ini"));
        SetScreenPixels(QSize(1280, 1024));
        State().NomJoueur = "Marie";
        // -1 is the state tests expect whenever the window is closed; recording sets 1 and viewing
        // 0.
        State().EtatMeilleurs = -1;
    }
    void TearDown() override {
        // The window is unloaded before deferred deletions are flushed, so its widget is actually
        // deleted before the next test loads the shared window again.
        best.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetScreenPixels({});
        ShowBusyPointer(false);
        SeamsTest::TearDown();
    }

    // Writes each pair exactly as given, bad values and odd keys included, which lets tests build
    // damaged tables.
    static void Store(const std::string& section, const BestScoreEntries& entries) {
        for (const auto& [key, value] : entries)
            Settings().SaveSetting(section, key, value);
    }
    static BestScoreEntries Stored(const std::string& section) {
        return Settings().GetAllSettings(section);
    }
    // Dereferences the window's controls, so it is valid only while the window is loaded.
    const FrmBestControls& Ui() const { return *best.Ui(); }
    QStringList Lines(const QListWidget* list) const {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : messages.shown)
            texts.push_back(box.text);
        return texts;
    }
    // Returns the first visible list in this order, or nullptr when all four are hidden.
    QListWidget* ShownList() const {
        for (QListWidget* list : {Ui().LstrEcran, Ui().Lstr0, Ui().Lstr1, Ui().Lstr2})
            if (!list->isHidden()) return list;
        return nullptr;
    }
    // Records `score` of the player with a Yes to the question.
    void Record(int typePartie, int score) {
        // The Yes is queued before the call because the question is asked inside CheckNewScore;
        // typePartie 0 is classic and 1 duplicate, as the sections checked after each call show.
        messages.answers.push_back(kAnswerYes);
        CheckNewScore(GameTypeOf(typePartie), State().NomJoueur, score, &board);
    }

    // Tests step this clock with Advance to run the window's delayed load and congratulation.
    VirtualTime time;
    QTemporaryDir dir;
    QWidget board;
    // A reference to the one shared window, so its loaded state and widget persist between calls
    // and between cases of a loop until Unload.
    FrmBest& best = Results().FrmBest;
};

TEST_F(FrmBestTest, RecordingAQualifyingScoreWritesOneKeyAndShowsItRanked) {
    // 250 ranks second among 300, 200, 100 and goes under key 4, after the largest key 3; rank 2
    // is within the five best, hence the BRAVO box.
    Store(kClassic, Numbered({300, 200, 100}));
    Record(0, 250);

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Marie, vous avez réalisé un score de 250 points.      \r\n"
                                      "\r\nVoulez-vous inscrire ce résultat dans le tableau\r\n"
                                      "récapitulant les trente meilleurs scores ?");
    EXPECT_EQ(messages.shown[0].code, 68);
    EXPECT_EQ(messages.shown[0].title, "Tavelune");
    const BestScoreEntries stored = Stored(kClassic);
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[3].first, "4");
    // Score, four spaces, the name followed by sixteen spaces, then the date and time of
    // recording, which vary and are matched as digits.
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^250    Marie {16}\\d\\d/\\d\\d/\\d\\d   \\d\\d:\\d\\d$"))
                    .match(QString::fromStdString(stored[3].second))
                    .hasMatch())
        << stored[3].second;
    // Recording leaves the score and state 1 in the program state, and the board disabled until
    // the window closes.
    EXPECT_EQ(State().NouveauScore, 250);
    EXPECT_EQ(State().EtatMeilleurs, 1);
    EXPECT_FALSE(WindowEnabled(&board));
    ASSERT_TRUE(best.Loaded());
    EXPECT_EQ(best.Widget()->windowTitle(), "Les 30 meilleurs scores - Mode classique");
    EXPECT_TRUE(Ui().CmdTrier0->font().bold());

    time.Advance(100);
    // Each line is the rank in three digits, two spaces, then the stored text, so the new entry
    // appears whole on row 1.
    const QStringList lines = Lines(Ui().Lstr0);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], QString::fromStdString("002  " + stored[3].second));
    EXPECT_EQ(ShownList(), Ui().Lstr0);
    EXPECT_TRUE(Ui().CmdEff->isEnabledTo(best.Widget()));
    EXPECT_EQ(Ui().Lstr0->currentRow(), 1) << "the new score's line chosen";
    // The congratulation comes rank × 10 ms after the load: for rank 2, nothing 10 ms on and the
    // box at 20 ms, code 64, after which the state returns to 0.
    time.Advance(10);
    EXPECT_EQ(messages.shown.size(), 1u) << "the congratulation waits rank × 10 ms";
    time.Advance(10);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text,
              "BRAVO !\r\n\r\nVotre score figure parmi les cinq meilleurs du classement.      ");
    EXPECT_EQ(messages.shown[1].code, 64);
    EXPECT_EQ(messages.shown[1].title, "Tavelune");
    EXPECT_EQ(State().EtatMeilleurs, 0);

    // Closing unloads the window, enables the board again and sets the state back to -1.
    Ui().CmdFerme->click();
    EXPECT_FALSE(best.Loaded());
    EXPECT_TRUE(WindowEnabled(&board));
    EXPECT_EQ(State().EtatMeilleurs, -1);
}

TEST_F(FrmBestTest, AScoreThatDoesNotEnterOrIsDeclinedWritesNothing) {
    struct Case {
        const char* name;
        int score;
        std::deque<std::int16_t> answers;
        std::string box;
    };
    // Against a full table of 300 to 329, each case shows exactly one box and must leave the
    // thirty entries unchanged; the declined case qualifies with 301 but answers No.
    const Case cases[] = {
        {"equal to the lowest",
         300,
         {},
         "Désolé, mais votre score, bien que respectable, n'est       \r\n"
         "pas suffisant pour figurer dans les trente meilleurs."},
        {"negative, equal to the lowest",
         -300,
         {},
         "Désolé, mais votre score, bien que respectable, n'est       \r\n"
         "pas suffisant pour figurer dans les trente meilleurs."},
        {"declined",
         301,
         {kAnswerNo},
         "Marie, vous avez réalisé un score de 301 points.      \r\n\r\n"
         "Voulez-vous inscrire ce résultat dans le tableau\r\n"
         "récapitulant les trente meilleurs scores ?"},
    };
    const BestScoreEntries thirty = Numbered(Range(300, 30));
    Store(kClassic, thirty);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scripted boxes outlast an iteration, so the shown list and the answers are reset per
        // case.
        messages.shown.clear();
        messages.answers = c.answers;
        CheckNewScore(GameType::Classique, "Marie", c.score, &board);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, c.box);
        EXPECT_EQ(messages.shown[0].title, "Tavelune");
        EXPECT_EQ(Stored(kClassic), thirty);
        EXPECT_FALSE(best.Loaded());
        EXPECT_TRUE(WindowEnabled(&board));
        EXPECT_EQ(State().EtatMeilleurs, -1);
    }
}

TEST_F(FrmBestTest, TheFirstScoreOfATypeGoesUnderKeyOneWithoutCongratulation) {
    // A duplicate score with an empty duplicate section is written under key 1 and listed alone,
    // and a table of one draws no congratulation; the classic section keeps its one entry.
    Store(kClassic, Numbered({100}));
    State().TypePartie = GameType::Duplicate;
    Record(1, 212);
    EXPECT_EQ(Stored(kClassic).size(), 1u);
    ASSERT_EQ(Stored(kDuplicate).size(), 1u);
    EXPECT_EQ(Stored(kDuplicate)[0].first, "1");
    time.Advance(1000);
    EXPECT_EQ(Lines(Ui().Lstr1).size(), 1);
    EXPECT_EQ(ShownList(), Ui().Lstr1);
    EXPECT_EQ(messages.shown.size(), 1u) << "a lone entry is not congratulated";
    EXPECT_EQ(State().EtatMeilleurs, 0);
}

TEST_F(FrmBestTest, AThirtyFirstEntryIsListedAndTheTableTrimmedBackToThirty) {
    // Table 300 to 329 under keys 1 to 30; 301 goes under key 31, so 31 entries exist until the
    // load trims back to thirty by dropping the lowest score.
    Store(kClassic, Numbered(Range(300, 30)));
    Record(0, 301);
    EXPECT_EQ(Stored(kClassic).size(), 31u);
    time.Advance(100);
    const BestScoreEntries stored = Stored(kClassic);
    ASSERT_EQ(stored.size(), 30u);
    EXPECT_EQ(stored[0].first, "2") << "the lowest, 300 under key 1, is dropped";
    EXPECT_EQ(stored.back().first, "31");
    EXPECT_EQ(Lines(Ui().Lstr0).size(), 30);
    // Row 28 is rank 29: the new 301 stands above the stored 301, so the congratulation waits 290
    // ms, nothing at 280 and the box at 290.
    EXPECT_EQ(Ui().Lstr0->currentRow(), 28) << "the better of two equal scores";
    time.Advance(280);
    EXPECT_EQ(messages.shown.size(), 1u);
    time.Advance(10);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, "Bravo !\r\n\r\nVotre score figure à la 29 ème place dans "
                                      "la      \r\nliste des trente meilleurs.");

    // After closing, the next score goes under key 32, one past the largest key left after
    // trimming, not past the entry count.
    Ui().Foc->click();
    Record(0, 329);
    EXPECT_EQ(Stored(kClassic).back().first, "32");
}

TEST_F(FrmBestTest, ARecordedScoreThatIsNotListedIsNotCongratulated) {
    // 500 tops 200 and 100 and draws the SUPER SCORE box. A score of 0 is then written as a fourth
    // entry, but the list shows only the three scores above it, selects no row and shows no
    // congratulation.
    Store(kClassic, Numbered({200, 100}));
    Record(0, 500);
    time.Advance(1000);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text.substr(0, 13), "SUPER SCORE !");
    Ui().CmdFerme->click();

    messages.shown.clear();
    Record(0, 0);
    EXPECT_EQ(Stored(kClassic).size(), 4u) << "a score of 0 is stored";
    time.Advance(1000);
    EXPECT_EQ(Lines(Ui().Lstr0).size(), 3) << "but never listed";
    EXPECT_EQ(Ui().Lstr0->currentRow(), -1) << "no line chosen";
    EXPECT_EQ(BoxTexts().size(), 1u) << "no congratulation at an earlier rank";
    EXPECT_EQ(State().EtatMeilleurs, 0);
}

TEST_F(FrmBestTest, AFailingCheckRecordsNothingAndLetsTheMoveClockRun) {
    // Fifty-one stored entries make the check fail: one error box with code 0, and nothing
    // written, loaded or disabled.
    Store(kClassic, Numbered(Range(100, 51)));
    CheckNewScore(GameType::Classique, "Marie", 999, &board);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Erreur interne 127 - 9\r\nL'indice n'appartient pas à la sélection");
    EXPECT_EQ(messages.shown[0].code, 0);
    EXPECT_EQ(messages.shown[0].title, "Tavelune");
    EXPECT_EQ(Stored(kClassic).size(), 51u);
    EXPECT_FALSE(best.Loaded());
    EXPECT_TRUE(WindowEnabled(&board));
    EXPECT_EQ(State().EtatMeilleurs, -1);
}

TEST_F(FrmBestTest, AScoreTheDiskRefusedIsNeitherListedNorWrittenLater) {
    Store(kClassic, Numbered({300, 200, 100}));
    // The second hook empties the settings file after each write, so the save of 250 does not
    // reach the disk; an error box follows the question and no window opens.
    SetSettingsDiskFaults({{}, [](const QString& written) { QFile(written).resize(0); }});
    Record(0, 250);
    SetSettingsDiskFaults({});
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text,
              "Erreur interne 127 - 75\r\nErreur d'accès au fichier des réglages");
    EXPECT_FALSE(best.Loaded());
    EXPECT_EQ(Stored(kClassic), Numbered({300, 200, 100}));

    // Viewing reads the table back from the settings, where the refused 250 must not appear.
    best.OpenForViewing(&board);
    Ui().CmdTrier0->click();
    time.Advance(100);
    EXPECT_EQ(Lines(Ui().Lstr0).size(), 3);
    EXPECT_FALSE(Lines(Ui().Lstr0).join(' ').contains("250"));
    best.Unload();
    Record(0, 150);
    // A new store on the same file reads what is on disk after recording 150: four entries (300,
    // 200, 100, 150), none of them 250.
    const BestScoreEntries stored = SettingsStore(Settings().FileName()).GetAllSettings(kClassic);
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_TRUE(std::none_of(stored.begin(), stored.end(), [](const auto& entry) {
        return entry.second.rfind("250", 0) == 0;
    })) << "the refused score is not written with the next one";
}

TEST_F(FrmBestTest, ViewingShowsTheHelpThenEachTableReadOnce) {
    // Viewing opens on the help text in LstrEcran with CmdEff off. Choosing a table clears the
    // help, shows the busy pointer until the load ends, and lists entries best first: 340 (J2) as
    // rank 1, 120 (J1) as rank 2.
    Store(kClassic, Numbered({120, 340}));
    best.OpenForViewing(&board);
    EXPECT_EQ(State().EtatMeilleurs, 0);
    EXPECT_FALSE(WindowEnabled(&board));
    EXPECT_TRUE(best.Widget()->isVisible());
    EXPECT_EQ(best.Widget()->windowTitle(), "Affichage des scores");
    EXPECT_EQ(ShownList(), Ui().LstrEcran);
    EXPECT_EQ(Lines(Ui().LstrEcran), QStringList({"", "", "", "Pour afficher les meilleurs scores,",
                                                  "", "  à l'aide des boutons de couleur,", "",
                                                  "  sélectionnez un type de partie."}));
    EXPECT_FALSE(Ui().CmdEff->isEnabledTo(best.Widget()));
    const std::pair<QPushButton*, QString> buttons[] = {
        {Ui().CmdTrier0, "Les meilleurs scores en mode classique"},
        {Ui().CmdTrier1, "Les meilleurs scores en mode duplicate"},
        {Ui().CmdTrier2, "Les meilleurs scores en mode entraînement"},
        {Ui().CmdEff, "Effacer la liste des meilleurs scores"},
        {Ui().CmdFerme, "Quitter"}};
    for (const auto& [button, tip] : buttons)
        EXPECT_EQ(button->toolTip(), tip) << button->text().toStdString();

    Ui().CmdTrier0->click();
    EXPECT_EQ(best.Widget()->windowTitle(), "Les 30 meilleurs scores - Mode classique");
    EXPECT_EQ(Ui().LstrEcran->count(), 0);
    EXPECT_TRUE(BusyPointerShown());
    time.Advance(100);
    EXPECT_FALSE(BusyPointerShown());
    EXPECT_EQ(Lines(Ui().Lstr0), QStringList({QString::fromStdString("001  " + Rec(340, "J2")),
                                              QString::fromStdString("002  " + Rec(120, "J1"))}));
    EXPECT_TRUE(Ui().CmdEff->isEnabledTo(best.Widget()));

    // The duplicate table is empty: an information box with the fixed title, and its button is
    // turned off and unbolded, as is CmdEff.
    Ui().CmdTrier1->click();
    time.Advance(100);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Aucun score n'est actuellement enregistré en mode duplicate.      ");
    EXPECT_EQ(messages.shown[0].code, 64);
    EXPECT_EQ(messages.shown[0].title, kFixedTitle);
    EXPECT_EQ(ShownList(), Ui().Lstr1);
    EXPECT_FALSE(Ui().CmdTrier1->isEnabledTo(best.Widget()));
    EXPECT_FALSE(Ui().CmdTrier1->font().bold());
    EXPECT_FALSE(Ui().CmdEff->isEnabledTo(best.Widget()));

    // A third classic entry stored now is not seen, since a table already read in this opening is
    // not read again; the empty duplicate button stays off.
    Store(kClassic, Numbered({120, 340, 999}));
    Ui().CmdTrier0->click();
    time.Advance(100);
    EXPECT_EQ(Lines(Ui().Lstr0).size(), 2) << "a table is read once per opening";
    EXPECT_FALSE(Ui().CmdTrier1->isEnabledTo(best.Widget())) << "an empty table stays off";
    EXPECT_EQ(State().EtatMeilleurs, 0);
}

TEST_F(FrmBestTest, EveryWayOfClosingGivesTheBoardBack) {
    // Each way is tried right after choosing the training table, empty in this test, while its
    // load is still pending; the 1000 ms advanced afterwards would let a surviving load raise a
    // box.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Fermer", [this] { Ui().CmdFerme->click(); }},
        {"Foc", [this] { Ui().Foc->click(); }},
        {"Enter", [this] { QTest::keyClick(best.Widget(), Qt::Key_Return); }},
        {"Escape", [this] { QTest::keyClick(best.Widget(), Qt::Key_Escape); }},
        {"close box", [this] { best.Widget()->close(); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        best.OpenForViewing(&board);
        Ui().CmdTrier2->click();
        close();
        EXPECT_FALSE(best.Loaded());
        EXPECT_TRUE(WindowEnabled(&board));
        EXPECT_EQ(State().EtatMeilleurs, -1);
        EXPECT_FALSE(BusyPointerShown());
        time.Advance(1000);
        EXPECT_TRUE(messages.shown.empty()) << "no loader outlives the window";
    }
}

// Clearing loses the table for good: the question has Non as its default button.
TEST_F(FrmBestTest, ClearingTheShownTableAsksFirst) {
    struct Case {
        const char* name;
        std::function<std::int16_t(const ScriptedMessages::Box&)> answer;
        bool cleared;
    };
    // The Enter case answers with whatever a real box's default button gives, which must leave the
    // table in place.
    const Case cases[] = {
        {"Non", [](const ScriptedMessages::Box&) { return kAnswerNo; }, false},
        {"Oui", [](const ScriptedMessages::Box&) { return kAnswerYes; }, true},
        {"Enter", EnterOnTheRealBox, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        Store(kClassic, Numbered({150, 250}));
        best.OpenForViewing(&board);
        // Called directly, since the button is disabled before a table is shown: the handler
        // itself must then ask nothing.
        best.CmdEff_Click();
        EXPECT_TRUE(messages.shown.empty()) << "nothing to clear before a table is shown";
        Ui().CmdTrier0->click();
        time.Advance(100);
        // The answer is pushed while the box is open, so it can be computed from the box itself,
        // as the Enter case needs.
        messages.whileOpen = [&](const ScriptedMessages::Box& box) {
            messages.answers.push_back(c.answer(box));
        };
        Ui().CmdEff->click();
        messages.whileOpen = nullptr;
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text,
                  "Voulez-vous vraiment effacer la liste des meilleurs scores en mode classique ?");
        // Yes and No buttons, the question icon, and No as the default button.
        EXPECT_EQ(messages.shown[0].code, kBoxYesNo + kBoxQuestion + kBoxNoByDefault);
        EXPECT_EQ(messages.shown[0].title, kFixedTitle);
        EXPECT_EQ(Stored(kClassic).empty(), c.cleared);
        EXPECT_EQ(Ui().Lstr0->count(), c.cleared ? 0 : 2);
        EXPECT_EQ(Ui().CmdEff->isEnabledTo(best.Widget()), !c.cleared);
        EXPECT_EQ(Ui().CmdTrier0->isEnabledTo(best.Widget()), !c.cleared);
        // The shared window is unloaded so the next case opens it afresh after storing its two
        // entries again.
        best.Unload();
    }
}

// However it opens, the window takes the keyboard from the board window, even where showing a
// window does not move the keyboard: Escape, pressed at once, closes it.
TEST_F(FrmBestTest, TheWindowTakesTheKeyboardAsItOpens) {
    const std::pair<const char*, std::function<void()>> openings[] = {
        {"best-scores button", [this] { best.OpenForViewing(&board); }},
        {"score recorded", [this] { Record(0, 250); }},
    };
    // The board is shown so it can be the active window each opening starts from.
    board.show();
    for (const auto& [name, open] : openings) {
        SCOPED_TRACE(name);
        board.activateWindow();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &board);
        {
            // The filter lives only while the window opens and the resulting events are processed,
            // so the board keeps the keyboard unless the window takes it itself.
            const NoWindowManager screen;
            open();
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(best.Loaded());
        EXPECT_EQ(QApplication::activeWindow(), best.Widget());
        // Keys go to the widget with the keyboard, or else to the active window.
        QWidget* keyboard = QApplication::focusWidget();
        QTest::keyClick(keyboard ? keyboard : QApplication::activeWindow(), Qt::Key_Escape);
        EXPECT_FALSE(best.Loaded());
        EXPECT_TRUE(WindowEnabled(&board));
        // Unloads in case Escape did not close the window, so the next opening starts fresh.
        best.Unload();
    }
}

TEST_F(FrmBestTest, ADamagedTableLoadsAndIsTrimmed) {
    // Keys 1 to 40 hold 200 to 239, three of them with unreadable values, plus keys x, 007b, 99
    // and 00012. Loading lists the thirty best without any box: 900 (x), 800 (00012), then 239
    // down to 212, leaving out the bad values and the 150 under key 99.
    BestScoreEntries damaged = Numbered(Range(200, 40));
    damaged[3].second = "abc";
    damaged[7].second = "";
    damaged[9].second = "   ";
    damaged.insert(damaged.end(), {{"x", Rec(900, "Xavier")},
                                   {"007b", "-"},
                                   {"99", Rec(150, "Nouveau")},
                                   {"00012", Rec(800, "Zéro")}});
    Store(kClassic, damaged);
    best.OpenForViewing(&board);
    Ui().CmdTrier0->click();
    time.Advance(100);
    const QStringList lines = Lines(Ui().Lstr0);
    ASSERT_EQ(lines.size(), 30);
    EXPECT_TRUE(lines[0].contains("Xavier"));
    EXPECT_TRUE(lines[1].contains("Zéro"));
    EXPECT_EQ(Stored(kClassic).size(), 30u);
    EXPECT_TRUE(messages.shown.empty());
    Ui().CmdFerme->click();

    // The largest numbered key left after trimming is 40, so 700 goes under key 41.
    Record(0, 700);
    const BestScoreEntries stored = Stored(kClassic);
    EXPECT_EQ(stored.size(), 31u);
    const auto added = std::find_if(stored.begin(), stored.end(),
                                    [](const auto& entry) { return entry.first == "41"; });
    ASSERT_NE(added, stored.end()) << "after the largest key, 40";
    EXPECT_EQ(added->second.substr(0, 12), "700    Marie");
}

TEST_F(FrmBestTest, EntriesAreReadInTheOrderOfTheirKeys) {
    // Twelve equal scores stored from key 12 down to key 1: the listing follows the keys, so row i
    // shows rank i+1, padded to three digits, and the name J(i+1).
    BestScoreEntries entries = Numbered(std::vector<int>(12, 100));
    std::reverse(entries.begin(), entries.end());
    Store(kClassic, entries);
    best.OpenForViewing(&board);
    Ui().CmdTrier0->click();
    time.Advance(100);
    const QStringList lines = Lines(Ui().Lstr0);
    ASSERT_EQ(lines.size(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(lines[i].startsWith(
            QStringLiteral("%1  100    J%2 ").arg(i + 1, 3, 10, QLatin1Char('0')).arg(i + 1)))
            << lines[i].toStdString();
}

TEST_F(FrmBestTest, ASecondRequestUsesTheOpenWindow) {
    // Opening again and recording both reuse the one widget; recording sets state 1, reads the
    // table again despite the earlier read, and the BRAVO for rank 2 returns the state to 0.
    Store(kClassic, Numbered({300, 200}));
    best.OpenForViewing(&board);
    const QWidget* window = best.Widget();
    Ui().CmdTrier0->click();
    time.Advance(100);
    best.OpenForViewing(&board);
    EXPECT_EQ(best.Widget(), window);
    EXPECT_EQ(State().EtatMeilleurs, 0);

    Record(0, 250);
    EXPECT_EQ(best.Widget(), window);
    EXPECT_EQ(board.findChildren<QWidget*>(QStringLiteral("FrmBest")).size(), 1);
    EXPECT_EQ(State().EtatMeilleurs, 1);
    time.Advance(100);
    EXPECT_EQ(Lines(Ui().Lstr0).size(), 3) << "the table is read again";
    time.Advance(20);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text.substr(0, 7), "BRAVO !");
    EXPECT_EQ(State().EtatMeilleurs, 0);
    Ui().CmdFerme->click();
    EXPECT_TRUE(WindowEnabled(&board));
}

TEST_F(FrmBestTest, AnotherTableChosenBeforeTheCongratulationIsOnlyShown) {
    // Switching to the duplicate table before the congratulation shows the duplicate list, yet the
    // classic list keeps the new row selected and the congratulation is for rank 2 of the classic
    // table.
    Store(kClassic, Numbered({300, 200}));
    Store(kDuplicate, Numbered({250, 100}));
    Record(0, 250);
    Ui().CmdTrier1->click();
    time.Advance(100);
    EXPECT_EQ(ShownList(), Ui().Lstr1);
    EXPECT_EQ(Ui().Lstr0->currentRow(), 1);
    time.Advance(20);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text.substr(0, 7), "BRAVO !") << "rank 2 of the classic table";
    EXPECT_EQ(State().EtatMeilleurs, 0);
}

TEST_F(FrmBestTest, HeadersStandOverTheirColumnsAndTextsFit) {
    Store(kClassic, Numbered({345}));
    best.OpenForViewing(&board);
    Ui().CmdTrier0->click();
    time.Advance(100);
    QListWidget* list = Ui().Lstr0;
    const QString line = list->item(0)->text();
    const QFontMetrics metrics(list->font());
    // Left edge of the text in the list: list position, viewport offset, item rectangle, focus
    // frame margin, plus 1 pixel.
    const int textLeft =
        list->x() + list->viewport()->x() + list->visualItemRect(list->item(0)).left() +
        list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    // Rank, points, name, date and time start at these characters of a line.
    const int columns[] = {0, 5, 12, 33, 44};
    const QString headers[] = {"Rang", "Points", "Nom du joueur", "Date", "Heure "};
    ASSERT_EQ(Ui().Lbl.size(), std::size(headers));
    // Each header must sit within 1 pixel of where its column's characters start, e.g. points at
    // character 5, after "001  ", and the name at 12, after "345    "; its trimmed text must also
    // fit its width.
    for (std::size_t i = 0; i < std::size(headers); ++i) {
        const QLabel* header = Ui().Lbl[i];
        EXPECT_EQ(header->text(), headers[i]);
        EXPECT_NEAR(header->x(), textLeft + metrics.horizontalAdvance(line.left(columns[i])), 1)
            << headers[i].toStdString();
        EXPECT_LE(QFontMetrics(header->font()).horizontalAdvance(header->text().trimmed()),
                  header->width());
    }
    // The whole line must fit the viewport, and each button must be at least as wide as its size
    // hint.
    EXPECT_LE(metrics.horizontalAdvance(line), list->viewport()->width());
    for (QPushButton* button :
         {Ui().CmdTrier0, Ui().CmdTrier1, Ui().CmdTrier2, Ui().CmdEff, Ui().CmdFerme})
        EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
}

} // namespace

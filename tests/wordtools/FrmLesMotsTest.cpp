/*
 * Tests the all-words finder on virtual time with a seven-word dictionary. ShowFor fills the
 * letters box at once, the window appears 50 ms later, and the search ends 250 ms after that. The
 * results fill eight columns, one per word length from 2 to 9, and each line holds the word and
 * the letters its jokers play. Further tests cover the start and end filters, what the letters box
 * accepts, the question asked above 6,000 results, and closing or reopening the window while a
 * search waits on that question.
 */
#include "WordToolsFixture.h"
#include "common/qt/WindowEnabled.h"
#include "support/FixtureDictionary.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextDocument>
#include <functional>
#include <string>
#include <vector>

namespace {

// With the rack ABE? these give BA and BE, EAU with a joker U, ABBE with a joker B and BAIE with a
// joker I; ZO and ZOO need an O.
const std::vector<std::string> kWords = {"ABBE", "BA", "BAIE", "BE", "EAU", "ZO", "ZOO"};

// Every arrangement of 2 to `longest` distinct letters of A..H: 8,792 words up to 5 letters,
// 28,952 up to 6, all made by the letters ABCDEFGH.
std::vector<std::string> Arrangements(std::size_t longest) {
    std::vector<std::string> words;
    // The lambda is held in a std::function so that it can call itself through the reference it
    // captures.
    const std::function<void(std::string)> extend = [&](std::string word) {
        // Every word of two letters or more is kept, so the list holds 8×7 = 56 two-letter words,
        // 336 of three, 1,680 of four, 6,720 of five and 20,160 of six.
        if (word.size() >= 2) words.push_back(word);
        if (word.size() == longest) return;
        for (char c = 'A'; c <= 'H'; ++c)
            if (word.find(c) == std::string::npos) extend(word + c);
    };
    extend("");
    std::sort(words.begin(), words.end());
    return words;
}

class FrmLesMotsTest : public WordToolsTest {
protected:
    void SetUp() override {
        WordToolsTest::SetUp();
        LoadFixtureDictionary(resources, kWords);
    }

    const FrmLesMots::Controls& Ui() { return *finder.Ui(); }
    // Whether the finder is loaded and on the screen.
    bool Shown() const { return finder.Loaded() && !finder.Widget()->isHidden(); }
    // Opens the finder on `rack` and lets its first search end.
    void OpenAndSearch(const std::string& rack) {
        // ShowFor keeps the window hidden for 50 ms, and the search it starts ends 250 ms after
        // that.
        finder.ShowFor(rack);
        time.Advance(50 + 250);
    }
    std::vector<std::string> Columns() {
        std::vector<std::string> texts;
        // Column k holds the words of k + 2 letters, as the labels 02 to 09 checked below show.
        for (QPlainTextEdit* column : Ui().TexL)
            texts.push_back(column->toPlainText().toStdString());
        return texts;
    }
    std::vector<std::string> Counts() {
        std::vector<std::string> counts;
        for (QLabel* count : Ui().LblN)
            counts.push_back(count->text().toStdString());
        return counts;
    }
    std::string Total() { return Ui().LblSol->text().toStdString(); }
    std::string Caption() { return Ui().CmdTlM->text().toStdString(); }
    // The question of the search about more than 6,000 results.
    int Questions() const {
        // Counts the boxes with code 260, which the tests below treat as that question; each
        // search that crosses the limit shows one.
        return static_cast<int>(std::count_if(messages.shown.begin(), messages.shown.end(),
                                              [](const auto& box) { return box.code == 260; }));
    }

    FrmLesMots& finder = WordTools().FrmLesMots;
};

TEST_F(FrmLesMotsTest, OpensOnTheRackAndSearchesItInColumnsByLength) {
    finder.ShowFor("abe?");
    // The rack is already in the box, upper-cased, but the window still waits on its first timer.
    EXPECT_TRUE(finder.Widget()->isHidden());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Ui().TxtR->text(), "ABE?");
    EXPECT_EQ(Ui().LblLen->text(), "4");
    EXPECT_EQ(finder.Widget()->windowTitle(), "Tous les mots possibles");

    time.Advance(50);
    EXPECT_FALSE(finder.Widget()->isHidden());
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Total(), "Recherche en cours...");
    EXPECT_TRUE(BusyPointerShown());
    EXPECT_FALSE(Ui().CmdTlM->isEnabled());

    time.Advance(250);
    EXPECT_EQ(Columns(),
              (std::vector<std::string>{"BA\nBE", "EAU U", "ABBE B\nBAIE I", "", "", "", "", ""}));
    EXPECT_EQ(Counts(), (std::vector<std::string>{"2", "1", "2", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(Total(), "5 solutions.");
    EXPECT_FALSE(BusyPointerShown());
    EXPECT_TRUE(WindowEnabled(finder.Widget()));
    EXPECT_TRUE(Ui().CmdTlM->isEnabled());
    for (std::size_t k = 0; k < Ui().LblL.size(); ++k)
        EXPECT_EQ(Ui().LblL[k]->text().toStdString(), "0" + std::to_string(k + 2));
}

TEST_F(FrmLesMotsTest, EachColumnShowsItsLongestLinesWhole) {
    OpenAndSearch("abe?");
    QWidget* window = finder.Widget();
    EXPECT_EQ(window->size(), QSize(860, 580));
    // A word of the column's length, a blank and two joker letters; W is the widest letter.
    for (std::size_t length = 2; length <= 9; ++length) {
        QPlainTextEdit* column = Ui().TexL[FrmLesMots::Column(length)];
        const QString word(static_cast<int>(length), QLatin1Char('W'));
        // The second line is the last length + 3 characters of ESCRIMANT CE: for length 2 it is NT
        // CE, and for length 9 it is the whole text.
        for (const QString& line : {word + " WW", QString("ESCRIMANT CE").right(length + 3)}) {
            // A full column, its scroll bar shown.
            column->setPlainText(QStringList(100, line).join('\n'));
            QCoreApplication::processEvents();
            ASSERT_TRUE(column->verticalScrollBar()->isVisible());
            // The room a line needs is its advance in the column's font plus the document margin
            // on both sides.
            const int needed = column->fontMetrics().horizontalAdvance(line) +
                               2 * static_cast<int>(column->document()->documentMargin());
            EXPECT_LE(needed, column->viewport()->width()) << line.toStdString();
        }
    }
}

TEST_F(FrmLesMotsTest, TheFiltersChangeTheCaptionAndTheNextSearchOnly) {
    OpenAndSearch("ABE?");
    const std::vector<std::string> all = Columns();
    EXPECT_EQ(Ui().Opt1[0]->text(), "Tous  les  mots");
    EXPECT_EQ(Ui().Opt1[1]->text(), "Commençant par");
    EXPECT_EQ(Ui().Opt1[2]->text(), "Se  terminant par");
    EXPECT_EQ(Ui().Lbl1->text(), "Afficher les mots:");

    // Choosing a filter changes only the caption and which letter list is enabled; the columns
    // stay as they were until the search button is pressed.
    QTest::mouseClick(Ui().Opt1[1], Qt::LeftButton);
    EXPECT_EQ(Caption(), "Mots commençant par ''A''");
    EXPECT_TRUE(Ui().CboC->isEnabled());
    EXPECT_FALSE(Ui().CboT->isEnabled());
    Ui().CboC->setCurrentIndex(1);
    // setCurrentIndex emits no activated signal, so the test sends the one that a user's choice
    // would.
    emit Ui().CboC->activated(1);
    EXPECT_EQ(Caption(), "Mots commençant par ''B''");
    EXPECT_EQ(Columns(), all);
    Ui().CmdTlM->click();
    time.Advance(250);
    // Starting with B keeps BA, BE and BAIE, while ABBE and EAU start otherwise. A search from the
    // window already open needs only the 250 ms step.
    EXPECT_EQ(Columns(), (std::vector<std::string>{"BA\nBE", "", "BAIE I", "", "", "", "", ""}));
    EXPECT_EQ(Total(), "3 solutions.");

    QTest::mouseClick(Ui().Opt1[2], Qt::LeftButton);
    EXPECT_EQ(Caption(), "Mots  finissant  par   ''A''");
    EXPECT_FALSE(Ui().CboC->isEnabled());
    EXPECT_TRUE(Ui().CboT->isEnabled());
    Ui().CboT->setCurrentIndex(1);
    emit Ui().CboT->activated(1);
    EXPECT_EQ(Caption(), "Mots  finissant  par   ''B''");
    Ui().CmdTlM->click();
    time.Advance(250);
    EXPECT_EQ(Total(), "Aucune solution.") << "ABBE (B) ends with E; its joker plays the B";

    QTest::mouseClick(Ui().Opt1[0], Qt::LeftButton);
    EXPECT_EQ(Caption(), "Tous  les  mots  possibles");
    EXPECT_FALSE(Ui().CboC->isEnabled());
    EXPECT_FALSE(Ui().CboT->isEnabled());
}

TEST_F(FrmLesMotsTest, TheLettersBoxKeepsOnlyLettersAndTwoJokersHoweverTheyCome) {
    // Opened empty so that each case starts from a blank box. The box holds at most nine
    // characters, and at most two of them may be jokers.
    OpenAndSearch("");
    QLineEdit* box = Ui().TxtR;
    const struct {
        const char* name;
        std::function<void()> enter;
        const char* shown;
    } cases[] = {
        {"typed", [&] { QTest::keyClicks(box, "abe?"); }, "ABE?"},
        {"third joker typed", [&] { QTest::keyClicks(box, "a???"); }, "A??"},
        {"tenth letter typed", [&] { QTest::keyClicks(box, "abcdefghij"); }, "ABCDEFGHI"},
        {"digits and signs typed", [&] { Type(box, QString::fromUtf8("1e2-a b")); }, "EAB"},
        // Accented letters are their plain letters, ligatures two letters.
        {"accents typed", [&] { Type(box, QString::fromUtf8("été")); }, "ETE"},
        {"capitals with accents typed", [&] { Type(box, QString::fromUtf8("ÎLOTÇÀ")); }, "ILOTCA"},
        {"ligatures typed", [&] { Type(box, QString::fromUtf8("cœur æ")); }, "COEURAE"},
        {"a ligature at the limit", [&] { Type(box, QString::fromUtf8("abcdefghœ")); },
         "ABCDEFGHO"},
        {"pasted",
         [&] {
             // The literal is split so that d is not read as part of the \xA9 hex escape; the two
             // bytes before it are é in UTF-8. The third ? is dropped and é becomes E.
             Paste(box, "a1?b?c?\xC3\xA9"
                        "d");
         },
         "A?B?CED"},
        {"dropped", [&] { box->insert(QStringLiteral("z\u00C9o\tO")); }, "ZEOO"},
        // The box's own limit cuts first.
        {"set", [&] { box->setText(QStringLiteral("??x?ABCDEFGHIJK")); }, "??XABCDE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box->clear();
        c.enter();
        EXPECT_EQ(box->text().toStdString(), c.shown);
        // The length label follows the box after each change, whatever characters the box removed.
        EXPECT_EQ(Ui().LblLen->text().toStdString(), std::to_string(box->text().size()));
    }
}

TEST_F(FrmLesMotsTest, APasteInTheMiddleKeepsTheCaretAfterWhatItAdded) {
    OpenAndSearch("");
    QLineEdit* box = Ui().TxtR;
    QTest::keyClicks(box, "ae");
    // With the caret between A and E, the pasted -b1c- keeps only B and C, and the caret lands
    // after them at 3. Typing œ then adds two letters and moves the caret to 5.
    box->setCursorPosition(1);
    Paste(box, "-b1c-");
    EXPECT_EQ(box->text(), "ABCE");
    EXPECT_EQ(box->cursorPosition(), 3);
    Type(box, QString::fromUtf8("œ"));
    EXPECT_EQ(box->text(), "ABCOEE");
    EXPECT_EQ(box->cursorPosition(), 5) << "after both letters";
}

TEST_F(FrmLesMotsTest, TheButtonNeedsTwoLettersAlsoAfterASearchButEnterSearchesAnyway) {
    finder.ShowFor("");
    EXPECT_FALSE(Ui().CmdTlM->isEnabled());
    EXPECT_EQ(Ui().LblLen->text(), "0");
    // Even an empty rack runs a search, which finds nothing.
    time.Advance(300);
    EXPECT_EQ(Total(), "Aucune solution.");
    EXPECT_FALSE(Ui().CmdTlM->isEnabled()) << "a search leaves the rule as it found it";
    QTest::keyClicks(Ui().TxtR, "b");
    // Return starts a search on the single letter B, although the button stays off.
    QTest::keyClick(Ui().TxtR, Qt::Key_Return);
    EXPECT_EQ(Total(), "Recherche en cours...");
    time.Advance(250);
    EXPECT_EQ(Total(), "Aucune solution.");
    QTest::keyClicks(Ui().TxtR, "e");
    EXPECT_TRUE(Ui().CmdTlM->isEnabled());
}

TEST_F(FrmLesMotsTest, TheBoardsButtonBringsTheOpenFinderForwardAndSearchesItsRackAgain) {
    OpenAndSearch("abe?");
    QTest::mouseClick(Ui().Opt1[2], Qt::LeftButton);
    // Index 14 picks O as the end letter for the ending-with filter chosen above.
    Ui().CboT->setCurrentIndex('O' - 'A');
    finder.Widget()->showMinimized();
    // Called again on the open window, ShowFor restores it from minimised and takes the new rack;
    // its search still waits for the 50 ms step.
    finder.ShowFor("o??");
    EXPECT_FALSE(finder.Widget()->windowState() & Qt::WindowMinimized);
    EXPECT_EQ(Ui().TxtR->text(), "O??");
    time.Advance(50);
    EXPECT_EQ(Total(), "Recherche en cours...");
    time.Advance(250);
    EXPECT_EQ(Columns(), (std::vector<std::string>{"ZO Z", "ZOO ZO", "", "", "", "", "", ""}))
        << "the open finder keeps its filter";

    QTest::mouseClick(Ui().CmdQ, Qt::LeftButton);
    EXPECT_FALSE(finder.Loaded());
    EXPECT_FALSE(Shown());
    // After CmdQ unloaded the window, a new load starts the filter controls from their first
    // choices.
    finder.ShowFor("abe?");
    EXPECT_TRUE(Ui().Opt1[0]->isChecked()) << "a new load starts from all words";
    EXPECT_EQ(Ui().CboC->currentText(), "A");
    EXPECT_EQ(finder.ModeFiltre, 0);
}

TEST_F(FrmLesMotsTest, TheCloseBoxClosesIt) {
    OpenAndSearch("abe?");
    finder.Widget()->close();
    EXPECT_FALSE(finder.Loaded());
    EXPECT_FALSE(Shown());
}

TEST_F(FrmLesMotsTest, InformationsExplainsTheJoker) {
    OpenAndSearch("abe?");
    Ui().CmdINFO->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    // The line breaks come from SautLigne, set to CR LF in SetUp, and the title comes from
    // TitreJeu.
    EXPECT_EQ(messages.shown[0].text,
              "Utilitaire pour rechercher tous les mots pouvant être formés      \r\n"
              "à partir des lettres d'un autre mot (de deux à neuf lettres).\r\n\r\n"
              "Vous pouvez utiliser le caractère '' ? '' en guise de joker.");
    EXPECT_EQ(messages.shown[0].code, 64);
    EXPECT_EQ(messages.shown[0].title, "Tavelune");
}

TEST_F(FrmLesMotsTest, AboveSixThousandResultsThePlayerChoosesWhetherToKeepThemAll) {
    // 8,792 results cross the 6,000 limit but not 10,000, so only the question is asked, and Yes
    // keeps every result.
    LoadFixtureDictionary(resources, Arrangements(5));
    messages.answers = {kAnswerYes};
    OpenAndSearch("ABCDEFGH");
    EXPECT_EQ(Questions(), 1);
    EXPECT_EQ(Total(), "8792 solutions.");
    EXPECT_EQ(Counts(),
              (std::vector<std::string>{"56", "336", "1680", "6720", "0", "0", "0", "0"}));
    EXPECT_EQ(Ui().TexL[0]->toPlainText().split('\n').size(), 56);
    // The window is unloaded so that the second search starts in a fresh one.
    finder.Unload();

    // No keeps 6,000 results, and the question is counted a second time.
    messages.answers = {kAnswerNo};
    OpenAndSearch("ABCDEFGH");
    EXPECT_EQ(Questions(), 2);
    EXPECT_EQ(Total(), "6000 solutions.");
}

TEST_F(FrmLesMotsTest, AboveTenThousandResultsTheyAreToldTooManyAndShownUnsorted) {
    LoadFixtureDictionary(resources, Arrangements(6));
    // Only one answer is scripted, so the boxes after the question must be OK-only, or Show fails
    // the test.
    messages.answers = {kAnswerYes};
    OpenAndSearch("ABCDEFGH");
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_TRUE(messages.shown[1].text.starts_with("Résultat de la recherche: 28952 mots"));
    EXPECT_EQ(Total(), "28952 solutions.");
    // Column 4 holds the six-letter words: 8·7·6·5·4·3 = 20,160.
    EXPECT_EQ(Ui().LblN[4]->text(), "20160");
    EXPECT_EQ(Ui().TexL[4]->toPlainText().split('\n').size(), 20160);
}

TEST_F(FrmLesMotsTest, ClosedWhileTheSearchAsksItsQuestionItShowsNothingAfterwards) {
    LoadFixtureDictionary(resources, Arrangements(5));
    messages.answers = {kAnswerYes};
    // Runs while the question is open and unloads the window out from under the waiting search.
    messages.whileOpen = [this](const ScriptedMessages::Box&) {
        const QPointer<QWidget> window = finder.Widget();
        finder.Unload();
        // The window's controls go now, while the search still waits on the question.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
    };
    OpenAndSearch("ABCDEFGH");
    EXPECT_EQ(Questions(), 1);
    EXPECT_FALSE(finder.Loaded());
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(BusyPointerShown());
    // Advancing further checks that no timer of the destroyed window fires.
    time.Advance(1000);
}

TEST_F(FrmLesMotsTest, ReopenedWhileTheSearchAsksItsQuestionTheNewSearchWaitsForIt) {
    LoadFixtureDictionary(resources, Arrangements(5));
    messages.answers = {kAnswerYes, kAnswerYes};
    messages.whileOpen = [this](const ScriptedMessages::Box&) {
        // The guard keeps any later box from reopening the window again.
        if (Questions() > 1) return;
        finder.Unload();
        finder.ShowFor("ab");
        time.Advance(50 + 250 + 250); // the new search comes due while this one waits
        EXPECT_EQ(Total(), "Recherche en cours...");
    };
    OpenAndSearch("ABCDEFGH");
    EXPECT_EQ(Total(), "Recherche en cours...");
    // Once the question is answered, the new search runs its last 250 ms step and finds AB and BA
    // among the arrangements.
    time.Advance(250);
    EXPECT_EQ(Total(), "2 solutions.");
    EXPECT_EQ(Columns()[0], "AB\nBA");
    EXPECT_FALSE(BusyPointerShown());
}

TEST_F(FrmLesMotsTest, ClosedBeforeItsTimersFireNothingRuns) {
    // Unloaded before its 50 ms step, the window never appears.
    finder.ShowFor("abe?");
    finder.Unload();
    time.Advance(1000);
    EXPECT_FALSE(Shown());

    OpenAndSearch("abe?");
    Ui().CmdTlM->click();
    EXPECT_TRUE(BusyPointerShown());
    // Unloading during a search started by the button also takes down the busy pointer.
    finder.Unload();
    EXPECT_FALSE(BusyPointerShown());
    time.Advance(1000);
    EXPECT_FALSE(finder.Loaded());
}

} // namespace

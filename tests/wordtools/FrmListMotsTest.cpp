/*
 * Tests the short-word lists window on virtual time. Show marks the lists open in ListMotsOuvert
 * at once, and the window appears 500 ms later on the J hard-letter list. Each hard-letter button
 * loads its list from a DURES resource, a second letter narrows that list, and two pages show
 * definitions built from the M23 lines. Each way of closing that is tested clears ListMotsOuvert
 * and runs the callback given to Show once.
 */
#include "WordToolsFixture.h"
#include "common/TextLines.h"
#include "lexicon/HardLetterLists.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <memory>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

// The short-word list (Windows-1252, \247 "§", \302 "Â", \311 "É", \307 "Ç"), with a malformed
// line and a trailing line break, and hard-letter lists ending with a line break.
const std::string kM23 = "AA\247AA$ - n - Coul\351e de lave.\r\n"
                         "AGE\247\302G\311$ - adj - Vieux.\r\n"
                         "CA\247\307A$ - pron - Cela.\r\n"
                         "CAS\r\n"
                         "ZOO\247ZOO$ - n - Parc.\r\n";
// Kept out of alphabetical order: the list shows the words in the order the resource holds them.
const Words kJ = {"JE", "JAB", "JOHN", "HAJ", "HADJ"};

// Each word is followed by CR LF, with no closing NUL; the last break must not make an empty row.
std::string Resource(const Words& words) {
    std::string bytes;
    for (const std::string& word : words)
        bytes += word + "\r\n";
    return bytes;
}

class FrmListMotsTest : public WordToolsTest {
protected:
    void SetUp() override {
        WordToolsTest::SetUp();
        State().LignesM23 = TextLines::Own(kM23);
        // Hard letter i gets the resource DURES plus that letter, numbered 117 + i. J, the first,
        // gets kJ, and each other letter gets one word of that letter doubled, such as KK.
        for (std::size_t i = 0; i < kHardLetters.size(); ++i)
            resources.Add(std::string("DURES") + kHardLetters[i], 117 + static_cast<int>(i),
                          i == 0 ? Resource(kJ) : Resource({std::string(2, kHardLetters[i])}));
    }

    // Opens the lists and lets them show.
    void Open() {
        // The callback counts closings; the window needs 500 ms before it shows.
        lists.Show([this] { ++closings; });
        time.Advance(500);
    }
    const FrmListMots::Controls& Ui() { return *lists.Ui(); }
    QString Caption() { return lists.Widget()->windowTitle(); }
    Words Shown() {
        Words words;
        for (int i = 0; i < Ui().LST->count(); ++i)
            words.push_back(Ui().LST->item(i)->text().toStdString());
        return words;
    }
    // The letter buttons that are bold, and those that are disabled.
    std::string Chosen(bool bold) {
        std::string letters;
        for (QPushButton* button : Ui().CmdDure)
            if (bold ? button->font().bold() : !button->isEnabledTo(lists.Widget()))
                letters += button->text().toStdString();
        return letters;
    }
    void Search(int letter) {
        // Cbo1 lists A to Z in order, so the index is the letter minus A; activated is emitted as
        // a user's choice would emit it.
        Ui().Cbo1->setCurrentIndex(letter - 'A');
        emit Ui().Cbo1->activated(letter - 'A');
        Ui().CmdCherche->click();
    }

    FrmListMots& lists = WordTools().FrmListMots;
    int closings = 0;
};

TEST_F(FrmListMotsTest, ShowsHalfASecondAfterOpeningOnTheJList) {
    lists.Show([this] { ++closings; });
    // The lists are marked open at once, before the window shows.
    EXPECT_EQ(State().ListMotsOuvert, 1);
    time.Advance(499);
    EXPECT_TRUE(lists.Widget()->isHidden());
    time.Advance(1);
    EXPECT_FALSE(lists.Widget()->isHidden());
    EXPECT_EQ(Caption(), "Les mots courts avec la lettre  '' J ''");
    EXPECT_EQ(Shown(), kJ) << "no empty row for the last line break";
    EXPECT_EQ(Chosen(true), "J");
    // J, the list shown, is the one button that is both bold and disabled.
    EXPECT_EQ(Chosen(false), "J");
    EXPECT_EQ(Ui().LblLet->text(), "J");
    EXPECT_EQ(Ui().LblRech->text(), "Chercher les mots contenant la lettre       et la lettre");
    EXPECT_EQ(Ui().Cbo1->currentText(), " A");
    EXPECT_EQ(Ui().Cbo1->count(), 26);
    EXPECT_FALSE(Ui().CmdL[0]->isEnabled());
    EXPECT_EQ(Ui().CmdL[0]->text(), "Les lettres dures à placer");
    EXPECT_EQ(Ui().CmdL[1]->text(), "Mots de 2 lettres + déf.");
    EXPECT_EQ(Ui().CmdL[2]->text(), "Mots de 3 lettres + déf.");
    EXPECT_FALSE(Ui().PageDures->isHidden());
    EXPECT_TRUE(Ui().Txt2L->isHidden());
    EXPECT_TRUE(Ui().Txt3L->isHidden());
    EXPECT_EQ(closings, 0);
}

TEST_F(FrmListMotsTest, EachHardLetterShowsItsListWithItsButtonAloneBoldAndDisabled) {
    Open();
    // Walks from the last hard letter down, so it ends on J, the letter the window opened on,
    // after all the others.
    for (int i = static_cast<int>(kHardLetters.size()) - 1; i >= 0; --i) {
        const std::string letter(1, kHardLetters[static_cast<std::size_t>(i)]);
        SCOPED_TRACE(letter);
        Ui().CmdDure[static_cast<std::size_t>(i)]->click();
        EXPECT_EQ(Caption().toStdString(), "Les mots courts avec la lettre  '' " + letter + " ''");
        EXPECT_EQ(Chosen(true), letter);
        EXPECT_EQ(Chosen(false), letter);
        EXPECT_EQ(Ui().LblLet->text().toStdString(), letter);
        EXPECT_EQ(Shown(), i == 0 ? kJ : Words{letter + letter});
        EXPECT_TRUE(Ui().CmdCherche->isEnabled());
    }
}

TEST_F(FrmListMotsTest, TheSecondLetterSearchKeepsTheWordsHoldingIt) {
    Open();
    const struct {
        char letter;
        Words shown;
    } cases[] = {
        {'H', {"JOHN", "HAJ", "HADJ"}},
        {'J', kJ},
        {'A', {"JAB", "HAJ", "HADJ"}},
        {'Z', {"Aucun mot trouvé."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        // H, J and A each keep the J words that hold them, in list order; Z keeps none, and the
        // list shows a message row instead.
        Search(c.letter);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_FALSE(Ui().CmdCherche->isEnabled()) << "until another letter is chosen";
    }
    // Choosing the K list enables the search again; Z is still chosen, and KK lacks it.
    Ui().CmdDure[1]->click();
    EXPECT_TRUE(Ui().CmdCherche->isEnabled());
    Ui().CmdCherche->click();
    EXPECT_EQ(Shown(), Words{"Aucun mot trouvé."}) << "Z among the K words";
}

TEST_F(FrmListMotsTest, TheDefinitionPagesShowOneEntryAWordOfTheirLength) {
    Open();
    // Each entry shows the key, then the form after § in lower case (ÂGÉ shown as âgé), then the
    // rest of the line. The line CAS, which lacks §, appears on neither page.
    EXPECT_EQ(Ui().Txt2L->toPlainText(),
              "AA - aa:  - n - Coulée de lave.\nCA - ça:  - pron - Cela.");
    EXPECT_EQ(Ui().Txt3L->toPlainText(), "AGE - âgé:  - adj - Vieux.\nZOO - zoo:  - n - Parc.");
    EXPECT_TRUE(Ui().Txt2L->isReadOnly());

    const struct {
        int page;
        const char* caption;
        bool dures, two, three;
    } cases[] = {
        {2, "Les mots de deux lettres et leur définition", false, true, false},
        {3, "Les mots de trois lettres et leur définition", false, false, true},
        {1, "Les mots courts avec la lettre  '' J ''", true, false, false},
    };
    // A hard letter other than J is chosen first, so going back to page 1 shows whether the J list
    // returns.
    Ui().CmdDure[4]->click();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Ui().CmdL[static_cast<std::size_t>(c.page - 1)]->click();
        EXPECT_EQ(Caption(), c.caption);
        EXPECT_EQ(Ui().PageDures->isHidden(), !c.dures);
        EXPECT_EQ(Ui().Txt2L->isHidden(), !c.two);
        EXPECT_EQ(Ui().Txt3L->isHidden(), !c.three);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Ui().CmdL[static_cast<std::size_t>(i)]->isEnabled(), i + 1 != c.page);
    }
    EXPECT_EQ(Shown(), kJ) << "the first page always comes back on J";
}

TEST_F(FrmListMotsTest, KeysAndClicksInADefinitionPageChangeNothing) {
    lists.Show({});
    time.Advance(500);
    ASSERT_TRUE(QTest::qWaitForWindowActive(lists.Widget()));
    Ui().CmdL[1]->click();
    QPlainTextEdit* page = Ui().Txt2L;
    page->setFocus();
    QTest::keyClicks(page, "x");
    // The typed key sends focus to Foc and leaves the text as it was.
    EXPECT_EQ(lists.Widget()->focusWidget(), Ui().Foc);
    EXPECT_EQ(page->toPlainText().left(4), "AA -");
    page->moveCursor(QTextCursor::End);
    QTest::mouseClick(page->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    // The click puts the caret back at the start and hands focus to Foc again, and the window
    // stays loaded.
    EXPECT_EQ(page->textCursor().position(), 0);
    EXPECT_EQ(lists.Widget()->focusWidget(), Ui().Foc);
    EXPECT_TRUE(lists.Loaded());
}

TEST_F(FrmListMotsTest, EnterTheCloseBoxAndFermerCloseItAndHandTheButtonBack) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Enter", [this] { QTest::keyClick(lists.Widget(), Qt::Key_Return); }},
        {"Enter in the letter list",
         [this] {
             Ui().Cbo1->setFocus();
             QTest::keyClick(Ui().Cbo1, Qt::Key_Return);
         }},
        {"close box", [this] { lists.Widget()->close(); }},
        {"Fermer", [this] { Ui().CmdAnnule->click(); }},
    };
    // closings is reset for each way, so each way must run the callback exactly once.
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        closings = 0;
        Open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(lists.Widget()));
        close();
        EXPECT_FALSE(lists.Loaded());
        EXPECT_EQ(State().ListMotsOuvert, 0);
        EXPECT_EQ(closings, 1);
    }
}

TEST_F(FrmListMotsTest, ClosedBeforeItShowsItHandsTheButtonBackAndNeverShows) {
    lists.Show([this] { ++closings; });
    // Unloaded 100 ms in, before its 500 ms step, the window still runs the callback once, and its
    // timer shows nothing afterwards.
    time.Advance(100);
    lists.Unload();
    time.Advance(1000);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(State().ListMotsOuvert, 0);
    EXPECT_FALSE(lists.Loaded());
}

TEST_F(FrmListMotsTest, TheBoardsButtonComesBackEvenIfTheBoardClosedFirst) {
    auto board = std::make_unique<QPushButton>(QStringLiteral("  Afficher"));
    const QPointer<QPushButton> listes = board.get();
    // The callback holds a QPointer to the button, so it can tell once the board has destroyed it.
    const auto show = [&] {
        listes->setEnabled(false);
        lists.Show([listes] {
            if (listes) listes->setEnabled(true);
        });
    };
    show();
    time.Advance(500);
    lists.Unload();
    EXPECT_TRUE(listes->isEnabled());

    show();
    time.Advance(500);
    // The button goes before the window, so the callback finds its pointer null and does nothing.
    board.reset();
    lists.Unload();
    EXPECT_EQ(State().ListMotsOuvert, 0) << "a new board window builds the button enabled";
}

// The committed lists: the pages hold one entry for each key of their length, the hard-letter
// pages every word of their list.
TEST_F(FrmListMotsTest, TheCommittedListsShowWhole) {
    const std::string m23 = ReadSourceFile("resources/M23.txt");
    State().LignesM23 = TextLines::View(m23);
    std::vector<std::string> bytes;
    for (std::size_t i = 0; i < kHardLetters.size(); ++i) {
        const std::string name = std::string("DURES") + kHardLetters[i];
        resources.Add(name, 117 + static_cast<int>(i),
                      ReadSourceFile("resources/" + name + ".txt"));
    }
    Open();
    int two = 0;
    int three = 0;
    for (std::size_t i = 0; i < State().LignesM23.size(); ++i)
        ++(State().LignesM23[i].find('\247') == 2 ? two : three);
    // Each entry is one text block, so the block counts must match the line counts.
    EXPECT_EQ(Ui().Txt2L->document()->blockCount(), two);
    EXPECT_EQ(Ui().Txt3L->document()->blockCount(), three);
    for (std::size_t i = 0; i < kHardLetters.size(); ++i) {
        Ui().CmdDure[i]->click();
        EXPECT_EQ(Shown(), HardLetterWords(i)) << kHardLetters[i];
        EXPECT_FALSE(Shown().empty());
    }
}

} // namespace

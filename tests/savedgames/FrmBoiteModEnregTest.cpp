/*
 * Drives the save-as box through AskSaveName with a callback that acts while the box is open, then
 * checks the returned name, State().Message and the message boxes recorded by the fixture. The
 * tests cover the layout, the sorted list of saved games, per-key and pasted filtering of the name
 * field, refusal of blank names, and the replace question asked when the exact name already
 * exists.
 */
#include "SavedGamesFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

class FrmBoiteModEnregTest : public SavedGamesTest {
protected:
    // Asks for a name with `proposed` offered, acting while the box is open.
    std::optional<std::string> Ask(const std::string& proposed, std::function<void()> act) {
        // The fixture runs this callback once the modal box is open; it must be stored before
        // AskSaveName, which only returns after the box closes.
        whileOpen = std::move(act);
        // Returns the accepted name, or nullopt when the box is cancelled.
        return AskSaveName(&board, proposed);
    }
    // Gives the controls of the box currently held by the saved-games object.
    const FrmBoiteModEnregControls& Ui() const { return *box.Ui(); }
    // Types `text` into the name field one character at a time, accented ones included.
    void Type(const QString& text) {
        // Each character goes out as its own key event carrying text with Qt::Key_unknown. The
        // field's filter therefore runs once per key, and letters that have no key code of their
        // own still arrive.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, Ui().T1, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    std::string Field() const { return Ui().T1->text().toStdString(); }
    // Builds the refusal text expected for one character, used to compare against the recorded
    // notices.
    static std::string Notice(const std::string& character) {
        return "Le caractère '' " + character + " '' n'est pas valide.";
    }
    // Collects the texts of every message box recorded so far, in the order they were shown.
    std::vector<std::string> Notices() const {
        std::vector<std::string> texts;
        for (const auto& shown : messages.shown)
            texts.push_back(shown.text);
        return texts;
    }

    // The same form object is reused by every Ask call in a test, so its state after one call
    // carries into the next.
    FrmBoiteModEnreg& box = SavedGames().FrmBoiteModEnreg;
};

// Names sort by character code: digits, then capitals, then lower case. So "12" comes first and
// "partie1" comes last.
TEST_F(FrmBoiteModEnregTest, OpensWithTheProposedNameAndTheSavedGamesSorted) {
    for (const char* name : {"Partie2", "partie1", "Partie10", "Zoe", "12", "Partie"})
        Save(name);
    Ask("Partie3", [&] {
        EXPECT_EQ(box.Widget()->windowTitle(), "Enregistrer sous");
        EXPECT_TRUE(box.Widget()->isModal());
        EXPECT_EQ(Field(), "Partie3");
        EXPECT_EQ(Ui().T1->maxLength(), 25);
        EXPECT_EQ(State().Message, "") << "the proposal is taken out of the exchange";
        EXPECT_EQ(Rows(Ui().List1), (std::vector<std::string>{"12", "Partie", "Partie10", "Partie2",
                                                              "Zoe", "partie1"}));
        EXPECT_TRUE(Ui().List1->isEnabledTo(box.Widget()));
        EXPECT_EQ(Ui().Lbl[2]->text(), "Liste des parties enregistrées");
        EXPECT_EQ(Ui().Lbl[0]->text(), "Nom de la partie:");
        EXPECT_EQ(Ui().Lbl[1]->text(),
                  "Seuls des lettres et des chiffres sont\nautorisés. Vingt-cinq caractères "
                  "maximum.");
        EXPECT_EQ(Ui().CmdEnreg->text(), "Enregistrer");
        EXPECT_EQ(Ui().CmdAnnule->text(), "Annuler");
        Ui().CmdAnnule->click();
    });
    // The callback ran exactly once, and cancelling showed no message.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(messages.shown.empty());
}

// With no saved game, the list is disabled and its label replaced, but the field still works.
// Enregistrer returns the proposal and also sets State().Message to it.
TEST_F(FrmBoiteModEnregTest, WithNoSavedGameTheListSaysSoAndTheNameStillServes) {
    const auto answer = Ask("Partie1", [&] {
        EXPECT_EQ(Ui().Lbl[2]->text(), "Vous n'avez aucune partie enregistrée.");
        EXPECT_FALSE(Ui().List1->isEnabledTo(box.Widget()));
        EXPECT_EQ(Ui().List1->count(), 0);
        EXPECT_TRUE(Ui().T1->isEnabledTo(box.Widget()));
        Ui().CmdEnreg->click();
    });
    EXPECT_EQ(answer, "Partie1");
    EXPECT_EQ(State().Message, "Partie1");
    EXPECT_TRUE(messages.shown.empty());
}

// Each case puts the cursor at the end, types the extra characters and expects the field
// afterwards plus one notice per refused key, in typing order. For example, "été" leaves "t" and
// gives two notices for "é". In the last case, 27 characters meet the 25-character limit, so "XY"
// is dropped without any notice.
TEST_F(FrmBoiteModEnregTest, TheFieldKeepsOnlyWhatANameMayHoldAndSaysWhatItRemoves) {
    struct Case {
        const char* start;
        const char* typed; // typed at the end, one key at a time
        const char* field;
        std::vector<std::string> refused;
    };
    const Case cases[] = {
        {"Mon jeu", "!", "Mon jeu", {"!"}},
        {"", "Partie 12", "Partie 12", {}},
        {"", "a!b?c!", "abc", {"!", "?", "!"}},
        {"", "Noël", "Nol", {"ë"}},
        {"", "été", "t", {"é", "é"}},
        {"Jeu", "/", "Jeu", {"/"}},
        {"Jeu", "\\", "Jeu", {"\\"}},
        {"", "a-b_c.d", "abcd", {"-", "_", "."}},
        {"", "ZZZZZZZZZZzzzzzzzzzz00000XY", "ZZZZZZZZZZzzzzzzzzzz00000", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " + " + c.typed);
        // The notice log persists across loop turns, so it is cleared before each case.
        messages.shown.clear();
        Ask(c.start, [&] {
            QTest::keyClick(Ui().T1, Qt::Key_End);
            Type(QString::fromUtf8(c.typed));
            EXPECT_EQ(Field(), c.field);
            // After a refused key is removed, the cursor still sits at the end of the text.
            EXPECT_EQ(Ui().T1->cursorPosition(), Ui().T1->text().size());
            Ui().CmdAnnule->click();
        });
        std::vector<std::string> expected;
        for (const std::string& character : c.refused)
            expected.push_back(Notice(character));
        EXPECT_EQ(Notices(), expected);
        for (const auto& shown : messages.shown) {
            // Refusal notices carry code 0 and an empty title, unlike the questions further down.
            EXPECT_EQ(shown.code, 0);
            EXPECT_EQ(shown.title, "") << "the notice names no title of its own";
        }
    }
}

// Pasting "x/y\z/w" removes all three refused characters at once. Notices come once per distinct
// character, in order of first appearance, so "/" and "\" give two notices, not three.
TEST_F(FrmBoiteModEnregTest, APastedNameIsCleanedOfEveryRefusedCharacterOnce) {
    Ask("", [&] {
        Ui().T1->insert(QStringLiteral("x/y\\z/w"));
        EXPECT_EQ(Field(), "xyzw");
        Ui().CmdAnnule->click();
    });
    EXPECT_EQ(Notices(), (std::vector<std::string>{Notice("/"), Notice("\\")}));
}

// The proposal is filtered before the callback runs, so the notice is already logged and the field
// already clean when the test acts.
TEST_F(FrmBoiteModEnregTest, AProposedNameWithARefusedCharacterIsCleanedAsTheBoxOpens) {
    const auto answer = Ask("Par/tie", [&] {
        EXPECT_EQ(Notices(), (std::vector<std::string>{Notice("/")}));
        EXPECT_EQ(Field(), "Partie");
        Ui().CmdEnreg->click();
    });
    EXPECT_EQ(answer, "Partie");
}

// A blank or empty name gets a notice and leaves the box open with Message still empty. The next
// name, " Mon jeu ", is accepted with its outer blanks kept as typed.
TEST_F(FrmBoiteModEnregTest, AnEmptyNameOrOneOfBlanksOnlyIsRefusedAndTheBoxStaysOpen) {
    for (const char* name : {"", "   "}) {
        SCOPED_TRACE(std::string("\"") + name + "\"");
        messages.shown.clear();
        const auto answer = Ask(name, [&] {
            Ui().CmdEnreg->click();
            EXPECT_TRUE(box.Loaded());
            EXPECT_EQ(State().Message, "");
            Ui().T1->setText(QStringLiteral(" Mon jeu "));
            Ui().CmdEnreg->click();
        });
        // Only the one blank-name notice is shown; " Mon jeu " is not an existing game, so no
        // question follows.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, "Veuillez donner un nom à la partie.");
        EXPECT_EQ(messages.shown[0].title, "Tavelune");
        EXPECT_EQ(answer, " Mon jeu ");
        EXPECT_FALSE(box.Loaded());
    }
}

// Clicking a row copies its name into the field. Because that game exists, saving under it asks
// the replace question, so a Yes is queued.
TEST_F(FrmBoiteModEnregTest, ClickingASavedGamePutsItsNameInTheField) {
    for (const char* name : {"Alpha", "Mon jeu 2"})
        Save(name);
    const auto answer = Ask("Partie4", [&] {
        Choose(Ui().List1, "Mon jeu 2");
        EXPECT_EQ(Field(), "Mon jeu 2");
        // Queued answers are consumed by the next question the box asks.
        messages.answers = {kAnswerYes};
        Ui().CmdEnreg->click();
    });
    EXPECT_EQ(answer, "Mon jeu 2");
}

// "SansSection" has an index entry but no section of its own, while "HorsIndex" has a section but
// no index entry. Both still count as existing. Names differing only in letter case do not, so no
// question is asked for them.
TEST_F(FrmBoiteModEnregTest, ReplacingASavedGameIsAskedFirst) {
    Save("Tournoi");
    Settings().SaveSetting("Parties", "SansSection", "SansSection");
    Settings().SaveSetting("Parties\\HorsIndex", "02Nom joueur", "Léa");
    struct Case {
        const char* name;
        bool asked;
    };
    const Case cases[] = {
        {"Tournoi", true},  {"SansSection", true}, {"HorsIndex", true},
        {"tournoi", false}, {"TOURNOI", false},    {"Tournoi2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        // Only the cases expected to ask get a queued Yes.
        if (c.asked) messages.answers = {kAnswerYes};
        const auto answer = Ask(c.name, [&] { Ui().CmdEnreg->click(); });
        EXPECT_EQ(answer, c.name);
        EXPECT_EQ(State().Message, c.name);
        ASSERT_EQ(messages.shown.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(messages.shown[0].text, "Le fichier existe déjà, voulez-vous le remplacer ?");
            EXPECT_EQ(messages.shown[0].code, 4);
            EXPECT_EQ(messages.shown[0].title, "Tavelune");
        }
    }
    // The boxes write nothing: "Tournoi" and "tournoi" would be two games.
    EXPECT_EQ(Settings().GetAllSettings("Parties"),
              (Pairs{{"SansSection", "SansSection"}, {"Tournoi", "Tournoi"}}));
}

// Answering No keeps the box open, with the field untouched and Message empty. Cancelling
// afterwards returns nullopt, and the single logged message is the question.
TEST_F(FrmBoiteModEnregTest, NoToTheQuestionKeepsTheBoxOpenWithNoAnswer) {
    Save("Tournoi");
    messages.answers = {kAnswerNo};
    const auto answer = Ask("Tournoi", [&] {
        Ui().CmdEnreg->click();
        EXPECT_TRUE(box.Loaded());
        EXPECT_EQ(State().Message, "");
        EXPECT_EQ(Field(), "Tournoi");
        Ui().CmdAnnule->click();
    });
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_EQ(State().Message, "");
    EXPECT_EQ(messages.shown.size(), 1u);
}

// After a No, a name that does not exist yet is saved without a second question.
TEST_F(FrmBoiteModEnregTest, NoThenAnotherNameSavesUnderIt) {
    Save("Tournoi");
    messages.answers = {kAnswerNo};
    const auto answer = Ask("Tournoi", [&] {
        Ui().CmdEnreg->click();
        Ui().T1->setText(QStringLiteral("Tournoi 2"));
        Ui().CmdEnreg->click();
    });
    EXPECT_EQ(answer, "Tournoi 2");
}

// Annuler, Escape and closing the window all close the box with nullopt and an empty Message.
// Return in the field accepts the proposal.
TEST_F(FrmBoiteModEnregTest, EnterSavesAndEveryOtherWayOutCancels) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Annuler", [this] { Ui().CmdAnnule->click(); }},
        {"Escape", [this] { QTest::keyClick(box.Widget(), Qt::Key_Escape); }},
        {"close box", [this] { box.Widget()->close(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        // The init-capture copies the std::function out of the structured binding so the callback
        // owns it.
        const auto answer = Ask("Partie1", [&, leave = leave] {
            leave();
            EXPECT_FALSE(box.Loaded());
        });
        EXPECT_EQ(answer, std::nullopt);
        EXPECT_EQ(State().Message, "");
    }
    const auto answer = Ask("Partie1", [&] { QTest::keyClick(Ui().T1, Qt::Key_Return); });
    EXPECT_EQ(answer, "Partie1");
}

// WriteManyGames(501) writes games up to "Partie0501", so all 501 are listed and saving under the
// last name asks the replace question.
TEST_F(FrmBoiteModEnregTest, FiveHundredAndOneGamesAreListedAndTheLastIsAskedAbout) {
    WriteManyGames(501);
    messages.answers = {kAnswerYes};
    const auto answer = Ask("Partie0501", [&] {
        EXPECT_EQ(Ui().List1->count(), 501);
        Ui().CmdEnreg->click();
    });
    EXPECT_EQ(answer, "Partie0501");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Le fichier existe déjà, voulez-vous le remplacer ?");
}

} // namespace

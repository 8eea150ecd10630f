/*
 * Drives the open-game box through AskGameToOpen with a callback acting while it is open, then
 * checks the returned choice and State().Message. The tests cover listing, the Ouvrir button
 * enabled only after a choice, double-click and Return, every cancelling route, an empty store, a
 * damaged index and a long list.
 */
#include "SavedGamesFixture.h"

#include <QLabel>
#include <QPushButton>

namespace {

class FrmBoiteModOuvTest : public SavedGamesTest {
protected:
    // Returns the chosen game's name, or nullopt when the box is left any other way.
    std::optional<std::string> Ask(std::function<void()> act) {
        whileOpen = std::move(act);
        return AskGameToOpen(&board);
    }
    const FrmBoiteModOuvControls& Ui() const { return *box.Ui(); }
    // isEnabledTo the box checks the control and its parents up to the box, whatever the window's
    // own state.
    bool Enabled(const QWidget* control) const { return control->isEnabledTo(box.Widget()); }

    FrmBoiteModOuv& box = SavedGames().FrmBoiteModOuv;
};

// Choosing a row enables Ouvrir but does not close the box. Only Ouvrir closes it, and the last
// choice ("Zoe", not "Partie10") is returned and copied into Message.
TEST_F(FrmBoiteModOuvTest, ListsTheSavedGamesSortedAndOpensTheOneChosen) {
    for (const char* name : {"Partie2", "partie1", "Partie10", "Zoe", "12", "Partie"})
        Save(name);
    const auto answer = Ask([&] {
        EXPECT_EQ(box.Widget()->windowTitle(), "Ouvrir une partie");
        EXPECT_TRUE(box.Widget()->isModal());
        EXPECT_EQ(Ui().Lbl0->text(), "Sélectionnez une partie enregistrée");
        EXPECT_EQ(Rows(Ui().List1), (std::vector<std::string>{"12", "Partie", "Partie10", "Partie2",
                                                              "Zoe", "partie1"}));
        EXPECT_EQ(Ui().CmdOuv->text(), "Ouvrir");
        EXPECT_EQ(Ui().CmdAnnule->text(), "Annuler");
        EXPECT_FALSE(Enabled(Ui().CmdOuv));
        Choose(Ui().List1, "Partie10");
        EXPECT_TRUE(Enabled(Ui().CmdOuv));
        Choose(Ui().List1, "Zoe");
        EXPECT_TRUE(box.Loaded());
        Ui().CmdOuv->click();
        EXPECT_FALSE(box.Loaded());
    });
    EXPECT_EQ(answer, "Zoe");
    EXPECT_EQ(State().Message, "Zoe");
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmBoiteModOuvTest, ADoubleClickOpensAtOnce) {
    for (const char* name : {"Alpha", "Beta"})
        Save(name);
    // A double-click both chooses the row and closes the box with it.
    const auto answer = Ask([&] { DoubleClick(Ui().List1, "Beta"); });
    EXPECT_EQ(answer, "Beta");
    EXPECT_FALSE(box.Loaded());
}

// Return before any choice leaves the box open; after a choice it opens that game.
TEST_F(FrmBoiteModOuvTest, EnterOpensTheChosenGameAndNothingBeforeAChoice) {
    Save("Alpha");
    const auto answer = Ask([&] {
        QTest::keyClick(box.Widget(), Qt::Key_Return);
        EXPECT_TRUE(box.Loaded());
        Choose(Ui().List1, "Alpha");
        QTest::keyClick(box.Widget(), Qt::Key_Return);
        EXPECT_FALSE(box.Loaded());
    });
    EXPECT_EQ(answer, "Alpha");
}

// Message is preset to "Ancien" so each test can show that cancelling, even after a choice, clears
// it to "". Foc closes the box like Annuler.
TEST_F(FrmBoiteModOuvTest, EveryOtherWayOutCancelsEvenAfterAChoice) {
    Save("Alpha");
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Annuler", [this] { Ui().CmdAnnule->click(); }},
        {"Foc", [this] { Ui().Foc->click(); }},
        {"Escape", [this] { QTest::keyClick(box.Widget(), Qt::Key_Escape); }},
        {"close box", [this] { box.Widget()->close(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        State().Message = "Ancien";
        const auto answer = Ask([&, leave = leave] {
            Choose(Ui().List1, "Alpha");
            leave();
            EXPECT_FALSE(box.Loaded());
        });
        EXPECT_EQ(answer, std::nullopt);
        EXPECT_EQ(State().Message, "");
    }
}

// With no game, the list and Ouvrir are disabled, and Return leaves the box open.
TEST_F(FrmBoiteModOuvTest, WithNoSavedGameOnlyAnnulerLeads) {
    const auto answer = Ask([&] {
        EXPECT_EQ(Ui().Lbl0->text(), "Vous n'avez aucune partie enregistrée.");
        EXPECT_FALSE(Enabled(Ui().List1));
        EXPECT_FALSE(Enabled(Ui().CmdOuv));
        QTest::keyClick(box.Widget(), Qt::Key_Return);
        EXPECT_TRUE(box.Loaded());
        Ui().CmdAnnule->click();
    });
    EXPECT_EQ(answer, std::nullopt);
}

// Only the "Partie1" and "SansSection" entries, whose key equals their value, are listed. The
// entries with a different value, an empty value or a name holding a backslash are not, and
// neither is "HorsIndex", which has a section but no index entry. Opening "SansSection" shows no
// message.
TEST_F(FrmBoiteModOuvTest, AHandDamagedIndexListsTheGamesItNamesSoundly) {
    WriteStore("[Parties]\n"
               "Partie1=Partie1\n"
               "SansSection=SansSection\n"
               "Autre=Pas pareil\n"
               "Vide=\n"
               "x%5Cy=x\\\\y\n"
               "[Parties%5CPartie1]\n02Nom%20joueur=L\n"
               "[Parties%5CHorsIndex]\n02Nom%20joueur=L\n");
    const auto answer = Ask([&] {
        EXPECT_EQ(Rows(Ui().List1), (std::vector<std::string>{"Partie1", "SansSection"}));
        Choose(Ui().List1, "SansSection");
        Ui().CmdOuv->click();
    });
    EXPECT_EQ(answer, "SansSection");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmBoiteModOuvTest, FiveHundredAndOneGamesAreListedAndTheLastOpens) {
    WriteManyGames(501);
    const auto answer = Ask([&] {
        // ASSERT stops the callback here, so item(500) below is read only when 501 rows exist.
        ASSERT_EQ(Ui().List1->count(), 501);
        // Row 500 is the last of 501, so the list ends with the highest-numbered game.
        EXPECT_EQ(Ui().List1->item(500)->text(), "Partie0501");
        Choose(Ui().List1, "Partie0501");
        Ui().CmdOuv->click();
    });
    EXPECT_EQ(answer, "Partie0501");
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace

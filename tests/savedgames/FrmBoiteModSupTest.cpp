/*
 * Drives the delete box through DeleteGames with a callback acting while it is open, then checks
 * the store's "Parties" index and each game's own section. Deleting asks a question first and
 * keeps the box open, refreshing the list, the chosen-name label and the buttons. The tests also
 * cover No, double-click, each way out, a store that cannot be written and a long list.
 */
#include "SavedGamesFixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;
using Names = std::vector<std::string>;

class FrmBoiteModSupTest : public SavedGamesTest {
protected:
    // DeleteGames returns nothing, so each test judges the outcome from the store and the message
    // log.
    void Delete(std::function<void()> act) {
        whileOpen = std::move(act);
        DeleteGames(&board);
    }
    const FrmBoiteModSupControls& Ui() const { return *box.Ui(); }
    bool Enabled(const QWidget* control) const { return control->isEnabledTo(box.Widget()); }
    // The keys of the "Parties" index, in the store's order.
    static Names Index() {
        Names names;
        for (const auto& [key, value] : Settings().GetAllSettings("Parties"))
            names.push_back(key);
        return names;
    }
    // True when the game's own section still holds any key.
    static bool HasSection(const std::string& name) {
        return !Settings().GetAllSettings("Parties\\" + name).empty();
    }

    FrmBoiteModSup& box = SavedGames().FrmBoiteModSup;
};

// After a Yes, the box stays open: the row goes, the cancel button reads "Quitter", LblCle is
// cleared and CmdSup is disabled again. Only Beta's index entry and section leave the store.
TEST_F(FrmBoiteModSupTest, DeletingTheMiddleOfThreeLeavesTheOthersWhole) {
    for (const char* name : {"Gamma", "Alpha", "Beta"})
        Save(name);
    Delete([&] {
        EXPECT_EQ(box.Widget()->windowTitle(), "Supprimer une partie");
        EXPECT_EQ(Ui().Lbl0->text(), "Cliquez sur la partie à supprimer.");
        EXPECT_EQ(Rows(Ui().List1), (Names{"Alpha", "Beta", "Gamma"}));
        EXPECT_FALSE(Enabled(Ui().CmdSup));
        EXPECT_EQ(Ui().LblCle->text(), "");
        Choose(Ui().List1, "Beta");
        EXPECT_EQ(Ui().LblCle->text(), "Beta");
        EXPECT_TRUE(Enabled(Ui().CmdSup));
        messages.answers = {kAnswerYes};
        Ui().CmdSup->click();

        EXPECT_TRUE(box.Loaded());
        EXPECT_EQ(Rows(Ui().List1), (Names{"Alpha", "Gamma"}));
        EXPECT_EQ(Ui().CmdAnnule->text(), "Quitter");
        EXPECT_EQ(Ui().LblCle->text(), "");
        EXPECT_FALSE(Enabled(Ui().CmdSup));
        Ui().CmdAnnule->click();
    });
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Voulez-vous supprimer la partie Beta ?");
    EXPECT_EQ(messages.shown[0].code, 4);
    EXPECT_EQ(messages.shown[0].title, "Tavelune");
    EXPECT_EQ(Index(), (Names{"Alpha", "Gamma"}));
    EXPECT_FALSE(HasSection("Beta"));
    for (const char* kept : {"Alpha", "Gamma"})
        EXPECT_EQ(Settings().GetAllSettings(std::string("Parties\\") + kept),
                  (Pairs{{"02Nom joueur", "Léa"}}))
            << kept;
}

// Deleting the last game empties and disables the list and swaps the label for the no-game text.
TEST_F(FrmBoiteModSupTest, GamesAreDeletedOneAfterTheOtherUntilNoneIsLeft) {
    for (const char* name : {"Alpha", "Beta"})
        Save(name);
    Delete([&] {
        for (const char* name : {"Beta", "Alpha"}) {
            Choose(Ui().List1, name);
            messages.answers = {kAnswerYes};
            Ui().CmdSup->click();
        }
        EXPECT_EQ(Ui().List1->count(), 0);
        EXPECT_FALSE(Enabled(Ui().List1));
        EXPECT_EQ(Ui().Lbl0->text(), "Vous n'avez aucune partie enregistrée.");
        Ui().CmdAnnule->click();
    });
    EXPECT_TRUE(Index().empty());
    EXPECT_FALSE(HasSection("Alpha"));
    EXPECT_FALSE(HasSection("Beta"));
}

// A No leaves the list, the chosen name and the "Annuler" label as they were, and the store
// unchanged.
TEST_F(FrmBoiteModSupTest, NoDeletesNothing) {
    for (const char* name : {"Alpha", "Beta"})
        Save(name);
    Delete([&] {
        Choose(Ui().List1, "Alpha");
        messages.answers = {kAnswerNo};
        Ui().CmdSup->click();
        EXPECT_EQ(Rows(Ui().List1), (Names{"Alpha", "Beta"}));
        EXPECT_EQ(Ui().LblCle->text(), "Alpha");
        EXPECT_EQ(Ui().CmdAnnule->text(), "Annuler");
        Ui().CmdAnnule->click();
    });
    EXPECT_EQ(Index(), (Names{"Alpha", "Beta"}));
    EXPECT_TRUE(HasSection("Alpha"));
}

// A double-click asks at once, without CmdSup being pressed.
TEST_F(FrmBoiteModSupTest, ADoubleClickAsksAtOnce) {
    for (const char* name : {"Alpha", "Beta"})
        Save(name);
    Delete([&] {
        messages.answers = {kAnswerYes};
        DoubleClick(Ui().List1, "Alpha");
        EXPECT_EQ(Rows(Ui().List1), (Names{"Beta"}));
        Ui().CmdAnnule->click();
    });
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Voulez-vous supprimer la partie Alpha ?");
    EXPECT_EQ(Index(), (Names{"Beta"}));
}

// Every way out closes the box after a choice without asking anything, and the game stays in the
// store.
TEST_F(FrmBoiteModSupTest, EveryWayOutClosesTheBox) {
    Save("Alpha");
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Annuler", [this] { Ui().CmdAnnule->click(); }},
        {"Foc", [this] { Ui().Foc->click(); }},
        {"Escape", [this] { QTest::keyClick(box.Widget(), Qt::Key_Escape); }},
        {"close box", [this] { box.Widget()->close(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        Delete([&, leave = leave] {
            Choose(Ui().List1, "Alpha");
            leave();
            EXPECT_FALSE(box.Loaded());
        });
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Index(), (Names{"Alpha"}));
}

TEST_F(FrmBoiteModSupTest, AStoreThatCannotBeWrittenIsReportedAndTheGameStaysListed) {
    // The store lives in a subfolder so that the folder can later be replaced by a plain file.
    UseSettingsFile(dir.filePath("sous/QXvane.ini"));
    for (const char* name : {"Alpha", "Beta"})
        Save(name);
    Delete([&] {
        Choose(Ui().List1, "Alpha");
        // The store's folder becomes a plain file, below which nothing can be written.
        ASSERT_TRUE(QDir(dir.path()).rename("sous", "ailleurs"));
        QFile blocker(dir.filePath("sous"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        messages.answers = {kAnswerYes};
        Ui().CmdSup->click();
        EXPECT_EQ(Rows(Ui().List1), (Names{"Alpha", "Beta"}));
        EXPECT_EQ(Ui().LblCle->text(), "Alpha");
        EXPECT_EQ(Ui().CmdAnnule->text(), "Annuler");
        Ui().CmdAnnule->click();
    });
    // Two messages are logged: the question first, then the write error.
    ASSERT_EQ(messages.shown.size(), 2u);
    // The failed delete leaves the list, LblCle and the "Annuler" label as they were.
    EXPECT_EQ(messages.shown[1].text,
              "Erreur interne 130 - 75\r\nErreur d'accès au fichier des réglages");
    EXPECT_EQ(messages.shown[1].title, "Tavelune");
}

// Two deletes among 501 games leave 499, and a neighbour such as "Partie0500" keeps its section.
TEST_F(FrmBoiteModSupTest, FiveHundredAndOneGamesAreListedAndAnyDeletes) {
    WriteManyGames(501);
    Delete([&] {
        ASSERT_EQ(Ui().List1->count(), 501);
        for (const char* name : {"Partie0501", "Partie0250"}) {
            Choose(Ui().List1, name);
            messages.answers = {kAnswerYes};
            Ui().CmdSup->click();
        }
        EXPECT_EQ(Ui().List1->count(), 499);
        Ui().CmdAnnule->click();
    });
    EXPECT_EQ(messages.shown.size(), 2u) << "the two questions only";
    EXPECT_EQ(Index().size(), 499u);
    EXPECT_FALSE(HasSection("Partie0501"));
    EXPECT_FALSE(HasSection("Partie0250"));
    EXPECT_TRUE(HasSection("Partie0500"));
}

} // namespace

#include "PlatoFixture.h"
#include "common/qt/ModalLoop.h"
#include "common/qt/SettingsStore.h"
#include "game/SavedGame.h"
#include "savedgames/SavedGameWindows.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace {

// The board window with the saved-game boxes answered by the test: the save box takes or
// cancels the proposed name, the open box opens `toOpen` or cancels when it is empty.
class PlatoSavedGamesTest : public PlatoTest {
protected:
    void SetUp() override {
        PlatoTest::SetUp();
        SetModalRunner([this](QDialog& dialog) {
            SavedGameWindows& w = SavedGames();
            if (&dialog == w.FrmBoiteModEnreg.Widget()) {
                const auto& ui = *w.FrmBoiteModEnreg.Ui();
                proposed = ui.T1->text().toStdString();
                if (saveName.empty()) {
                    ui.CmdAnnule->click();
                } else {
                    ui.T1->setText(QString::fromStdString(saveName));
                    ui.CmdEnreg->click();
                }
            } else if (&dialog == w.FrmBoiteModOuv.Widget()) {
                ++openBoxes;
                const auto& ui = *w.FrmBoiteModOuv.Ui();
                const auto found =
                    ui.List1->findItems(QString::fromStdString(toOpen), Qt::MatchExactly);
                if (found.size() == 1) {
                    ui.List1->setCurrentItem(found.front());
                    ui.CmdOuv->click();
                } else {
                    ui.CmdAnnule->click();
                }
            }
        });
    }
    void TearDown() override {
        SetModalRunner({});
        SavedGameWindows& w = SavedGames();
        for (FormWindow* box : std::initializer_list<FormWindow*>{
                 &w.FrmBoiteModEnreg, &w.FrmBoiteModOuv, &w.FrmBoiteModSup})
            box->Unload();
        PlatoTest::TearDown();
    }
    void SaveAs(const std::string& name) {
        saveName = name;
        frm.CmdEnregPart_Click();
    }
    void OpenGame(const std::string& name) {
        toOpen = name;
        frm.CmdOuvre_Click();
    }
    std::vector<std::pair<std::string, std::string>> Record(const std::string& name) {
        return Settings().GetAllSettings("Parties\\" + name);
    }
    bool ReportShown(int number) const {
        const std::string head = "Erreur interne " + std::to_string(number) + " - ";
        for (const auto& box : messages.shown)
            if (box.text.rfind(head, 0) == 0) return true;
        return false;
    }

    std::string saveName, toOpen, proposed;
    int openBoxes = 0;
};

TEST_F(PlatoSavedGamesTest, SavingWritesTheRecordTheIndexAndTheCaption) {
    Open();
    Game& game = frm.Partie();
    const std::string name = "Partie" + std::to_string(game.NumeroPartie);
    game.PartieModifiee = 1;
    game.display.CmdEnregPart.Visible = true;
    SaveAs(name);
    EXPECT_EQ(proposed, name);
    EXPECT_EQ(Settings().GetSetting("Parties", name), name);
    const auto record = Record(name);
    ASSERT_EQ(record.size(), kSavedGameValues);
    const SavedGameRecord values = SavedGameValues(game, State());
    for (std::size_t k = 0; k < kSavedGameValues; ++k) {
        EXPECT_EQ(record[k].first, kSavedGameKeys[k]);
        EXPECT_EQ(record[k].second, values[k]) << kSavedGameKeys[k];
    }
    EXPECT_EQ(frm.Widget()->windowTitle(),
              QString::fromStdString("Tavelune - " + name + " - Mode classique."));
    EXPECT_TRUE(frm.Ui()->CmdEnregPart->isHidden());
    EXPECT_EQ(game.PartieModifiee, 0);
    EXPECT_EQ(game.NomPartie, name);
    SaveAs("");
    EXPECT_EQ(proposed, name) << "the saved name is proposed next";
}

TEST_F(PlatoSavedGamesTest, CancellingTheSaveWritesNothingAndKeepsTheGameUnsaved) {
    Open();
    frm.Partie().PartieModifiee = 1;
    const std::string name = frm.Partie().NomPartie;
    SaveAs("");
    EXPECT_TRUE(Settings().GetAllSettings("Parties").empty());
    EXPECT_EQ(frm.Partie().NomPartie, name);
    EXPECT_EQ(frm.Partie().PartieModifiee, 1);
}

TEST_F(PlatoSavedGamesTest, AnOpenedGameIsTheSavedOne) {
    State().TypePartie = 1;
    Open();
    SaveAs("Tournoi");
    const SavedGameRecord saved = SavedGameValues(frm.Partie(), State());
    State().TypePartie = 0;
    frm.Partie().CmdArret_Click();
    const std::int16_t games = frm.Partie().NumeroPartie;
    OpenGame("Tournoi");
    EXPECT_FALSE(ReportShown(119));
    EXPECT_EQ(SavedGameValues(frm.Partie(), State()), saved);
    EXPECT_EQ(frm.Partie().NumeroPartie, games) << "an opened game is not a game started";
    EXPECT_FALSE(frm.Partie().PartieRestauree);
    EXPECT_TRUE(frm.Widget()->isEnabled());
    EXPECT_TRUE(frm.Partie().display.Enabled);
    EXPECT_EQ(frm.Widget()->windowTitle(), "Tavelune - Tournoi - Mode duplicate.");
    EXPECT_TRUE(frm.Ui()->LblLettresUC->text().isEmpty());
    EXPECT_TRUE(frm.Ui()->CmdSauterTr->isEnabled());
    SaveAs("");
    EXPECT_EQ(proposed, "Tournoi");
}

TEST_F(PlatoSavedGamesTest, ADamagedRecordIsReportedAndLeavesAUsableWindow) {
    Open();
    frm.Partie().CmdArret_Click();
    // A record as saving writes it, then damaged.
    const std::string empty = "\xC2\xA7";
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
    Settings().SaveSetting("Parties\\Abime", "01Type partie", "x");
    const std::int16_t games = frm.Partie().NumeroPartie;
    OpenGame("Abime");
    EXPECT_TRUE(ReportShown(119));
    EXPECT_EQ(frm.Partie().NumeroPartie, games);
    EXPECT_TRUE(frm.Widget()->isEnabled());
    EXPECT_FALSE(frm.Ui()->CmdGame->isHidden()) << "a new game can still be started";
    EXPECT_TRUE(frm.Ui()->CmdOuvre->isEnabled());

    messages.shown.clear();
    Settings().SaveSetting("Parties\\Abime", "01Type partie", "0");
    Settings().SaveSetting("Parties\\Abime", "10Positionjetons", std::string(200, '-'));
    OpenGame("Abime");
    EXPECT_TRUE(ReportShown(119)) << "a board of 200 characters";
    EXPECT_FALSE(frm.Partie().PartieRestauree);
    EXPECT_EQ(frm.Partie().PartieModifiee, 0);
}

TEST_F(PlatoSavedGamesTest, TheSavedPlayerNameKeepsOnlyWhatAPlayerMayType) {
    State().TypePartie = 2;
    Open();
    SaveAs("Essai");
    frm.Partie().CmdArret_Click();
    Settings().SaveSetting("Parties\\Essai", "02Nom joueur",
                           "<b>L\xC3\xA9"
                           "a</b>\t");
    OpenGame("Essai");
    EXPECT_FALSE(ReportShown(119));
    EXPECT_EQ(State().NomJoueur, "bL\xC3\xA9"
                                 "ab");
    EXPECT_EQ(frm.Ui()->LblNomJ->text(), QStringLiteral("bLéab"));
}

TEST_F(PlatoSavedGamesTest, TheOpeningChoiceOfTheNewGameDialogShowsTheOpenBox) {
    State().OuvrirPartie = 255;
    const std::int16_t games = frm.Partie().NumeroPartie;
    frm.Load();
    time.Advance(300);
    EXPECT_EQ(openBoxes, 1);
    EXPECT_EQ(frm.Partie().NumeroPartie, games) << "cancelled: no game";
    EXPECT_TRUE(frm.Widget()->isEnabled());
    EXPECT_FALSE(frm.Ui()->CmdGame->isHidden());
}

TEST_F(PlatoSavedGamesTest, TheDeleteButtonSitsBesideTheSaveButton) {
    Open();
    QToolButton* del = frm.Ui()->CmdDel;
    EXPECT_EQ(del->toolTip(), "Supprimer une partie enregistrée");
    EXPECT_FALSE(del->isHidden());
    EXPECT_FALSE(del->icon().isNull());
    EXPECT_GT(del->x(), frm.Ui()->CmdEnregPart->x());
}

} // namespace

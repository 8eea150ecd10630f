/*
 * Tests the side panel of the board window FrmPlato through the PlatoTest fixture. It covers the
 * five tabs, where each CmdPlus button shows its PicPlus page, and the look-up tab's fields. It
 * covers the help and web buttons, which open a configured address or the help, and the networks
 * tab's badges. It also covers the buttons that open the word lists, the best scores and the about
 * box. Each test calls Open() before touching frm's controls. The fixture's urls.opened,
 * messages.shown and time let the tests see opened addresses, message boxes and timer ticks
 * without a real browser or clock.
 */
#include "PlatoFixture.h"
#include "common/qt/HiddenSettings.h"
#include "common/qt/WindowEnabled.h"
#include "results/FrmBest.h"
#include "results/ResultsWindows.h"
#include "settings/SettingsStore.h"
#include "startup/OptionsCodec.h"
#include "support/GameSetUp.h"
#include "support/qt/HelpWindow.h"
#include "wordtools/FrmListMots.h"
#include "wordtools/LookUpPanel.h"
#include "wordtools/WordToolWindows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using SidePanelTest = PlatoTest;

TEST_F(SidePanelTest, EachTabShowsItsPageAndDisablesItsOwnButton) {
    Open();
    const FrmPlato::Controls* ui = frm.Ui();
    const LookUpPanelControls& lookUp = ui->LookUp->Ui();
    EXPECT_FALSE(ui->PicPlus[0]->isHidden()) << "the history first";
    EXPECT_FALSE(ui->CmdPlus[0]->isEnabled());
    // The tabs are visited as 2, 3, 4, 5 and then back to 1, so every tab is both entered and
    // left. Both look-up fields are refilled before each click, so the test can see which tab
    // clears which field.
    for (const int index : {2, 3, 4, 5, 1}) {
        lookUp.T1->setText("BAS");
        lookUp.TxtMot->setText("EAU");
        ui->CmdPlus[index - 1]->click();
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(ui->CmdPlus[k - 1]->isEnabled(), k != index) << index << " " << k;
            EXPECT_EQ(ui->PicPlus[k - 1]->isHidden(), k != index) << index << " " << k;
        }
        // Entering tab 2 clears T1 and entering tab 3 clears TxtMot. Tabs 1, 4 and 5 leave both
        // texts as typed.
        EXPECT_EQ(lookUp.T1->text().isEmpty(), index == 2) << index;
        EXPECT_EQ(lookUp.TxtMot->text().isEmpty(), index == 3) << index;
        QWidget* focused = frm.Widget()->focusWidget();
        // Focus goes to the field the tab has just cleared, or to ui->Foc for tabs 1, 4 and 5.
        EXPECT_EQ(focused, index == 2   ? static_cast<QWidget*>(lookUp.T1)
                           : index == 3 ? static_cast<QWidget*>(lookUp.TxtMot)
                                        : static_cast<QWidget*>(ui->Foc))
            << index;
    }
    EXPECT_EQ(ui->CmdPlus[2]->toolTip(), "Chercher définition d'un mot sur internet");
}

TEST_F(SidePanelTest, TheGamesOwnLookUpsShowInTheLookUpTab) {
    Open();
    const LookUpPanelControls& lookUp = frm.Ui()->LookUp->Ui();
    // CmdPlus_Click takes the 1-based tab number, the same one the click loop above turns into the
    // index - 1 button.
    frm.CmdPlus_Click(2);
    GameSetUp::SetLookUp(frm.Partie(), "EAU: n. - Liquide.", "12");
    frm.Render();
    EXPECT_EQ(lookUp.LblResult->text(), "EAU: n. - Liquide.");
    EXPECT_EQ(lookUp.LblNumLigne->text(), "12");
    // Leaving for tab 3 and coming back to tab 2 empties LblResult, so a look-up shown earlier is
    // not shown again.
    frm.CmdPlus_Click(3);
    frm.CmdPlus_Click(2);
    EXPECT_TRUE(lookUp.LblResult->text().isEmpty()) << "the tab starts afresh";
}

TEST_F(SidePanelTest, TheHistoryComesBackAfterAValidatedMove) {
    Open();
    frm.CmdPlus_Click(5);
    Game& game = frm.Partie();
    game.TimFra()->Start(1); // as a validation does when the history is out of view
    // Advancing the fixture's clock by 1 lets the one-tick TimFra timer fire. The checks below
    // expect it to have put Display().PicPlus and the widgets back on the history tab, re-enabling
    // the networks button.
    time.Advance(1);
    const FrmPlato::Controls* ui = frm.Ui();
    EXPECT_EQ(game.Display().PicPlus, 1);
    EXPECT_FALSE(ui->PicPlus[0]->isHidden());
    EXPECT_TRUE(ui->PicPlus[4]->isHidden());
    EXPECT_TRUE(ui->CmdPlus[4]->isEnabled());
    EXPECT_FALSE(ui->CmdPlus[0]->isEnabled());
}

TEST_F(SidePanelTest, TheLettersLeftSwitchIsKeptAtOnce) {
    Open();
    const FrmPlato::Controls* ui = frm.Ui();
    ui->Cmd1Cache->click();
    EXPECT_TRUE(ui->LblLetReste->isHidden());
    EXPECT_EQ(ui->Lbl2->text(), "Pour afficher les lettres en reste cliquez sur ->   ");
    // Setting LettresReste to 1 in memory and then re-reading the options gives 0. This proves
    // that hiding the letters was written to Settings() at the click, not only kept in State().
    State().LettresReste = 1;
    ReadOptions(Settings());
    EXPECT_EQ(State().LettresReste, 0) << "the next start shows them hidden";
    ui->Cmd1Affiche->click();
    EXPECT_EQ(ui->Lbl2->text(), "Lettres en reste:");
    EXPECT_FALSE(ui->LblLetReste->isHidden());
    EXPECT_TRUE(ui->Cmd1Affiche->isHidden());
    ReadOptions(Settings());
    EXPECT_EQ(State().LettresReste, 1);
}

// Each button of the game's pages opens its address when a setting gives one, and the help
// shipped with the game otherwise: "Aide" at its top, the others at its page about the game.
TEST_F(SidePanelTest, TheWebButtonsOpenTheirAddressOrTheHelp) {
    AddHelpResources(resources);
    // Each case stores one hidden setting (or none) and presses one button. It then expects either
    // exactly one address in urls.opened or none, plus the help line then shown (empty when no
    // help opens).
    struct Case {
        const char* key;
        const char* stored; // "" leaves the key out
        std::function<void(FrmPlato&)> press;
        const char* opened; // "" when the help opens
        const char* helpLine;
    };
    const char* top = "Tavelune - Aide";
    const char* about = "À propos du jeu";
    const auto aide = [](FrmPlato& f) { f.Ui()->CmdAide->click(); };
    const auto web = [](FrmPlato& f) { f.Ui()->CmdChercheWeb->click(); };
    const auto badge = [](int i) { return [i](FrmPlato& f) { f.Ui()->ImgRS[i - 1]->click(); }; };
    // Only http and https addresses are opened, and a file: or ftp: address falls back to the help
    // as if the key were absent. CmdChercheWeb appends "/index_suite.html" to AdresseSite, while
    // badges 3 and 4 open it as stored.
    const Case cases[] = {
        {"AdresseAide", "", aide, "", top},
        {"AdresseAide", "http://localhost:8080/aide.html", aide, "http://localhost:8080/aide.html",
         ""},
        {"AdresseAide", "file:///etc/passwd", aide, "", top},
        {"AdresseSite", "", web, "", about},
        {"AdresseSite", "http://localhost:8080/tavelune", web,
         "http://localhost:8080/tavelune/index_suite.html", ""},
        {"AdressePage", "", badge(1), "", about},
        {"AdressePage", "https://localhost/page", badge(1), "https://localhost/page", ""},
        {"AdresseVideo", "", badge(2), "", about},
        {"AdresseVideo", "ftp://localhost/v", badge(2), "", about},
        {"AdresseVideo", "https://localhost/video", badge(2), "https://localhost/video", ""},
        {"AdresseSite", "", badge(3), "", about},
        {"AdresseSite", "https://localhost/", badge(3), "https://localhost/", ""},
        {"AdresseSite", "", badge(4), "", about},
        {"AdresseSite", "https://localhost/", badge(4), "https://localhost/", ""},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
        // Each case starts from an empty hidden section and an unloaded help window, so a previous
        // case's address or open help cannot carry into the next one.
        Settings().DeleteSection(kHiddenSettingsSection);
        if (*c.stored) Settings().SaveSetting(kHiddenSettingsSection, c.key, c.stored);
        Windows().FrmAide.Unload();
        urls.opened.clear();
        c.press(frm);
        if (*c.opened) {
            ASSERT_EQ(urls.opened.size(), 1u);
            EXPECT_EQ(urls.opened[0].toString().toStdString(), c.opened);
        } else {
            EXPECT_TRUE(urls.opened.empty());
        }
        EXPECT_EQ(HelpLineShown(), c.helpLine);
    }
}

// The networks tab shows a badge for the game's page and for its video only when a setting
// gives their address, never the one of the network that is gone, and always the site's; with
// no page on the networks, it says where the game's pages are.
struct NetworksCase {
    // shown is the expected visibility of ImgRS[0] to ImgRS[3], and texts lists the visible label
    // texts of tab 5 in the order findChildren returns them.
    const char* page; // "" leaves the key out
    const char* video;
    const char* site;
    std::array<bool, 4> shown;
    std::vector<std::string> texts;
};
// Lets the test framework name a failing parameter by its three addresses instead of printing the
// struct's raw bytes.
void PrintTo(const NetworksCase& c, std::ostream* os) {
    *os << "page \"" << c.page << "\", video \"" << c.video << "\", site \"" << c.site << '"';
}

class NetworksTabTest : public PlatoTest, public ::testing::WithParamInterface<NetworksCase> {};

TEST_P(NetworksTabTest, ShowsTheBadgesThatOpenAPage) {
    const NetworksCase& c = GetParam();
    for (const auto& [key, value] :
         {std::pair{"AdressePage", c.page}, {"AdresseVideo", c.video}, {"AdresseSite", c.site}})
        if (*value) Settings().SaveSetting(kHiddenSettingsSection, key, value);
    Open();
    frm.CmdPlus_Click(5);
    QWidget* page = frm.Ui()->PicPlus[4];
    std::vector<std::string> texts;
    for (const QLabel* label : page->findChildren<QLabel*>())
        if (label->isVisibleTo(page)) texts.push_back(label->text().toStdString());
    EXPECT_EQ(texts, c.texts);
    // left holds the right edge of the previous shown badge. Each shown badge must lie inside the
    // page and start to the right of that edge.
    int left = 0;
    for (int i = 0; i < 4; ++i) {
        const QToolButton* badge = frm.Ui()->ImgRS[i];
        EXPECT_EQ(badge->isVisibleTo(page), c.shown[i]) << i + 1;
        if (!c.shown[i]) continue;
        EXPECT_TRUE(page->rect().contains(badge->geometry())) << i + 1;
        EXPECT_GT(badge->x(), left) << "in their order, side by side";
        left = badge->geometry().right();
    }
}

const std::string kInHelp = "Le jeu n'a pas de page sur les réseaux sociaux : ses pages sont "
                            "dans son aide (bouton « ? »).";
const std::string kJoin = "Rejoignez-nous sur";
const std::string kNetworks = "les réseaux sociaux";
const std::string kSite = "Site internet du jeu";

// Across these cases badge 3 is never shown and badge 4 always is. kInHelp replaces the
// "Rejoignez-nous" heading whenever neither the page nor the video has an https address, and an
// ftp page counts as absent.
INSTANTIATE_TEST_SUITE_P(
    Addresses, NetworksTabTest,
    ::testing::Values(
        NetworksCase{"", "", "", {false, false, false, true}, {kInHelp, kSite}},
        NetworksCase{"", "", "https://localhost/", {false, false, false, true}, {kInHelp, kSite}},
        NetworksCase{"ftp://localhost/p", "", "", {false, false, false, true}, {kInHelp, kSite}},
        NetworksCase{"https://localhost/p",
                     "",
                     "",
                     {true, false, false, true},
                     {kJoin, kNetworks, "facebook", kSite}},
        NetworksCase{"",
                     "https://localhost/v",
                     "",
                     {false, true, false, true},
                     {kJoin, kNetworks, "youtube", kSite}},
        NetworksCase{"https://localhost/p",
                     "https://localhost/v",
                     "https://localhost/",
                     {true, true, false, true},
                     {kJoin, kNetworks, "facebook", "youtube", kSite}}));

// A help window already open comes to the section asked for.
TEST_F(SidePanelTest, TheOpenHelpGoesToTheSectionAskedFor) {
    AddHelpResources(resources);
    Open();
    frm.CmdAide_Click();
    EXPECT_EQ(HelpLineShown(), "Tavelune - Aide");
    // The help is already open here. The badge moves it to the section about the game, and CmdAide
    // then brings it back to the top.
    frm.ImgRS_Click(1);
    EXPECT_EQ(HelpLineShown(), "À propos du jeu");
    frm.CmdAide_Click();
    EXPECT_EQ(HelpLineShown(), "Tavelune - Aide");
}

TEST_F(SidePanelTest, TheListsButtonWaitsForTheListsToClose) {
    Open();
    const FrmPlato::Controls* ui = frm.Ui();
    EXPECT_EQ(ui->CmdListes->text(), "  Afficher");
    frm.CmdPlus_Click(4);
    // The click disables CmdListes and sets ListMotsOuvert to 1. Only unloading FrmListMots
    // enables the button again, so a second lists window cannot be opened from it.
    ui->CmdListes->click();
    EXPECT_FALSE(ui->CmdListes->isEnabled());
    EXPECT_EQ(State().ListMotsOuvert, 1);
    WordTools().FrmListMots.Unload();
    EXPECT_TRUE(ui->CmdListes->isEnabled());
}

TEST_F(SidePanelTest, NewGameClosesTheListsWithoutAQuestion) {
    Open();
    frm.CmdListes_Click();
    // Giving the game a name shows that CmdGame_Click clears NomPartie, closes the lists and shows
    // no message box before FrmPartie opens.
    frm.Partie().GameSaved("Dimanche");
    frm.CmdGame_Click();
    EXPECT_FALSE(WordTools().FrmListMots.Loaded());
    EXPECT_EQ(State().ListMotsOuvert, 0);
    EXPECT_TRUE(frm.Partie().Fields().NomPartie.empty());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(Windows().FrmPartie.Loaded());
    Windows().FrmPartie.Unload();
    // Loading the board again after FrmPartie closes builds a new window, whose lists button
    // starts enabled even though the lists were open before.
    frm.Load();
    EXPECT_TRUE(frm.Ui()->CmdListes->isEnabled()) << "a fresh window's button";
}

TEST_F(SidePanelTest, TheBestScoresOpenForViewingWithTheBoardBlocked) {
    Open();
    frm.CmdMeilleur_Click();
    // Opening the best scores from the board leaves EtatMeilleurs at 0. FrmBest then keeps the
    // board disabled until it unloads.
    EXPECT_EQ(State().EtatMeilleurs, 0);
    EXPECT_TRUE(Results().FrmBest.Loaded());
    EXPECT_FALSE(WindowEnabled(frm.Widget()));
    Results().FrmBest.Unload();
    EXPECT_TRUE(WindowEnabled(frm.Widget()));
}

TEST_F(SidePanelTest, TheAboutBoxBlocksTheBoardUntilItCloses) {
    Open();
    // The about box disables the board for as long as FrmAbout stays loaded.
    frm.CmdAbout_Click();
    EXPECT_TRUE(Windows().FrmAbout.Loaded());
    EXPECT_FALSE(WindowEnabled(frm.Widget()));
    Windows().FrmAbout.Unload();
    EXPECT_TRUE(WindowEnabled(frm.Widget()));
}

} // namespace

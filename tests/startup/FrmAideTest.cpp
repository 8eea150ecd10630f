/*
 * Tests the help window, opened at named sections. Before each test the help pages are put into
 * the fixture's in-memory resources. HelpLineShown reads the heading line the window currently
 * shows, and most tests compare it with a section's title. The tests cover in-page links, which
 * links go to the URL recorder, the ways of closing, reuse of an open window, OpenOr's choice
 * between an address and the help, and the French message shown when the resources hold no help
 * text.
 */
#include "StartupFixture.h"
#include "startup/HelpDocument.h"
#include "support/qt/HelpWindow.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>

namespace {

class FrmAideTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // Fills the fixture's resources with the help pages; the last test replaces them with
        // empty ones to reach the missing-text message.
        AddHelpResources(resources);
    }

    FrmAide& help = Windows().FrmAide;
};

TEST_F(FrmAideTest, OpensAtItsTopInAWindowOfItsOwn) {
    help.Show(kHelpTop);
    ASSERT_TRUE(help.Widget()->isVisible());
    EXPECT_EQ(help.Widget()->windowTitle(), "Tavelune - Aide");
    EXPECT_TRUE(help.Widget()->isWindow());
    // The window has no parent, so when the about box disables the board it does not disable the
    // help along with it.
    EXPECT_EQ(help.Widget()->parentWidget(), nullptr) << "a disabled board leaves it usable";
    EXPECT_FALSE(help.Widget()->isModal());
    EXPECT_EQ(HelpLineShown(), "Tavelune - Aide");
    const QScrollBar* bar = help.Ui()->TxtAide->verticalScrollBar();
    // Zero means the view starts at the very top of the document.
    EXPECT_EQ(bar->value(), 0);
    // More than ten screens of scroll range shows the whole document is loaded as one page, not
    // just the section asked for.
    EXPECT_GT(bar->maximum(), 10 * help.Ui()->TxtAide->viewport()->height()) << "scrollable";
    EXPECT_EQ(help.Ui()->CmdFerme->text(), "Fermer");
}

// Each link is fired by emitting the browser's anchor signal directly, so the window's handler is
// tested without a mouse or a laid-out page. The last link returns to the top, as the Sommaire
// button does afterwards. None of these in-page anchors may reach the URL recorder.
TEST_F(FrmAideTest, TheSectionsLinkedFromTheTopOpenInTheWindow) {
    const std::pair<const char*, const char*> links[] = {
        {"#types", "Les trois types de partie"}, {"#clavier", "Le clavier"},
        {"#apropos", "À propos du jeu"},         {"#licence-mpl", "Texte de la licence MPL 2.0"},
        {"#sommaire", "Tavelune - Aide"},
    };
    help.Show(kHelpTop);
    for (const auto& [link, line] : links) {
        emit help.Ui()->TxtAide->anchorClicked(QUrl(QString::fromUtf8(link)));
        EXPECT_EQ(HelpLineShown(), line) << link;
    }
    help.Ui()->CmdSommaire->click();
    EXPECT_EQ(HelpLineShown(), "Tavelune - Aide");
    EXPECT_TRUE(urls.opened.empty());
}

// Of the four links, only the https one reaches the recorder. The file link, the script link and
// the relative page neither open anything nor move the view away from the top heading.
TEST_F(FrmAideTest, OnlyItsWebLinksGoToTheBrowser) {
    help.Show(kHelpTop);
    for (const char* link :
         {"https://grammalecte.net", "file:///etc/passwd", "javascript:alert(1)", "aide.html"})
        emit help.Ui()->TxtAide->anchorClicked(QUrl(QString::fromUtf8(link)));
    ASSERT_EQ(urls.opened.size(), 1u);
    EXPECT_EQ(urls.opened[0].toString(), "https://grammalecte.net");
    EXPECT_EQ(HelpLineShown(), "Tavelune - Aide");
}

// The text must hold the real version number with no %VERSION% marker left in it, each credit by
// name, and the licence's full text, checked by its title and its last exhibit's heading.
TEST_F(FrmAideTest, ItsPageAboutTheGameGivesTheVersionTheSourcesAndTheLicences) {
    help.Show(kHelpAbout);
    EXPECT_EQ(HelpLineShown(), "À propos du jeu");
    const QString text = help.Ui()->TxtAide->toPlainText();
    EXPECT_TRUE(text.contains("Tavelune, version 1.52.")) << "the version of the program";
    EXPECT_FALSE(text.contains("%VERSION%"));
    for (const char* credit : {"Grammalecte", "Mozilla Public License 2.0", "Émile Littré",
                               "domaine public", "XMLittré"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(credit))) << credit;
    // The licence's whole text, which the word list's licence asks to give with it.
    EXPECT_TRUE(text.contains("Mozilla Public License Version 2.0"));
    EXPECT_TRUE(text.contains("Exhibit B - \"Incompatible With Secondary Licenses\" Notice"));
}

// Unlike the about box, Escape closes this window, as do Fermer and the window's own close; the
// window is shown afresh for each way.
TEST_F(FrmAideTest, EscapeAndTheWindowsCloseCloseIt) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Escape", [this] { QTest::keyClick(help.Widget(), Qt::Key_Escape); }},
        {"Fermer", [this] { help.Ui()->CmdFerme->click(); }},
        {"close", [this] { help.Widget()->close(); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        help.Show(kHelpTop);
        close();
        EXPECT_FALSE(help.Loaded());
    }
}

// A second Show on an open window reuses the same widget and moves it to the new section rather
// than opening another window.
TEST_F(FrmAideTest, AnOpenHelpComesForwardAtTheSectionAskedFor) {
    help.Show(kHelpTop);
    QWidget* window = help.Widget();
    help.Show(kHelpAbout);
    EXPECT_EQ(help.Widget(), window) << "the same window";
    EXPECT_EQ(HelpLineShown(), "À propos du jeu");
}

// A non-empty address goes to the URL recorder and the help stays unloaded; an empty one opens the
// help at the section given instead.
TEST_F(FrmAideTest, OpenOrOpensASetAddressAndTheHelpOtherwise) {
    help.OpenOr("http://localhost:8080/aide.html", kHelpTop, nullptr);
    ASSERT_EQ(urls.opened.size(), 1u);
    EXPECT_EQ(urls.opened[0].toEncoded(), "http://localhost:8080/aide.html");
    EXPECT_FALSE(help.Loaded());
    help.OpenOr("", kHelpAbout, nullptr);
    EXPECT_EQ(HelpLineShown(), "À propos du jeu");
}

// Resetting the resources after SetUp has filled them leaves Show with no help text, so it has to
// fall back to the French message.
TEST_F(FrmAideTest, WithoutItsTextTheWindowSaysSoInFrench) {
    resources = MemoryResources();
    help.Show(kHelpTop);
    EXPECT_TRUE(
        help.Ui()->TxtAide->toPlainText().contains("L'aide n'a pas été trouvée dans le programme"));
}

} // namespace

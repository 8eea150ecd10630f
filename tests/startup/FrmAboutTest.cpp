/*
 * Tests the about box shown over a plain widget that plays the board. A button on that widget
 * counts its clicks, so a click that leaves the count unchanged shows the board is refusing input.
 * Each test shows the box over the widget through the fixture's window set and state. It then
 * checks the box's texts, size and position, and that the board is disabled and re-enabled across
 * every way of closing. It also checks what the site button does with an address, without one, and
 * when the fixture's URL recorder reports that nothing opened.
 */
#include "StartupFixture.h"
#include "common/qt/WindowEnabled.h"
#include "support/qt/UnopenedNoticeText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class FrmAboutTest : public StartupTest {
protected:
    // The base setup runs first. The board is then shown and the test waits until the window
    // system has exposed it, aborting the test otherwise, so every test starts from an on-screen
    // board whose button can be clicked.
    void SetUp() override {
        StartupTest::SetUp();
        board.resize(400, 300);
        play.setGeometry(10, 10, 100, 30);
        // The lambda captures the fixture; the button is a child of the board and both are
        // members, so the connection lasts exactly as long as the test.
        QObject::connect(&play, &QPushButton::clicked, [this] { ++plays; });
        board.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
    }
    // The board is re-enabled after the base teardown whatever a failed test left open, so no test
    // ends with a disabled window.
    void TearDown() override {
        StartupTest::TearDown();
        SetWindowEnabled(&board, true);
    }

    // Whether a click on the board reaches it.
    bool BoardTakesClicks() {
        // One click adds exactly one when the board accepts input; a disabled board drops the
        // click and the count stays put, giving false.
        const int before = plays;
        QTest::mouseClick(&play, Qt::LeftButton);
        return plays == before + 1;
    }

    QWidget board;
    QPushButton play{"Jouer", &board};
    int plays = 0;
    // A reference into the fixture's window set, so every Show in a test works on the same box.
    FrmAbout& about = Windows().FrmAbout;
};

// With an address set, the site text shows it unchanged and stays visible, the second close button
// stays hidden, and the box is frameless at a fixed 486 × 286.
TEST_F(FrmAboutTest, ShowsTheVersionAndTheSite) {
    State().AdresseSite = "http://localhost:8080/tavelune/";
    about.Show(&board);
    EXPECT_EQ(about.Ui()->LblVer->text(), "Version du programme: 1.52");
    EXPECT_EQ(about.Ui()->TxtSite->text(), "http://localhost:8080/tavelune/");
    EXPECT_FALSE(about.Ui()->TxtSite->isHidden());
    EXPECT_TRUE(about.Ui()->CmdFermeBis->isHidden());
    EXPECT_TRUE(about.Widget()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(about.Widget()->size(), QSize(486, 286));
}

// Each way is run in turn on a freshly shown box, so each one must leave the box unloaded and the
// board enabled for the next iteration.
TEST_F(FrmAboutTest, TheBoardTakesNoInputUntilTheBoxClosesWhicheverWay) {
    ASSERT_TRUE(BoardTakesClicks());
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Fermer", [this] { about.Ui()->CmdFerme->click(); }},
        {"Enter", [this] { QTest::keyClick(about.Widget(), Qt::Key_Return); }},
        {"close", [this] { about.Widget()->close(); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        about.Show(&board);
        EXPECT_FALSE(WindowEnabled(&board));
        EXPECT_FALSE(BoardTakesClicks());
        // The box itself stays usable: disabling the board does not disable what it owns.
        EXPECT_TRUE(about.Widget()->isEnabled());
        // Escape is tried before the real closing way, and the box must still be loaded
        // afterwards, unlike the help window, which Escape closes.
        QTest::keyClick(about.Widget(), Qt::Key_Escape);
        EXPECT_TRUE(about.Loaded()) << "Escape does nothing";
        close();
        EXPECT_FALSE(about.Loaded());
        EXPECT_TRUE(WindowEnabled(&board));
        EXPECT_TRUE(BoardTakesClicks());
    }
}

// With an address, exactly one URL is opened in its encoded form, the help is not opened, and both
// the box and the board's disabled state remain.
TEST_F(FrmAboutTest, TheSiteButtonOpensTheSiteAndKeepsTheBoxOpen) {
    State().AdresseSite = "http://localhost:8080/tavelune/";
    about.Show(&board);
    about.Ui()->CmdSite->click();
    ASSERT_EQ(urls.opened.size(), 1u);
    EXPECT_EQ(urls.opened[0].toEncoded(), "http://localhost:8080/tavelune/");
    EXPECT_FALSE(Windows().FrmAide.Loaded());
    EXPECT_TRUE(about.Loaded());
    EXPECT_FALSE(WindowEnabled(&board));
}

// With no address the site text is hidden and the button falls back to the help window, which must
// be visible and enabled even though the board under the box is disabled.
TEST_F(FrmAboutTest, WithoutASiteTheSiteButtonOpensTheHelpAboutTheGame) {
    about.Show(&board);
    EXPECT_TRUE(about.Ui()->TxtSite->isHidden()) << "no address to show";
    about.Ui()->CmdSite->click();
    EXPECT_TRUE(urls.opened.empty());
    ASSERT_TRUE(Windows().FrmAide.Loaded());
    EXPECT_TRUE(Windows().FrmAide.Widget()->isVisible());
    EXPECT_TRUE(Windows().FrmAide.Widget()->isEnabled()) << "the board is disabled, not the help";
    EXPECT_TRUE(about.Loaded());
}

// rfind with position 0 succeeds only when the notice starts with the message and the address
// followed by a newline; whatever comes after that is not checked.
TEST_F(FrmAboutTest, WithoutABrowserTheSiteButtonSaysSoAndKeepsTheBoxOpen) {
    State().AdresseSite = "http://localhost:8080/tavelune/";
    urls.opens = false;
    about.Show(&board);
    about.Ui()->CmdSite->click();
    EXPECT_EQ(UnopenedNoticeText().rfind(
                  "Impossible d'ouvrir l'adresse :\nhttp://localhost:8080/tavelune/\n", 0),
              0u);
    EXPECT_TRUE(about.Loaded());
}

// The box is unloaded after each screen, so the next Show computes its place again. The 600 × 300
// screen is barely taller than the box, and there it must still keep its top on the screen.
TEST_F(FrmAboutTest, StandsInTheUpperThirdAndNeverAboveTheScreen) {
    for (const auto& [screen, place] : {std::pair{QSize(1280, 1024), QPoint(397, 219)},
                                        std::pair{QSize(600, 300), QPoint(57, 8)}}) {
        SetScreenPixels(screen);
        about.Show(&board);
        EXPECT_EQ(about.Widget()->pos(), place);
        about.Unload();
    }
}

} // namespace

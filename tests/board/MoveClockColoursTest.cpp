#include "PlatoFixture.h"

#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace {

// The relative luminance of a colour as the accessibility guidelines define it.
double Luminance(const QColor& colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The clock's text against what lies behind it on the screen: its own background when it
// fills one, the window's otherwise.
double ClockContrast(const QLabel& clock) {
    const QColor text = clock.palette().color(QPalette::WindowText);
    const QWidget& behind =
        clock.autoFillBackground() ? static_cast<const QWidget&>(clock) : *clock.window();
    return Contrast(text, behind.palette().color(QPalette::Window));
}

class MoveClockColoursTest : public PlatoTest {
protected:
    void SetUp() override {
        PlatoTest::SetUp();
        State().TypePartie = GameType::Entrainement;
        State().ChronoPartie = "yes";
        State().Chronometrage = 120;
    }
    const QLabel& Clock() const { return *frm.Ui()->LblCrono; }
    // Runs the clock into its last seconds and on until the blinking text shows.
    void IntoTheLastSeconds() {
        time.Advance(106'000);
        ASSERT_TRUE(frm.Partie().Fields().TempsBas);
        if (Clock().isHidden()) time.Advance(1'000);
        ASSERT_FALSE(Clock().isHidden());
        EXPECT_TRUE(Clock().font().bold());
    }
};

TEST_F(MoveClockColoursTest, TheClockReadsInEveryStateOfATimedGame) {
    Open();
    EXPECT_GE(ClockContrast(Clock()), 4.5) << "counting down";
    IntoTheLastSeconds();
    EXPECT_GE(ClockContrast(Clock()), 4.5) << "its last seconds";

    // Stopped, as opening a saved game over a running one does first: the clock on yellow.
    frm.Partie().CmdArretBis_Click();
    frm.Render();
    EXPECT_TRUE(Clock().autoFillBackground());
    EXPECT_GE(ClockContrast(Clock()), 4.5) << "the game stopped";

    // The next game in the same window keeps the stopped game's background.
    frm.Partie().CmdNew_Click();
    frm.Render();
    EXPECT_GE(ClockContrast(Clock()), 4.5) << "the next game";
    IntoTheLastSeconds();
    EXPECT_GE(ClockContrast(Clock()), 4.5) << "its last seconds after a stop";
    time.Advance(1'000);
    EXPECT_TRUE(Clock().isHidden()) << "the warning still blinks";
}

} // namespace

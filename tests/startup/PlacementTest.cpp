#include "startup/Placement.h"

#include "ScaledScreen.h"
#include "StartupFixture.h"
#include "common/VirtualTime.h"
#include "startup/HelpDocument.h"
#include "support/qt/HelpWindow.h"

#include <QWidget>

namespace {

class PlacementTest : public StartupTest {
protected:
    // The window's frame, title bar included, lies inside the screen's free area.
    static void ExpectInside(const QWidget* window) {
        const ScreenMeasure screen = MeasureScreen();
        const QRect outer(window->pos(), window->size() + WindowFrame(screen));
        EXPECT_TRUE(screen.available.contains(outer))
            << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
    }

    VirtualTime time;
};

// A 1024 × 768 screen with a panel 48 pixels high at its foot, and a 1920 × 1080 one at 150 %
// with a panel at its top, the program drawn smaller there for its board window.
const ScreenMeasure kLowPanel{{1024, 768}, {0, 0, 1024, 720}};
const ScreenMeasure kScaled = ScaledScreen({1920, 1080}, 1.5, 32, 0.9717);

TEST_F(PlacementTest, AWindowThatFitsTheFreeAreaIsMovedInsideIt) {
    SetScreen(kLowPanel);
    QWidget window;
    window.resize(600, 400);
    const struct {
        QPoint asked, placed;
    } cases[] = {
        {{200, 100}, {200, 100}}, // inside: where asked
        {{200, 500}, {200, 284}}, // over the panel: raised above it
        {{-30, -20}, {0, 0}},     // above and left of the screen
        {{900, 100}, {412, 100}}, // past the right edge, frame included
    };
    for (const auto& c : cases) {
        MoveInside(&window, c.asked);
        EXPECT_EQ(window.pos(), c.placed) << c.asked.x() << "," << c.asked.y();
    }
    // Where it does not fit, an axis keeps the place asked.
    window.resize(600, 700);
    MoveInside(&window, {900, -20});
    EXPECT_EQ(window.pos(), QPoint(412, -20));
}

TEST_F(PlacementTest, TheStartUpWindowsLieInsideTheFreeAreaOfEveryScreenAccepted) {
    AddHelpResources(resources);
    for (const ScreenMeasure& screen : {kLowPanel, kScaled}) {
        SCOPED_TRACE(std::to_string(screen.available.height()));
        SetScreen(screen);
        FrmPartie& dialog = Windows().FrmPartie;
        dialog.Load();
        time.Advance(100);
        ASSERT_TRUE(dialog.Widget()->isVisible());
        ExpectInside(dialog.Widget());
        dialog.Unload();
        FrmAide& help = Windows().FrmAide;
        help.Show(kHelpTop);
        ExpectInside(help.Widget());
        help.Unload();
    }
}

} // namespace

/*
 * Computes window positions in twips, turns them into pixels, then pulls each window inside the
 * screen's available area, frame included.
 */
#include "startup/Placement.h"

#include "common/qt/ScreenSize.h"
#include "common/qt/Twips.h"

#include <QWidget>
#include <algorithm>

int CentredTwips(int screenTwips, int windowTwips) {
    return (screenTwips - windowTwips) / 2;
}

int UpperThirdTopTwips(int screenTwips, int windowTwips, int raiseTwips) {
    // Example: screen 11520, window 4500, raise 600 gives 7020 / 3 − 600 = 1740; a negative result
    // becomes 120.
    const int top = (screenTwips - windowTwips) / 3 - raiseTwips;
    return top < 0 ? 120 : top;
}

void PlaceAcrossCentre(QWidget* window, int topTwips) {
    MoveInside(window,
               QPoint(TwipsToPixels(CentredTwips(ScreenWidthTwips(), WindowWidthTwips(window))),
                      TwipsToPixels(topTwips)));
}

void MoveInside(QWidget* window, QPoint at) {
    const ScreenMeasure screen = MeasureScreen();
    const QRect free = screen.available;
    // A widget's size leaves out its frame, so the frame measured for this screen is added before
    // clamping.
    const QSize outer = window->size() + WindowFrame(screen);
    // Across and down apart: an axis where the window does not fit keeps its place.
    const auto inside = [](int at, int first, int room, int length) {
        // Example: free area at x 0, 1920 wide, and a window 500 wide asked at 1600 is clamped to
        // 1420.
        return length > room ? at : std::clamp(at, first, first + room - length);
    };
    window->move(inside(at.x(), free.x(), free.width(), outer.width()),
                 inside(at.y(), free.y(), free.height(), outer.height()));
}

void PlaceCentred(QWidget* window) {
    PlaceAcrossCentre(window, CentredTwips(ScreenHeightTwips(), WindowHeightTwips(window)));
}

int WindowWidthTwips(const QWidget* window) {
    return PixelsToTwips(window->width());
}

int WindowHeightTwips(const QWidget* window) {
    return PixelsToTwips(window->height());
}

int ScreenWidthTwips() {
    return PixelsToTwips(ScreenPixels().width());
}

int ScreenHeightTwips() {
    return PixelsToTwips(ScreenPixels().height());
}

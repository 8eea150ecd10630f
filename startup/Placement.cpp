#include "startup/Placement.h"

#include "common/qt/ScreenSize.h"
#include "common/qt/Twips.h"

#include <QWidget>

int CentredTwips(int screenTwips, int windowTwips) {
    return (screenTwips - windowTwips) / 2;
}

int UpperThirdTopTwips(int screenTwips, int windowTwips, int raiseTwips) {
    const int top = (screenTwips - windowTwips) / 3 - raiseTwips;
    return top < 0 ? 120 : top;
}

void PlaceAcrossCentre(QWidget* window, int topTwips) {
    MoveTwips(window, CentredTwips(ScreenWidthTwips(), WindowWidthTwips(window)), topTwips);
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

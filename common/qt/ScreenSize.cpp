#include "common/qt/ScreenSize.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {

ScreenMeasure& Forced() {
    static ScreenMeasure screen;
    return screen;
}

qreal& Fitted() {
    static qreal fitted = 1;
    return fitted;
}

} // namespace

ScreenMeasure MeasureScreen() {
    if (!Forced().size.isEmpty()) return Forced();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    return {screen->geometry().size(), screen->availableGeometry(), screen->devicePixelRatio(),
            Fitted()};
}

QSize ScreenPixels() {
    return MeasureScreen().size;
}

QRect AvailablePixels() {
    return MeasureScreen().available;
}

QSize WindowFrame(const ScreenMeasure& screen) {
    return QSize(static_cast<int>(std::ceil(kWindowFrame.width() / screen.fitted)),
                 static_cast<int>(std::ceil(kWindowFrame.height() / screen.fitted)));
}

bool HasOwnPixels(const ScreenMeasure& screen, QSize own) {
    // Qt rounds the screen's own size divided by the scale: compared the same way, a screen
    // counts as large enough whenever a screen of exactly `own` pixels could have given it.
    return screen.size.width() >= std::lround(own.width() / screen.scale) &&
           screen.size.height() >= std::lround(own.height() / screen.scale);
}

QSize OwnPixels(const ScreenMeasure& screen) {
    return QSize(static_cast<int>(std::lround(screen.size.width() * screen.scale)),
                 static_cast<int>(std::lround(screen.size.height() * screen.scale)));
}

void SetScreen(const ScreenMeasure& screen) {
    Forced() = screen;
}

void SetScreenPixels(QSize size) {
    SetScreen({size, QRect(QPoint(0, 0), size)});
}

void SetFittedScale(qreal fitted) {
    Fitted() = fitted;
}

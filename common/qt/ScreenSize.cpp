#include "common/qt/ScreenSize.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
QSize& Forced() {
    static QSize size;
    return size;
}
} // namespace

QSize ScreenPixels() {
    if (!Forced().isEmpty()) return Forced();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

void SetScreenPixels(QSize size) {
    Forced() = size;
}

QRect AvailablePixels() {
    if (!Forced().isEmpty()) return QRect(QPoint(0, 0), Forced());
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

#pragma once

#include "common/qt/ScreenSize.h"

#include <QByteArray>
#include <functional>

// Draws the whole program smaller than the desktop's scale when its windows would not fit the
// screen otherwise. Made before the application: it measures the primary screen with a passing
// application of its own, and when `fit` gives a factor below 1 for that measure, has Qt draw
// the program at that factor of the desktop's scale (QT_SCALE_FACTOR), so that every window,
// its text, pictures and mouse positions, agree. Once the application is made, Started() puts
// the environment back for the programs the game opens.
class FittedStart {
public:
    FittedStart(int argc, char** argv, const std::function<qreal(const ScreenMeasure&)>& fit);
    void Started();

    // The scale factor to ask Qt for: the one set before times `fitted`.
    static QByteArray ScaleFactorSetting(const QByteArray& before, qreal fitted);

private:
    bool wasSet_ = false;
    QByteArray before_;
};

#pragma once

#include "common/qt/ScreenSize.h"

#include <cmath>

// A screen of `own` pixels at the desktop's `scale` with a panel `panel` of the desktop's pixels
// high at its top, as Qt shows it to a program drawn at `fitted` of that scale: the screen's
// own sizes divided by the program's scale, each rounded to a whole pixel.
inline ScreenMeasure ScaledScreen(QSize own, qreal scale, int panel, qreal fitted = 1) {
    const qreal program = scale * fitted;
    const auto seen = [program](qreal pixels) {
        return static_cast<int>(std::lround(pixels / program));
    };
    const qreal top = panel * scale;
    const QSize size(seen(own.width()), seen(own.height()));
    return {size, QRect(0, seen(top), size.width(), seen(own.height() - top)), program, fitted};
}

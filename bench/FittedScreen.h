#pragma once

#include "ScaledScreen.h"
#include "board/PlatoLayout.h"
#include "common/qt/FittedStart.h"

#include <QByteArray>

// The screen as the program sees it on a desktop of `scale` (set as QT_SCALE_FACTOR) with a
// panel `panel` pixels high: drawn smaller where the board window needs it, at the very factor
// the program then asks Qt for.
inline ScreenMeasure FittedScreen(QSize own, qreal scale, int panel) {
    qreal fitted = ProgramFitFor(ScaledScreen(own, scale, panel));
    if (fitted < 1)
        fitted = FittedStart::ScaleFactorSetting(QByteArray::number(scale, 'g', 17), fitted, scale)
                     .toDouble() /
                 scale;
    return ScaledScreen(own, scale, panel, fitted);
}

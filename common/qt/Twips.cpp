/*
 * Converts twips to pixels only at the widget, rounding to the nearest: 22 twips give 1 pixel and
 * 23 give 2.
 */
#include "common/qt/Twips.h"

#include <QWidget>
#include <cmath>

int TwipsToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

void SetGeometryTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                        TwipsToPixels(height));
}

#pragma once

class QWidget;

// The windows' positions and sizes are designed in twips, 15 to a pixel at 96 dots per inch.
// They stay in twips in the windows' own arithmetic and become pixels only here, at the widget.
inline constexpr int kTwipsPerPixel = 15;

// The nearest whole number of pixels.
int TwipsToPixels(int twips);
constexpr int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

void SetGeometryTwips(QWidget* widget, int left, int top, int width, int height);

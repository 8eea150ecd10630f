#pragma once

#include <QRect>
#include <QSize>

// The primary screen as the program sees it. Sizes are in the program's own pixels (Qt's
// device-independent ones: a 1920 × 1080 screen at the desktop's 150 % is 1280 × 720 of them);
// `scale` is the screen's own pixels to one of the program's. `fitted` is the factor by which
// the program was drawn smaller than the desktop's scale when it started, so that the board
// window fits (1 where it fits as it is): the desktop's pixels are the program's times it.
struct ScreenMeasure {
    QSize size;      // the whole screen, panels included (a 1024 × 768 screen must pass as one)
    QRect available; // the part that windows may take: panels and docks left out
    qreal scale = 1;
    qreal fitted = 1;
};

// Room for a top-level window's frame around its client area (borders and title bar), in the
// desktop's pixels.
inline constexpr QSize kWindowFrame(12, 36);

// The primary screen, measured or as replaced.
ScreenMeasure MeasureScreen();
QSize ScreenPixels();
QRect AvailablePixels();
// A window's frame in the program's pixels: larger where the program is drawn smaller.
QSize WindowFrame(const ScreenMeasure& screen);
// Whether the screen has at least `own` pixels of its own, whatever its scale: its size is
// compared with `own` as Qt shows such a screen to the program (rounded to whole pixels).
bool HasOwnPixels(const ScreenMeasure& screen, QSize own);
// The screen's size in its own pixels: its size times its scale, rounded to whole pixels (Qt's
// rounding may leave it a pixel off where the scale has a fraction).
QSize OwnPixels(const ScreenMeasure& screen);

// Replaces the measure (tests: the offscreen platform's screen is 800 × 800); an empty size
// measures again.
void SetScreen(const ScreenMeasure& screen);
// The same for a screen of `size` at scale 1, all of it available.
void SetScreenPixels(QSize size);
// Records, as the program starts, the factor it is drawn smaller by.
void SetFittedScale(qreal fitted);

#pragma once

#include <QRect>
#include <QSize>

// The screen's size in pixels, as the windows measure it: the whole primary screen, panels
// included (a 1024 × 768 screen must pass as one).
QSize ScreenPixels();
// The part of the primary screen that windows may take: panels and docks left out (the whole
// replaced size when one is set).
QRect AvailablePixels();
// Replaces the measured size (tests: the offscreen platform's screen is 800 × 800); an empty
// size measures again.
void SetScreenPixels(QSize size);

#pragma once

#include <Qt>

class QIcon;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

// The board window's controls as its parts build them, at their places in pixels.

// A plain-text label; `pointSize` 0 keeps the window's size. A hidden label keeps its place.
QLabel* Label(QWidget* parent, int x, int y, int w, int h, int pointSize = 0, bool bold = false,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
// A text button that never takes the focus.
QPushButton* Button(QWidget* parent, int x, int y, int w, int h);
// A flat picture button, 31 by 34 pixels, that never takes the focus.
QToolButton* PictureButton(QWidget* parent, int x, int y, const QIcon& icon);
// Gives a word-wrapped label the largest point size from `largest` down to `smallest` at which
// its whole text fits its box (the smallest when none does).
void FitWrappedText(QLabel* label, int largest, int smallest);

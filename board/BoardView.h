#pragma once

#include "game/BoardDisplay.h"

#include <QImage>
#include <QWidget>

class BoardPicture;
class DevicePixels;

// Shows a board picture `side` pixels square, with the hint's mark over it, drawn at each paint
// in the screen's own pixels. Its owner calls update() or repaint() after painting into the
// picture.
class BoardView : public QWidget {
public:
    BoardView(const BoardPicture& picture, int side, QWidget* parent = nullptr);

    // The hint's cross-hair and marker as the game shows them; repaints when they change.
    void SetHintMark(const HintMarkView& mark);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintHintMark(QPainter& painter, const DevicePixels& device);

    const BoardPicture& picture_;
    const int pitch_;
    HintMarkView mark_;
    // The marker as last drawn, kept while the hint and the screen's pixels stay the same.
    QImage marker_;
    bool markerVertical_ = false;
};

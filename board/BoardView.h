#pragma once

#include "game/BoardDisplay.h"

#include <QWidget>

class BoardPicture;

// Shows a board picture at its own size, with the hint's mark over it. Its owner calls update()
// or repaint() after painting into the picture.
class BoardView : public QWidget {
public:
    explicit BoardView(const BoardPicture& picture, QWidget* parent = nullptr);

    // The hint's cross-hair and marker as the game shows them; repaints when they change.
    void SetHintMark(const HintMarkView& mark);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintHintMark(QPainter& painter) const;

    const BoardPicture& picture_;
    HintMarkView mark_;
};

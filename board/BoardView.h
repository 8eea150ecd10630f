#pragma once

#include "game/BoardDisplay.h"

#include <QWidget>

class BoardPicture;

// Shows a board picture `side` pixels square (its own size, or scaled to a smaller board), with
// the hint's mark over it. Its owner calls update() or repaint() after painting into the
// picture.
class BoardView : public QWidget {
public:
    BoardView(const BoardPicture& picture, int side, QWidget* parent = nullptr);

    // The hint's cross-hair and marker as the game shows them; repaints when they change.
    void SetHintMark(const HintMarkView& mark);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintHintMark(QPainter& painter) const;

    const BoardPicture& picture_;
    HintMarkView mark_;
};

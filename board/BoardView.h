#pragma once

#include <QWidget>

class BoardPicture;

// Shows a board picture at its own size. Its owner calls update() or repaint() after
// painting into the picture.
class BoardView : public QWidget {
public:
    explicit BoardView(const BoardPicture& picture, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const BoardPicture& picture_;
};

#pragma once

#include "game/BoardDisplay.h"

#include <QImage>
#include <QLabel>

class TileFaces;

// A tile of the rack, or one being laid: a label that draws its tile's face over exactly the
// pixels it covers, in the screen's own pixels, at whatever ratio the screen showing it has.
class TileLabel : public QLabel {
public:
    TileLabel(const TileFaces& faces, QWidget* parent);

    // Shows the face of `tile` (its letter, joker face and colour).
    void SetFace(const TileView& tile);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TileFaces& faces_;
    TileView face_;
    // The face as last drawn, kept while the face and the pixels it covers stay the same.
    QImage shown_;
};

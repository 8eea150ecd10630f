#pragma once

#include "common/qt/DevicePixels.h"

#include <QRect>
#include <array>

// The board picture in the screen's own pixels. The board is `pitch` logical pixels a square,
// a one-pixel line on the left and top of each square; each line and each tile area starts at
// the pixel on which its logical edge falls, so that at a fractional pixel ratio lines and
// squares differ by a pixel here and there but meet without a seam, and a tile shown over a
// square by another widget covers the very pixels of the square's tile area.
class BoardPixels {
public:
    static constexpr int kSquares = 15;

    BoardPixels(const DevicePixels& device, int pitch);

    qreal Ratio() const { return ratio_; }
    QSize Size() const { return {tileX_[kSquares], tileY_[kSquares]}; }
    // The part of square (col, row) that a tile covers: its inside and the line on its right
    // and below.
    QRect Tile(int col, int row) const;
    // The square's inside, between its lines.
    QRect Inside(int col, int row) const;
    // Pixels to one pixel of the design board.
    qreal Scale() const { return scale_; }
    bool operator==(const BoardPixels&) const = default;

private:
    qreal ratio_;
    qreal scale_;
    // Where the lines left of (above) column (row) 0..15 start, and where the tile area after
    // each starts; the last tile area ends where the picture does.
    std::array<int, kSquares + 1> lineX_, lineY_, tileX_, tileY_;
};

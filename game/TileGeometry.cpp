/*
 * Maps the pixel position of a dragged tile to a board square or rack place, and back. The drop
 * functions snap with DropCell and clamp to the grid; the position functions give the pixel corner
 * where the tile then stands.
 */
#include "game/TileGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

int Nearest(double x) {
    return static_cast<int>(std::nearbyint(x)); // halves to the even neighbour
}

} // namespace

int DropCell(double x) {
    const double whole = std::floor(x);
    // 3.6 gives 4 and 3.59 gives 3; -0.5 gives -1, which the callers clamp to 0.
    return static_cast<int>(whole) + (x - whole >= 0.6 ? 1 : 0);
}

bool TileGeometry::OverBoard(int left, int top) const {
    return left + tile >= board.left && left < board.left + board.width &&
           top + tile >= board.top && top < board.top + board.height;
}

bool TileGeometry::OverRack(int left, int top) const {
    return left + tile >= rack.left && left < rack.left + rack.width && top + tile >= rack.top &&
           top < rack.top + rack.height;
}

bool TileGeometry::OnBoardSide(int left) const {
    return left + tile >= board.left && left < board.left + board.width;
}

int TileGeometry::DropColumn(int left) const {
    // With a 692-pixel board the cell is 46, so an offset of 258 is 5.61 cells and snaps to column
    // 6.
    const double cell = (board.width - 2) / static_cast<double>(kSquares);
    return std::clamp(DropCell((left - board.left) / cell), 0, kSquares - 1);
}

int TileGeometry::DropRow(int top) const {
    const double cell = (board.height - 2) / static_cast<double>(kSquares);
    return std::clamp(DropCell((top - board.top) / cell), 0, kSquares - 1);
}

int TileGeometry::SquareLeft(int column) const {
    // With width 692, column 5 lies 691 × 5 / 15 = 230.33 pixels in, rounded to 230, plus 1:
    // board.left + 231.
    return board.left + Nearest((board.width - 1) * column / static_cast<double>(kSquares)) + 1;
}

int TileGeometry::SquareTop(int row) const {
    return board.top + Nearest((board.height - 1) * row / static_cast<double>(kSquares)) + 1;
}

int TileGeometry::DropPlace(int left) const {
    return std::clamp(DropCell((left - rack.left) / static_cast<double>(slotWidth)), 0,
                      kPlaces - 1);
}

int TileGeometry::PlaceLeft(int place) const {
    return slotWidth * place + rack.left + 2;
}

int TileGeometry::PlaceTop() const {
    return rack.top + 2;
}

std::pair<int, int> TileGeometry::Clamped(int left, int top) const {
    return {std::clamp(left, 0, client.width - tile), std::clamp(top, 0, client.height - tile)};
}

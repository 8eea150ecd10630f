#pragma once

#include <utility>

// A rectangle of the board window's client area, in pixels.
struct Area {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The cell reached at `x` cells: the whole part, one more from a fractional part of 0.6 on.
int DropCell(double x);

// Where the tiles can go in the board window: the board picture, the rack bar, the window's
// client area, the size of a tile and the width of a rack place (pixels).
struct TileGeometry {
    static constexpr int kSquares = 15;
    static constexpr int kPlaces = 7;

    Area board;
    Area rack;
    Area client;
    int tile = 46;
    int slotWidth = 46;

    // Whether a tile at (left, top) overlaps the board picture, the rack bar.
    bool OverBoard(int left, int top) const;
    bool OverRack(int left, int top) const;
    // Whether a tile at `left` overlaps the board picture across (the rack lies to its right).
    bool OnBoardSide(int left) const;
    // The square a dropped tile snaps to (0.6 rounding, kept on the board) and where it then
    // stands.
    int DropColumn(int left) const;
    int DropRow(int top) const;
    int SquareLeft(int column) const;
    int SquareTop(int row) const;
    // The rack place a dropped tile goes to, and where a tile stands at place k.
    int DropPlace(int left) const;
    int PlaceLeft(int place) const;
    int PlaceTop() const;
    // Keeps a dragged tile inside the window.
    std::pair<int, int> Clamped(int left, int top) const;
};

#pragma once

#include <array>

// The letters on a board's squares and whether its first move is still to be played: a small
// plain value, cheap to copy, for work on scratch copies of a board.
struct BoardSquares {
    static constexpr int kSize = 15;
    // [row][column]: 0 for an empty square, "a".."z" an ordinary tile, "A".."Z" a joker.
    using Grid = std::array<std::array<char, kSize>, kSize>;

    Grid cells{};
    bool firstWord = true;

    // The letter of a square, 0 when empty; the square must be on the board.
    char Cell(int col, int row) const { return cells[row][col]; }

    bool operator==(const BoardSquares&) const = default;
};

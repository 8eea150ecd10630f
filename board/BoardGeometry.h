#pragma once

// The board picture: 15 squares of 46 pixels a side with a one-pixel line between them and
// around them. Square (col, row) has its line on its left and top at 46·col and 46·row, its
// 45-pixel interior after it; a tile laid there covers the interior and the line to its
// right and below.
namespace BoardGeometry {

inline constexpr int kSquares = 15;
inline constexpr int kPitch = 46;
inline constexpr int kSide = kSquares * kPitch + 1;

} // namespace BoardGeometry

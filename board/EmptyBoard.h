#pragma once

#include "board/BoardPixels.h"

#include <QImage>

// The picture of the board without tiles: the grid and the premium squares, each coloured
// by its kind with its name in small capitals, and a star on the centre square; drawn in the
// pixels of `grid`, at its pixel ratio.
QImage EmptyBoardPicture(const BoardPixels& grid);

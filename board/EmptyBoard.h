#pragma once

#include <QImage>

// The picture of the board without tiles: the grid and the premium squares, each coloured
// by its kind with its name in small capitals, and a star on the centre square.
QImage EmptyBoardPicture();

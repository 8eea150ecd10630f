#pragma once

#include <QImage>

// The hint's marker, drawn on the first square of the move it shows: an arrow pointing down for
// a vertical move, right for a horizontal one, on a round amber badge that lets the square show
// through. 46 pixels square, the size of a board square, on a transparent ground.
const QImage& ImgClassicVer();
const QImage& ImgClassicHor();

#pragma once

#include <QImage>

// The hint's marker, drawn on the first square of the move it shows: an arrow pointing down for
// a vertical move, right for a horizontal one, on a round amber badge that lets the square show
// through, on a transparent ground. Designed 46 pixels square, the size of a board square; drawn
// `pixels` in size for a screen of pixel ratio `ratio`, which the picture carries.
QImage ImgClassicVer(QSize pixels, qreal ratio);
QImage ImgClassicHor(QSize pixels, qreal ratio);

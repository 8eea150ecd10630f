#pragma once

#include <QIcon>
#include <QPixmap>
#include <functional>

class QLabel;
class QPainter;

// Pictures that the program draws itself, drawn in the pixels of the screen that shows them:
// a screen of pixel ratio 2 gets a picture of twice the pixels, not the same one enlarged.

// Makes the picture for a screen of pixel ratio `ratio`: its pixels, and that ratio, which the
// picture carries.
using PictureMaker = std::function<QPixmap(qreal ratio)>;

// A picture `size` logical pixels in size drawn for `ratio`: `draw` paints it in logical
// pixels over a transparent ground, on a painter scaled to the picture's own pixels.
QPixmap DrawnPicture(QSize size, qreal ratio, const std::function<void(QPainter&)>& draw);

// An icon that `make` draws for the ratio of the screen it is shown on. Shown at another size
// than its own, the picture is scaled to it, as an icon of one picture is.
QIcon SharpIcon(PictureMaker make);

// Shows in `label` the picture that `make` draws for the label's screen, drawn again when the
// label is painted on a screen of another ratio (the window moved, the scale changed).
void ShowSharp(QLabel* label, PictureMaker make);

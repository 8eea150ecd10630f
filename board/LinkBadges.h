#pragma once

#include <QPixmap>

// The pictures of the game's links, drawn here: neutral rounded badges with the initial of the
// network for the game's pages elsewhere (1 its page, 2 its video, 3 its old page), and a globe
// for its web site (4). `size` is the side in pixels, each drawn for a screen of pixel ratio
// `ratio`.
QPixmap LinkBadge(int index, int size, qreal ratio);
// The globe alone on a transparent ground, for the site button; a question mark in a ring, for
// the help button.
QPixmap GlobePicture(int size, qreal ratio);
QPixmap HelpPicture(int size, qreal ratio);

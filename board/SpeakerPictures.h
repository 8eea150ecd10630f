#pragma once

#include <QIcon>
#include <QPixmap>

// The two pictures of the sounds button, 28 pixels square on a transparent ground, drawn for a
// screen of pixel ratio `ratio`.
QPixmap ImgHP1(qreal ratio); // sounds on: a speaker sending out waves
QPixmap ImgHP2(qreal ratio); // sounds off: a speaker with a cross
// The sounds button's icon, drawn for the screen that shows it.
QIcon SpeakerIcon(bool soundsOn);

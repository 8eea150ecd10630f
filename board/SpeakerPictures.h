#pragma once

#include <QPixmap>

// The two pictures of the sounds button, 28 pixels square on a transparent ground.
QPixmap ImgHP1(); // sounds on: a speaker sending out waves
QPixmap ImgHP2(); // sounds off: a speaker with a cross

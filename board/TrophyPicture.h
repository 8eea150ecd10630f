#pragma once

#include <QIcon>
#include <QPixmap>

// The picture of the best-scores button: a gold cup, 28 pixels square on a transparent ground,
// drawn for a screen of pixel ratio `ratio`; and the button's icon, drawn for the screen that
// shows it.
QPixmap TrophyPicture(qreal ratio);
QIcon TrophyIcon();

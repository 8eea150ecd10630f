#pragma once

#include "common/qt/SharpPicture.h"

#include <QIcon>
#include <QPixmap>

class QLabel;

// The pictures of the start-up windows. Those held in the resources may be missing: the
// control then stays empty and the window works without it. The small ones are drawn here, for a
// screen of pixel ratio `ratio`.

// Bitmap 101, behind the loading window and the about box, and the logo, for a screen of pixel
// ratio `ratio`.
QPixmap BackgroundPicture(qreal ratio);
QPixmap LogoPicture(qreal ratio);
QIcon InfoIcon();                           // the help pictures of the new-game dialog
QPixmap FriendPicture(qreal ratio);         // an envelope: the tell-a-friend invitation
QPixmap PlayPicture(bool lit, qreal ratio); // over the play button: lit when a game can start

// Puts the picture that `make` makes for the pixel ratio of the control's screen into
// `control`, scaled to its size in that screen's pixels; nothing for a missing picture.
void ShowPicture(QLabel* control, const PictureMaker& make,
                 Qt::AspectRatioMode mode = Qt::KeepAspectRatio);

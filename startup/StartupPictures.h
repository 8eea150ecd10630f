#pragma once

#include <QIcon>
#include <QPixmap>

class QLabel;

// The pictures of the start-up windows. Those held in the resources may be missing: the
// control then stays empty and the window works without it. The small ones are drawn here, for a
// screen of pixel ratio `ratio`.

QPixmap BackgroundPicture(); // bitmap 101, behind the loading window and the about box
QPixmap LogoPicture();
QIcon InfoIcon();                               // the help pictures of the new-game dialog
QPixmap FriendPicture(qreal ratio = 1);         // an envelope: the tell-a-friend invitation
QPixmap PlayPicture(bool lit, qreal ratio = 1); // over the play button: lit when a game can start

// Puts `picture` into `control`, scaled to its size in the pixels of the control's screen;
// nothing for a missing picture.
void ShowPicture(QLabel* control, const QPixmap& picture,
                 Qt::AspectRatioMode mode = Qt::KeepAspectRatio);

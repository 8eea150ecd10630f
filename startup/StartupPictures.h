#pragma once

#include <QPixmap>

class QLabel;

// The pictures of the start-up windows. Those held in the resources may be missing: the
// control then stays empty and the window works without it. The small ones are drawn here.

QPixmap BackgroundPicture(); // bitmap 101, behind the loading window and the about box
QPixmap LogoPicture();
QPixmap InfoPicture();         // the help pictures of the new-game dialog
QPixmap FriendPicture();       // an envelope: the tell-a-friend invitation
QPixmap PlayPicture(bool lit); // over the play button: lit when a game can start

// Puts `picture` into `control`, scaled to its size; nothing for a missing picture.
void ShowPicture(QLabel* control, const QPixmap& picture,
                 Qt::AspectRatioMode mode = Qt::KeepAspectRatio);

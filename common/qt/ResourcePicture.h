#pragma once

#include <QPixmap>
#include <QtGlobal>
#include <string_view>

// The picture held by resource "TYPE" number N (any format Qt reads: BMP, PNG); a null pixmap
// when it is absent or unreadable, so that a window without its picture still works. For a
// screen of pixel ratio `ratio` above 1, its copy three times as large, "TYPE@3x" N, where there
// is one: a screen at 100 % decodes no more pixels than it shows.
QPixmap ResourcePicture(std::string_view type, int number, qreal ratio);

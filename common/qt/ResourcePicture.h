#pragma once

#include <QPixmap>
#include <string_view>

// The picture held by resource "TYPE" number N (any format Qt reads: BMP, PNG); a null pixmap
// when it is absent or unreadable, so that a window without its picture still works.
QPixmap ResourcePicture(std::string_view type, int number);

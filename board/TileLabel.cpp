/*
 * Draws one tile face over the label in the screen's own pixels, and keeps the drawn image until
 * the face or the number of pixels the label covers changes.
 */
#include "board/TileLabel.h"

#include "board/TileFaces.h"
#include "common/qt/DevicePixels.h"

#include <QPainter>

TileLabel::TileLabel(const TileFaces& faces, QWidget* parent) : QLabel(parent), faces_(faces) {}

void TileLabel::SetFace(const TileView& tile) {
    face_.FaceLetter = tile.FaceLetter;
    face_.JokerFace = tile.JokerFace;
    face_.Colour = tile.Colour;
    // Emptying the kept image makes the next paint redraw the face.
    shown_ = {};
    update();
}

void TileLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const DevicePixels device(painter);
    const QSize pixels = device.Size(size());
    // The face is redrawn when the pixel size changes, which happens on a resize or a move to a
    // screen of another ratio.
    if (shown_.size() != pixels) shown_ = faces_.At(pixels)->Shown(face_);
    device.Draw(painter, {}, shown_);
}

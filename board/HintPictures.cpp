/*
 * Draws the hint marker for either move direction from one routine: a translucent amber disc with
 * a light arrow. Both are drawn in design units centred on the picture, and the arrow is turned 0
 * degrees for horizontal moves and 90 for vertical ones.
 */
#include "board/HintPictures.h"

#include "board/BoardGeometry.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The badge with an arrow pointing right, turned by `degrees`.
QImage Marker(int degrees, QSize pixels, qreal ratio) {
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The origin goes to the centre and one unit becomes pixels.width() / kPitch pixels, so the
    // fixed coordinates below scale to any requested size.
    p.translate(pixels.width() / 2.0, pixels.height() / 2.0);
    p.scale(pixels.width() / qreal(BoardGeometry::kPitch),
            pixels.height() / qreal(BoardGeometry::kPitch));
    p.setPen(QPen(QColor(110, 60, 15), 2));
    p.setBrush(QColor(245, 170, 40, 200));
    p.drawEllipse(QPointF(0, 0), 19, 19);
    // The turn comes after the disc is drawn, so only the arrow turns; with y growing downward, 90
    // degrees points it down.
    p.rotate(degrees);
    QPainterPath arrow;
    arrow.moveTo(-11, -4);
    arrow.lineTo(1, -4);
    arrow.lineTo(1, -11);
    arrow.lineTo(13, 0);
    arrow.lineTo(1, 11);
    arrow.lineTo(1, 4);
    arrow.lineTo(-11, 4);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(90, 40, 5), 1.5));
    p.setBrush(QColor(255, 250, 235));
    p.drawPath(arrow);
    p.end();
    // The ratio is set only after painting, so the painter worked in raw pixels; the ratio just
    // tells Qt how large the image shows.
    picture.setDevicePixelRatio(ratio);
    return picture;
}

} // namespace

QImage ImgClassicVer(QSize pixels, qreal ratio) {
    return Marker(90, pixels, ratio);
}

QImage ImgClassicHor(QSize pixels, qreal ratio) {
    return Marker(0, pixels, ratio);
}

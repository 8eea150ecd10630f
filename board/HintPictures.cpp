#include "board/HintPictures.h"

#include "board/BoardGeometry.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The badge with an arrow pointing right, turned by `degrees`.
QImage Marker(int degrees) {
    const int side = BoardGeometry::kPitch;
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(side / 2.0, side / 2.0);
    p.setPen(QPen(QColor(110, 60, 15), 2));
    p.setBrush(QColor(245, 170, 40, 200));
    p.drawEllipse(QPointF(0, 0), 19, 19);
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
    return picture;
}

} // namespace

const QImage& ImgClassicVer() {
    static const QImage picture = Marker(90);
    return picture;
}

const QImage& ImgClassicHor() {
    static const QImage picture = Marker(0);
    return picture;
}

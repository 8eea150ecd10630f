#include "common/qt/DevicePixels.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace {

// Rounds halves up, as Qt places edges: 2.5 gives 3 and −2.5 gives −2.
int Nearest(qreal pixels) {
    return static_cast<int>(std::floor(pixels + 0.5));
}

} // namespace

DevicePixels::DevicePixels(qreal ratio, QPointF origin) : ratio_(ratio), origin_(origin) {}

DevicePixels::DevicePixels(const QPainter& painter)
    : DevicePixels(painter.deviceTransform().m11(), painter.deviceTransform().map(QPointF())) {}

// Counted from the pixel where logical 0 lands. For example, with ratio 1.25 and origin 0.5, x = 2
// gives Nearest(3.0) − Nearest(0.5) = 3 − 1 = 2 pixels.
int DevicePixels::X(qreal x) const {
    return Nearest(origin_.x() + x * ratio_) - Nearest(origin_.x());
}

int DevicePixels::Y(qreal y) const {
    return Nearest(origin_.y() + y * ratio_) - Nearest(origin_.y());
}

// Dividing the picture's pixel size by the ratio makes each of its pixels cover exactly one device
// pixel; the start is that pixel's edge expressed in logical units.
void DevicePixels::Draw(QPainter& painter, QPoint at, const QImage& picture) const {
    // The logical point that falls on that pixel, and the logical size of the picture's pixels.
    const QPointF start((Nearest(origin_.x()) + at.x() - origin_.x()) / ratio_,
                        (Nearest(origin_.y()) + at.y() - origin_.y()) / ratio_);
    painter.drawImage(QRectF(start, QSizeF(picture.size()) / ratio_), picture,
                      QRectF(picture.rect()));
}

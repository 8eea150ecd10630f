#pragma once

#include <QPointF>
#include <QSize>

class QImage;
class QPainter;

// Where a painter's logical coordinates fall on the screen's own pixels. At a fractional ratio
// a logical edge lies inside a pixel: Qt puts widgets' edges and pictures on the nearer pixel
// edge, a half rounded up, and so does this, so that what is drawn here meets them exactly.
class DevicePixels {
public:
    // `ratio` pixels to a logical one, logical (0, 0) at `origin` in pixels.
    explicit DevicePixels(qreal ratio, QPointF origin = {});
    // As `painter` paints: its device's ratio, and where its coordinates start.
    explicit DevicePixels(const QPainter& painter);

    qreal Ratio() const { return ratio_; }
    // The pixel at which logical x (y) starts, counted from the pixel at which 0 starts.
    int X(qreal x) const;
    int Y(qreal y) const;
    // The pixels covered from logical (0, 0) to `logical`.
    QSize Size(QSize logical) const { return {X(logical.width()), Y(logical.height())}; }
    bool operator==(const DevicePixels&) const = default;

    // Draws `picture`, made in these pixels, pixel for pixel, its top-left corner `at` pixels
    // from the pixel at which logical (0, 0) starts.
    void Draw(QPainter& painter, QPoint at, const QImage& picture) const;

private:
    qreal ratio_;
    QPointF origin_;
};

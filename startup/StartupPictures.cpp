/*
 * Makes the start-up windows' pictures for a given pixel ratio: two come from the resources, two
 * are drawn by DrawnPicture from painter steps in logical units, and one is the style's
 * information icon. ShowPicture hands ShowSharp a maker that fits the picture to the label.
 */
#include "startup/StartupPictures.h"

#include "common/qt/ResourcePicture.h"
#include "common/qt/SharpPicture.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStyle>

QPixmap BackgroundPicture(qreal ratio) {
    return ResourcePicture("BITMAP", 101, ratio);
}

QPixmap LogoPicture(qreal ratio) {
    return ResourcePicture("LOGO", 1, ratio);
}

QIcon InfoIcon() {
    return QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
}

QPixmap FriendPicture(qreal ratio) {
    return DrawnPicture({34, 24}, ratio, [](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(93, 64, 55), 2));
        painter.setBrush(QColor(255, 248, 225));
        painter.drawRect(QRectF(2, 2, 30, 20));
        painter.drawPolyline(QPolygonF({{2, 2}, {17, 14}, {32, 2}}));
    });
}

QPixmap PlayPicture(bool lit, qreal ratio) {
    return DrawnPicture({16, 16}, ratio, [lit](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(lit ? QColor(46, 125, 50) : QColor(176, 176, 176));
        painter.drawPolygon(QPolygonF({{3, 2}, {14, 8}, {3, 14}}));
    });
}

void ShowPicture(QLabel* control, const PictureMaker& make, Qt::AspectRatioMode mode) {
    control->setAlignment(Qt::AlignCenter);
    // The label's size is read here, once, and kept by the maker.
    ShowSharp(control, [make, size = control->size(), mode](qreal ratio) {
        const QPixmap source = make(ratio);
        if (source.isNull()) return source;
        // A 200 × 100 label at ratio 2 gets 400 × 200 pixels; setting the ratio makes it show at
        // 200 × 100 logical.
        QPixmap fitted = source.scaled(size * ratio, mode, Qt::SmoothTransformation);
        fitted.setDevicePixelRatio(ratio);
        return fitted;
    });
}

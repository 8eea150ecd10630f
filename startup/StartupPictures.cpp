#include "startup/StartupPictures.h"

#include "common/qt/ResourcePicture.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace {

QPixmap Blank(int width, int height) {
    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    return picture;
}

} // namespace

QPixmap BackgroundPicture() {
    return ResourcePicture("BITMAP", 101);
}

QPixmap LogoPicture() {
    return ResourcePicture("LOGO", 1);
}

QPixmap InfoPicture() {
    return QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(20, 20);
}

QPixmap FriendPicture() {
    QPixmap picture = Blank(34, 24);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(93, 64, 55), 2));
    painter.setBrush(QColor(255, 248, 225));
    painter.drawRect(QRectF(2, 2, 30, 20));
    painter.drawPolyline(QPolygonF({{2, 2}, {17, 14}, {32, 2}}));
    return picture;
}

QPixmap PlayPicture(bool lit) {
    QPixmap picture = Blank(16, 16);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lit ? QColor(46, 125, 50) : QColor(176, 176, 176));
    painter.drawPolygon(QPolygonF({{3, 2}, {14, 8}, {3, 14}}));
    return picture;
}

void ShowPicture(QLabel* control, const QPixmap& picture, Qt::AspectRatioMode mode) {
    if (picture.isNull()) return;
    control->setAlignment(Qt::AlignCenter);
    control->setPixmap(picture.scaled(control->size(), mode, Qt::SmoothTransformation));
}

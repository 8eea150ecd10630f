/*
 * Draws the link badges and the globe and help pictures, each on a transparent pixmap made through
 * DrawnPicture for the given pixel ratio. One globe routine serves both the site badge and the
 * globe button, in a colour the caller picks.
 */
#include "board/LinkBadges.h"

#include "common/qt/SharpPicture.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kInk(40, 70, 110);

void DrawGlobe(QPainter& p, const QRectF& area, const QColor& ink) {
    // The pen width follows the globe's size: a 32-pixel area gives 2, and anything under 16
    // pixels keeps 1.
    p.setPen(QPen(ink, std::max(1.0, area.width() / 16)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(area);
    const QPointF c = area.center();
    const double w = area.width(), h = area.height();
    p.drawEllipse(QRectF(c.x() - w / 4, area.top(), w / 2, h));
    p.drawLine(QPointF(c.x(), area.top()), QPointF(c.x(), area.bottom()));
    p.drawLine(QPointF(area.left(), c.y()), QPointF(area.right(), c.y()));
    QPainterPath parallels;
    for (const double k : {0.25, 0.75}) {
        const double y = area.top() + k * h;
        // 0.86 is about √3/2. That is the half-chord of a circle at a quarter of its height from
        // the top or bottom, so the parallels end near the rim.
        const double half = w / 2 * 0.86;
        parallels.moveTo(c.x() - half, y);
        parallels.lineTo(c.x() + half, y);
    }
    p.drawPath(parallels);
}

// A transparent picture of `size` pixels a side for `ratio`, `draw` painting it with the area
// inside its margin.
template <class Draw> QPixmap Picture(int size, qreal ratio, Draw draw) {
    return DrawnPicture({size, size}, ratio, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        // The margin is one eighth on each side: a 32-pixel picture draws in the 24-pixel square
        // from 4 to 28.
        const double m = size / 8.0;
        draw(p, QRectF(m, m, size - 2 * m, size - 2 * m));
    });
}

} // namespace

QPixmap GlobePicture(int size, qreal ratio) {
    return Picture(size, ratio, [](QPainter& p, const QRectF& area) { DrawGlobe(p, area, kInk); });
}

QPixmap HelpPicture(int size, qreal ratio) {
    return Picture(size, ratio, [size](QPainter& p, const QRectF& ring) {
        p.setPen(QPen(kInk, std::max(1.0, size / 14.0)));
        p.setBrush(QColor(235, 242, 250));
        p.drawEllipse(ring);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        // Integer division: a 32-pixel picture gets an 18-pixel font.
        font.setPixelSize(size * 9 / 16);
        p.setFont(font);
        p.drawText(ring, Qt::AlignCenter, QStringLiteral("?"));
    });
}

QPixmap LinkBadge(int index, int size, qreal ratio) {
    return DrawnPicture({size, size}, ratio, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset puts the one-pixel border on whole pixels instead of blurring it
        // over two.
        const QRectF badge(0.5, 0.5, size - 1, size - 1);
        p.setPen(QPen(kInk.darker(130), 1));
        p.setBrush(QColor(70, 110, 160));
        p.drawRoundedRect(badge, size / 5.0, size / 5.0);
        const double m = size / 5.0;
        if (index == 4) {
            DrawGlobe(p, badge.adjusted(m, m, -m, -m), Qt::white);
            return;
        }
        static const char* const kLetters[] = {"F", "Y", "G"};
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(size * 3 / 5);
        p.setFont(font);
        p.setPen(Qt::white);
        // (index - 1) % 3 maps 1, 2 and 3 to F, Y and G; index 4 has already returned with the
        // globe.
        p.drawText(badge, Qt::AlignCenter, QString::fromLatin1(kLetters[(index - 1) % 3]));
    });
}

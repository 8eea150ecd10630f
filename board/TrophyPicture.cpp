/*
 * Draws the gold cup of the best-scores button as antialiased vector shapes on a 28-pixel design
 * square, for a given pixel ratio, and turns it into an icon. The drawing order layers the parts:
 * the cup's fill covers the inner halves of the unfilled handle rings.
 */
#include "board/TrophyPicture.h"

#include "common/qt/SharpPicture.h"

#include <QPainter>
#include <QPainterPath>

QPixmap TrophyPicture(qreal ratio) {
    return DrawnPicture({28, 28}, ratio, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        const QColor gold(222, 170, 40), edge(150, 105, 20);
        p.setPen(QPen(edge, 1.2));
        // Handles, then the cup over them, its stem and its foot.
        p.setBrush(Qt::NoBrush);
        // The handles span x 3.5 to 10.5 and 17.5 to 24.5, and the cup spans 7 to 21, so the cup
        // hides their inner halves.
        p.drawEllipse(QRectF(3.5, 6, 7, 8));
        p.drawEllipse(QRectF(17.5, 6, 7, 8));
        p.setBrush(gold);
        QPainterPath cup;
        cup.moveTo(7, 4);
        cup.lineTo(21, 4);
        cup.cubicTo(21, 13, 18, 17, 14, 17);
        cup.cubicTo(10, 17, 7, 13, 7, 4);
        p.drawPath(cup);
        p.drawRect(QRectF(12.5, 17, 3, 4));
        p.drawRoundedRect(QRectF(8, 21, 12, 4), 1.5, 1.5);
        p.setPen(QPen(QColor(255, 240, 190), 1.4));
        // A short pale stroke on the cup's left side serves as its highlight.
        p.drawLine(QPointF(10, 6.5), QPointF(10.5, 11));
    });
}

QIcon TrophyIcon() {
    // The maker takes the pixel ratio, so the icon can be drawn for whichever screen shows it.
    return SharpIcon([](qreal ratio) { return TrophyPicture(ratio); });
}

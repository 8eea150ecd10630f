/*
 * Paints the score sheet's panel: a rounded card, the finals column on a dark tint, a line between
 * the rows and rules between the other columns, and an outline.
 */
#include "results/ScoreTablePicture.h"

#include "common/qt/SharpPicture.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kCard(250, 246, 234);
const QColor kEdge(176, 164, 128);
const QColor kRule(214, 204, 176);
const QColor kFinalTint(38, 84, 56);
const QColor kFinalRule(255, 255, 255, 40);
constexpr qreal kRadius = 8;

} // namespace

QPixmap ScoreTablePicture(QSize size, const std::vector<QRect>& columns, int rowSplit,
                          qreal ratio) {
    return DrawnPicture(size, ratio, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath card;
        // The half-pixel inset puts the 1-pixel outline on pixel centres, so it stays sharp.
        card.addRoundedRect(QRectF(QPointF(), size).adjusted(0.5, 0.5, -0.5, -0.5), kRadius,
                            kRadius);
        painter.fillPath(card, kCard);

        // Clipping keeps the tint and rules inside the rounded corners.
        painter.setClipPath(card);
        const qreal finalLeft = columns.back().left();
        painter.fillRect(QRectF(finalLeft, 0, size.width() - finalLeft, size.height()), kFinalTint);
        const qreal split = rowSplit + 0.5;
        painter.setPen(QPen(kRule, 1));
        painter.drawLine(QPointF(8, split), QPointF(finalLeft, split));
        // Runs from the first pair of neighbours up to the one before the finals, so with five
        // columns it draws three rules and the tint edge marks the finals. Between spans ending at
        // 145 and starting at 150, the rule falls at 148.
        for (std::size_t i = 1; i + 1 < columns.size(); ++i) {
            const qreal x = (columns[i - 1].right() + columns[i].left()) / 2.0 + 0.5;
            painter.drawLine(QPointF(x, 10), QPointF(x, size.height() - 10));
        }
        painter.setPen(QPen(kFinalRule, 1));
        // A faint white line carries the row split across the tint.
        painter.drawLine(QPointF(finalLeft, split), QPointF(size.width(), split));
        painter.setClipping(false);

        painter.setPen(QPen(kEdge, 1));
        painter.drawPath(card);
    });
}

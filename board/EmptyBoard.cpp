/*
 * Draws the empty board for a pixel grid. The picture is first filled with the line colour, then
 * each square's inside gets its premium's fill. The centre star, or the premium's two-line name,
 * is drawn in design coordinates, scaled onto that square's pixels. The finished picture carries
 * the grid's pixel ratio.
 */
#include "board/EmptyBoard.h"

#include "board/BoardGeometry.h"
#include "engine/ClsPlateau.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace {

using namespace BoardGeometry;

constexpr QRgb kGridLine = qRgb(233, 236, 226);
constexpr QRgb kStar = qRgb(176, 52, 84);

// How a premium square looks: its fill, and the two lines of its name with their colour.
struct PremiumLook {
    QRgb fill;
    QRgb text;
    const char* first;
    const char* second;
};

// By premium digit: plain, letter ×2, letter ×3, word ×2, word ×3.
constexpr PremiumLook kLooks[] = {
    {qRgb(190, 206, 186), 0, nullptr, nullptr},
    {qRgb(176, 216, 238), qRgb(22, 72, 112), "LETTRE", "DOUBLE"},
    {qRgb(46, 118, 194), qRgb(255, 255, 255), "LETTRE", "TRIPLE"},
    {qRgb(242, 182, 196), qRgb(124, 28, 56), "MOT", "DOUBLE"},
    {qRgb(204, 54, 54), qRgb(255, 255, 255), "MOT", "TRIPLE"},
};

// Any character outside '0'..'4' is shown as a plain square.
const PremiumLook& LookOf(char premium) {
    const int kind = premium - '0';
    return kLooks[kind >= 0 && kind <= 4 ? kind : 0];
}

QFont CaptionFont() {
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    // The size is in design pixels and grows with the grid's scale.
    font.setPixelSize(8);
    font.setBold(true);
    return font;
}

void DrawCaption(QPainter& painter, const QRect& square, const PremiumLook& look) {
    painter.setPen(QColor(look.text));
    // For a design square 45 high, half is 22: the first word sits at the bottom of the upper 23
    // rows and the second at the top of the lower 22.
    const int half = square.height() / 2;
    painter.drawText(square.adjusted(0, 0, 0, -half), Qt::AlignHCenter | Qt::AlignBottom,
                     QString::fromLatin1(look.first));
    painter.drawText(square.adjusted(0, square.height() - half, 0, 0),
                     Qt::AlignHCenter | Qt::AlignTop, QString::fromLatin1(look.second));
}

void DrawStar(QPainter& painter, const QRect& square) {
    const QPointF centre = QRectF(square).center();
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // Points alternate between radius 15 and 6.5 at 36° steps, starting at -90°, so the first
        // point is straight up.
        const qreal radius = i % 2 ? 6.5 : 15;
        const qreal angle = std::numbers::pi * (i / 5.0 - 0.5);
        star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kStar));
    painter.drawPolygon(star);
}

} // namespace

QImage EmptyBoardPicture(const BoardPixels& grid) {
    QImage board(grid.Size(), QImage::Format_RGB32);
    // Only insides are filled later, so this colour is what remains as the lines.
    board.fill(kGridLine);
    QPainter painter(&board);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(CaptionFont());
    const int centre = kSquares / 2;
    // Each square's inside drawn as on the design board, scaled to its pixels.
    const QRect design(0, 0, kPitch - 1, kPitch - 1);
    for (int row = 0; row < kSquares; ++row)
        for (int col = 0; col < kSquares; ++col) {
            const QRect inside = grid.Inside(col, row);
            const PremiumLook& look = LookOf(ClsPlateau::Premium(col, row));
            painter.fillRect(inside, QColor(look.fill));
            // save() and restore() keep each square's translation and scale from adding up.
            painter.save();
            painter.translate(inside.topLeft());
            painter.scale(grid.Scale(), grid.Scale());
            if (col == centre && row == centre)
                DrawStar(painter, design);
            else if (look.first)
                DrawCaption(painter, design, look);
            painter.restore();
        }
    board.setDevicePixelRatio(grid.Ratio());
    return board;
}

#include "board/BoardView.h"

#include "board/BoardGeometry.h"
#include "board/BoardPicture.h"
#include "board/HintPictures.h"
#include "game/Hint.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

// Where the cross-hair's lines start: just inside the board's top and left edges.
constexpr int kLineStart = 5;
const QColor kLineColour(200, 30, 40);

} // namespace

BoardView::BoardView(const BoardPicture& picture, int side, QWidget* parent)
    : QWidget(parent), picture_(picture) {
    setFixedSize(side, side);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::SetHintMark(const HintMarkView& mark) {
    if (mark == mark_) return;
    mark_ = mark;
    update();
}

void BoardView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (width() == BoardGeometry::kSide) {
        painter.drawImage(event->rect(), picture_.Plateau1(), event->rect());
    } else {
        // A smaller board: the picture and the mark drawn at the picture's size, scaled.
        const qreal scale = width() / qreal(BoardGeometry::kSide);
        painter.scale(scale, scale);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(0, 0, picture_.Plateau1());
    }
    PaintHintMark(painter);
}

void BoardView::PaintHintMark(QPainter& painter) const {
    if (!mark_.LinVx && !mark_.LinVy && !mark_.ImgXY) return;
    const CrossHair at = CrossHairAt(BoardGeometry::kSide, mark_.Row, mark_.Column);
    painter.setPen(QPen(kLineColour, 2, Qt::DashLine, Qt::FlatCap));
    if (mark_.LinVx) painter.drawLine(at.x, kLineStart, at.x, at.top);
    if (mark_.LinVy) painter.drawLine(kLineStart, at.y, at.left, at.y);
    if (mark_.ImgXY)
        painter.drawImage(QRect(at.markerLeft, at.markerTop, at.square, at.square),
                          mark_.Vertical ? ImgClassicVer() : ImgClassicHor());
}

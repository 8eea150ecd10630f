#include "board/BoardView.h"

#include "board/BoardGeometry.h"
#include "board/BoardPicture.h"

#include <QPaintEvent>
#include <QPainter>

BoardView::BoardView(const BoardPicture& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {
    setFixedSize(BoardGeometry::kSide, BoardGeometry::kSide);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), picture_.Plateau1(), event->rect());
}

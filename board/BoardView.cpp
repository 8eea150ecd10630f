/*
 * A fixed-size widget that, at each paint, works out the pixel grid for the painter's device and
 * draws the BoardPicture's image for that grid. It then draws the hint's dashed lines and its
 * marker on top. The marker image is cached and rebuilt only when its pixel size, its ratio or its
 * direction changes.
 */
#include "board/BoardView.h"

#include "board/BoardPicture.h"
#include "board/BoardPixels.h"
#include "board/HintPictures.h"
#include "common/qt/DevicePixels.h"
#include "game/Hint.h"

#include <QPainter>

namespace {

// Where the cross-hair's lines start: just inside the board's top and left edges.
constexpr int kLineStart = 5;
const QColor kLineColour(200, 30, 40);

} // namespace

BoardView::BoardView(const BoardPicture& picture, int side, QWidget* parent)
    : QWidget(parent), picture_(picture), pitch_((side - 1) / BoardPixels::kSquares) {
    setFixedSize(side, side);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::SetHintMark(const HintMarkView& mark) {
    // An unchanged mark causes no repaint.
    if (mark == mark_) return;
    mark_ = mark;
    update();
}

void BoardView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const DevicePixels device(painter);
    device.Draw(painter, {}, picture_.Picture(BoardPixels(device, pitch_)));
    PaintHintMark(painter, device);
}

void BoardView::PaintHintMark(QPainter& painter, const DevicePixels& device) {
    // Nothing is drawn unless at least one of the two lines or the marker is on.
    if (!mark_.LinVx && !mark_.LinVy && !mark_.ImgXY) return;
    const CrossHair at = CrossHairAt(width(), mark_.Row, mark_.Column);
    painter.setPen(QPen(kLineColour, 2, Qt::DashLine, Qt::FlatCap));
    if (mark_.LinVx) painter.drawLine(at.x, kLineStart, at.x, at.top);
    if (mark_.LinVy) painter.drawLine(kLineStart, at.y, at.left, at.y);
    if (!mark_.ImgXY) return;
    // The marker's size comes from its rounded edges, so it sits on the same device pixels as the
    // square under it.
    const QPoint corner(device.X(at.markerLeft), device.Y(at.markerTop));
    const QSize pixels(device.X(at.markerLeft + at.square) - corner.x(),
                       device.Y(at.markerTop + at.square) - corner.y());
    if (marker_.size() != pixels || marker_.devicePixelRatio() != device.Ratio() ||
        markerVertical_ != mark_.Vertical) {
        marker_ = mark_.Vertical ? ImgClassicVer(pixels, device.Ratio())
                                 : ImgClassicHor(pixels, device.Ratio());
        markerVertical_ = mark_.Vertical;
    }
    device.Draw(painter, corner, marker_);
}

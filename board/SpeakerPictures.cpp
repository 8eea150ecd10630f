/*
 * Draws the two speaker pictures of the sounds button as antialiased vector shapes on a 28-pixel
 * design square, for a given pixel ratio, and turns the right one into an icon. A shared helper
 * fills the speaker and sets the pen; a lambda then adds either the waves or the cross.
 */
#include "board/SpeakerPictures.h"

#include "common/qt/SharpPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

constexpr int kSide = 28;
const QColor kInk(52, 62, 78);

// A speaker on the left half of a transparent picture, and its sign drawn on the right with
// the same ink.
QPixmap SpeakerWith(qreal ratio, const std::function<void(QPainter&)>& drawSign) {
    return DrawnPicture({kSide, kSide}, ratio, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath body;
        // The box runs from x 3 to 8 and the cone widens to x 14, from y 5 to 23, so the speaker
        // stays in the left half.
        body.moveTo(3, 10.5);
        body.lineTo(8, 10.5);
        body.lineTo(14, 5);
        body.lineTo(14, 23);
        body.lineTo(8, 17.5);
        body.lineTo(3, 17.5);
        body.closeSubpath();
        painter.fillPath(body, kInk);
        // The sign lambda draws with this pen: 2.2 wide, in the ink, with round caps.
        painter.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
        drawSign(painter);
    });
}

} // namespace

QPixmap ImgHP1(qreal ratio) {
    return SpeakerWith(ratio, [](QPainter& painter) {
        // Qt measures arc angles in sixteenths of a degree, so -55*16 with a span of 110*16 gives
        // a 110-degree arc centred on the right. Both rectangles have their centre at (15, 14), so
        // the two waves are concentric.
        painter.drawArc(QRectF(10, 9, 10, 10), -55 * 16, 110 * 16);
        painter.drawArc(QRectF(5, 4, 20, 20), -55 * 16, 110 * 16);
    });
}

QPixmap ImgHP2(qreal ratio) {
    return SpeakerWith(ratio, [](QPainter& painter) {
        // Two diagonals that cross at (21.5, 14) make the cross.
        painter.drawLine(QPointF(18, 10), QPointF(25, 18));
        painter.drawLine(QPointF(25, 10), QPointF(18, 18));
    });
}

QIcon SpeakerIcon(bool soundsOn) {
    // Each maker takes the pixel ratio, so the icon can be drawn for whichever screen shows it.
    return SharpIcon(soundsOn ? PictureMaker([](qreal ratio) { return ImgHP1(ratio); })
                              : PictureMaker([](qreal ratio) { return ImgHP2(ratio); }));
}

#include "board/TileArtwork.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace TileArtwork {
namespace {

constexpr int kLetterPixels = 30;
constexpr int kValuePixels = 10;
// Where the middle of a capital stands: a little above the tile's middle, clear of the value.
constexpr QPointF kLetterMiddle{21.5, 19.5};
// Half the height of a capital above its baseline.
constexpr qreal kCapHalfHeight = 11;
// The value's digits end at this right edge and stand on this baseline, inside the edge.
constexpr qreal kValueRight = 42.5;
constexpr qreal kValueBaseline = 42.0;

QFont TileFont(int pixels) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPainterPath Glyphs(const QString& text, int pixels) {
    QPainterPath path;
    path.addText(0, 0, TileFont(pixels), text);
    return path;
}

// The letter's outline, centred across the tile and standing on the baseline common to all
// letters, so that the letters of a word line up. A letter that would reach into the value
// corner with its antialiased fringe (the tail of a Q) is made a little smaller and moved up
// and left, step by step, until it stays clear.
QPainterPath PlacedLetter(char letter) {
    QPainterPath outline = Glyphs(QString(QChar(letter)), kLetterPixels);
    outline.translate(-outline.boundingRect().center().x(), kCapHalfHeight);
    const QRectF corner(kValueLeft - 1, kValueTop - 1, kSize, kSize);
    for (int step = 0;; ++step) {
        const qreal shift = 0.5 * step;
        const qreal scale = 1 - 0.025 * step;
        const QPainterPath placed =
            QTransform(scale, 0, 0, scale, kLetterMiddle.x() - shift, kLetterMiddle.y() - shift)
                .map(outline);
        if (!placed.intersects(corner)) return placed;
    }
}

void FillDark(QImage& face, const QPainterPath& path) {
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, Qt::black);
}

} // namespace

QImage BlankTile() {
    QImage tile(kSize, kSize, QImage::Format_RGB32);
    tile.fill(kBody);
    QPainter painter(&tile);
    const int last = kSize - 1;
    painter.setPen(kLight);
    painter.drawLine(0, 0, last - 1, 0);
    painter.drawLine(0, 0, 0, last - 1);
    painter.setPen(kHalfShade);
    painter.drawLine(1, last - 1, last - 1, last - 1);
    painter.drawLine(last - 1, 1, last - 1, last - 1);
    painter.setPen(kEdge);
    painter.drawLine(0, last, last, last);
    painter.drawLine(last, 0, last, last);
    return tile;
}

QImage LetterFace(char letter, std::optional<int> value) {
    QImage face = BlankTile();
    FillDark(face, PlacedLetter(letter));
    if (value) {
        QPainterPath digits = Glyphs(QString::number(*value), kValuePixels);
        digits.translate(kValueRight - digits.boundingRect().right(), kValueBaseline);
        FillDark(face, digits);
    }
    return face;
}

} // namespace TileArtwork

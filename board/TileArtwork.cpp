#include "board/TileArtwork.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>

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

// Fills `path`, drawn on the design tile, on a face of any size.
void FillDark(QImage& face, const QPainterPath& path) {
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(face.width() / qreal(kSize), face.height() / qreal(kSize));
    painter.fillPath(path, Qt::black);
}

// The rims' width in pixels: one pixel of the design tile, at least one pixel.
int Rim(QSize pixels) {
    return std::max(1, qRound(std::min(pixels.width(), pixels.height()) / qreal(kSize)));
}

} // namespace

QImage BlankTile(QSize pixels) {
    QImage tile(pixels, QImage::Format_RGB32);
    tile.fill(kBody);
    const int w = pixels.width(), h = pixels.height(), rim = Rim(pixels);
    QPainter painter(&tile);
    // The lit top and left, the half-shade inside the edge, then the edge at the bottom and right.
    painter.fillRect(0, 0, w - rim, rim, QColor(kLight));
    painter.fillRect(0, 0, rim, h - rim, QColor(kLight));
    painter.fillRect(rim, h - 2 * rim, w - 2 * rim, rim, QColor(kHalfShade));
    painter.fillRect(w - 2 * rim, rim, rim, h - 2 * rim, QColor(kHalfShade));
    painter.fillRect(0, h - rim, w, rim, QColor(kEdge));
    painter.fillRect(w - rim, 0, rim, h, QColor(kEdge));
    return tile;
}

QImage LetterFace(char letter, std::optional<int> value, QSize pixels) {
    QImage face = BlankTile(pixels);
    FillDark(face, PlacedLetter(letter));
    if (value) {
        QPainterPath digits = Glyphs(QString::number(*value), kValuePixels);
        digits.translate(kValueRight - digits.boundingRect().right(), kValueBaseline);
        FillDark(face, digits);
    }
    return face;
}

QRect ValueCorner(QSize pixels) {
    // From the pixel in which the design corner starts: the value's soft edge stays inside.
    const QPoint start(kValueLeft * pixels.width() / kSize, kValueTop * pixels.height() / kSize);
    return QRect(start, QPoint(pixels.width() - 1, pixels.height() - 1));
}

} // namespace TileArtwork

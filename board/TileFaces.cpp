/*
 * Draws tile faces at a given pixel size and recolours their dark glyph pixels to show a tile's
 * colour. TileFaceSet draws 26 ordinary faces with values, 26 joker faces without values and a
 * blank tile. Face and Shown then copy one of these and repaint its dark pixels. TileFaces builds
 * a design-size set once, from the letter values in the program state, and keeps a list of up to
 * eight other sizes. A size asked again reuses its set, and the least recently asked set is
 * dropped first.
 */
#include "board/TileFaces.h"

#include "board/TileArtwork.h"
#include "common/ProgramState.h"
#include "lexicon/Letters.h"

#include <QPainter>
#include <algorithm>

namespace {

// Colour sums of the tile's own paints are body 716, light 750, half-shade 640 and edge 535. All
// are at or above 528, so only glyphs and their fringe fall below it.
constexpr int kDarkBelow = 528;

QRgb DarkColour(TileColour colour) {
    switch (colour) {
    case TileColour::Noir:
        return qRgb(0, 0, 0);
    case TileColour::Bleu:
        return qRgb(0, 75, 255);
    case TileColour::Orange:
        return qRgb(255, 96, 0);
    case TileColour::Rouge:
        return qRgb(148, 0, 0);
    }
    // Black for any value the switch does not name.
    return qRgb(0, 0, 0);
}

// The face index of a one-letter text in the range of its colour, from its first letter.
std::optional<int> FaceIndex(std::string_view letter, char first) {
    // For example, "c" with first 'a' gives 2. "C" with 'a' gives nothing, because 'C' sorts below
    // 'a'. "Nul" and "" give nothing because of their length.
    if (letter.size() != 1 || letter[0] < first || letter[0] > first + 25) return std::nullopt;
    return letter[0] - first;
}

std::array<int, 26> LoadedValues() {
    std::array<int, 26> values{};
    for (int i = 0; i < 26; ++i)
        values[i] = LetterPoints(State().ValeurLettre, static_cast<char>('a' + i));
    return values;
}

} // namespace

void PaintDarkPixels(QImage& image, QRgb colour) {
    // The conversion comes first so that each scan line can be read as 32-bit QRgb pixels.
    if (image.format() != QImage::Format_RGB32) image.convertTo(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* pixel = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qRed(pixel[x]) + qGreen(pixel[x]) + qBlue(pixel[x]) < kDarkBelow) pixel[x] = colour;
    }
}

// This draws 53 images for a single size, which is why TileFaces keeps the sets it has drawn.
TileFaceSet::TileFaceSet(QSize pixels, const std::array<int, 26>& values) : pixels_(pixels) {
    for (int i = 0; i < 26; ++i) {
        const char letter = static_cast<char>('A' + i);
        ordinary_[i] = TileArtwork::LetterFace(letter, values[i], pixels);
        jokers_[i] = TileArtwork::LetterFace(letter, std::nullopt, pixels);
    }
    ordinary_[kBlank] = TileArtwork::BlankTile(pixels);
}

const QImage& TileFaceSet::ImgLet(int index) const {
    // Any index outside 0..25, including kBlank itself, gives the blank tile.
    return index >= 0 && index < kBlank ? ordinary_[index] : ordinary_[kBlank];
}

const QImage& TileFaceSet::ImgJok(int index) const {
    return index >= 0 && index < kBlank ? jokers_[index] : ordinary_[kBlank];
}

std::optional<QImage> TileFaceSet::Face(std::string_view letter, TileColour colour) const {
    // Dark red marks a joker. Jokers and orange tiles are looked up by capital letters, and black
    // and blue tiles by small letters.
    const bool joker = colour == TileColour::Rouge;
    const bool upper = joker || colour == TileColour::Orange;
    const std::optional<int> index = FaceIndex(letter, upper ? 'A' : 'a');
    if (!index) return std::nullopt;
    // This is a copy, so recolouring leaves the set's own images untouched.
    QImage tile = joker ? ImgJok(*index) : ImgLet(*index);
    if (joker) {
        const QRect corner = TileArtwork::ValueCorner(pixels_);
        QPainter painter(&tile);
        // The blank tile's pixels are copied over the value corner, so the joker's corner comes
        // out blank whatever the artwork put there.
        painter.drawImage(corner.topLeft(), ImgLet(kBlank), corner);
    }
    // Only pixels below the dark threshold change: the glyphs take the colour, and the body and
    // rims stay as drawn.
    PaintDarkPixels(tile, DarkColour(colour));
    return tile;
}

QImage TileFaceSet::Shown(const TileView& tile) const {
    const bool lettered = tile.FaceLetter >= 'A' && tile.FaceLetter <= 'Z';
    // A black tile that is not a joker face is shown as drawn. Every other lettered tile goes
    // through Face. For example, 'Q' in blue becomes "q", which gives ordinary face 16 with blue
    // glyphs.
    if (lettered && (tile.Colour != TileColour::Noir || tile.JokerFace)) {
        // Face expects small letters for black and blue, so the capital face letter is lowered:
        // 'Q' becomes 'q'.
        const char letter = tile.Colour == TileColour::Bleu || tile.Colour == TileColour::Noir
                                ? static_cast<char>(tile.FaceLetter - 'A' + 'a')
                                : tile.FaceLetter;
        if (std::optional<QImage> coloured = Face(std::string_view(&letter, 1), tile.Colour))
            return *std::move(coloured);
    }
    // A face letter outside 'A'..'Z' shows the blank tile. So does a lettered tile whose coloured
    // face could not be made.
    return ImgLet(lettered ? tile.FaceLetter - 'A' : kBlank);
}

TileFaces::TileFaces()
    : values_(LoadedValues()),
      design_(std::make_shared<const TileFaceSet>(TileArtwork::kDesignSize, values_)) {}

std::shared_ptr<const TileFaceSet> TileFaces::At(QSize pixels) const {
    // The design size is answered from design_ and never enters sizes_.
    if (pixels == design_->Pixels()) return design_;
    const auto kept = std::ranges::find_if(
        sizes_, [pixels](const auto& faces) { return faces->Pixels() == pixels; });
    std::shared_ptr<const TileFaceSet> faces;
    if (kept != sizes_.end()) {
        faces = *kept;
        // The found set is erased here and pushed back below, which moves it to the end as the
        // most recently asked.
        sizes_.erase(kept);
    } else {
        faces = std::make_shared<const TileFaceSet>(pixels, values_);
        // When the list is full, its front, the least recently asked, is dropped before the new
        // set is added. The list never holds more than kSizesKept sets.
        if (sizes_.size() == kSizesKept) sizes_.erase(sizes_.begin());
    }
    sizes_.push_back(faces);
    // A caller's shared pointer keeps its set alive even after the set drops out of the list.
    return faces;
}

#include "board/TileFaces.h"

#include "board/TileArtwork.h"
#include "common/ProgramState.h"
#include "lexicon/Letters.h"

#include <QPainter>

namespace {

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
    return qRgb(0, 0, 0);
}

// The face index of a one-letter text in the renderer's range, from its first letter.
std::optional<int> FaceIndex(std::string_view letter, char first) {
    if (letter.size() != 1 || letter[0] < first || letter[0] > first + 25) return std::nullopt;
    return letter[0] - first;
}

} // namespace

void PaintDarkPixels(QImage& image, QRgb colour) {
    if (image.format() != QImage::Format_RGB32) image.convertTo(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* pixel = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qRed(pixel[x]) + qGreen(pixel[x]) + qBlue(pixel[x]) < kDarkBelow) pixel[x] = colour;
    }
}

TileFaces::TileFaces() : PicTemp(TileArtwork::BlankTile()) {
    for (int i = 0; i < 26; ++i) {
        const char letter = static_cast<char>('A' + i);
        ordinary_[i] = TileArtwork::LetterFace(letter, LetterPoints(State().ValeurLettre, 'a' + i));
        jokers_[i] = TileArtwork::LetterFace(letter, std::nullopt);
    }
    ordinary_[kBlank] = TileArtwork::BlankTile();
}

const QImage& TileFaces::ImgLet(int index) const {
    return index >= 0 && index < kBlank ? ordinary_[index] : ordinary_[kBlank];
}

const QImage& TileFaces::ImgJok(int index) const {
    return index >= 0 && index < kBlank ? jokers_[index] : ordinary_[kBlank];
}

std::optional<QImage> TileFaces::Face(std::string_view letter, TileColour colour) const {
    const bool joker = colour == TileColour::Rouge;
    const bool upper = joker || colour == TileColour::Orange;
    const std::optional<int> index = FaceIndex(letter, upper ? 'A' : 'a');
    if (!index) return std::nullopt;
    QImage tile = joker ? ImgJok(*index) : ImgLet(*index);
    if (joker) {
        using TileArtwork::kValueLeft, TileArtwork::kValueTop;
        QPainter painter(&tile);
        painter.drawImage(QPoint(kValueLeft, kValueTop), ImgLet(kBlank),
                          QRect(kValueLeft, kValueTop, kSize - kValueLeft, kSize - kValueTop));
    }
    PaintDarkPixels(tile, DarkColour(colour));
    return tile;
}

bool TileFaces::Render(std::string_view letter, TileColour colour) {
    std::optional<QImage> tile = Face(letter, colour);
    if (!tile) return false;
    PicTemp = std::move(*tile);
    return true;
}

bool TileFaces::SubJetonNoir(std::string_view letter) {
    return Render(letter, TileColour::Noir);
}

bool TileFaces::SubJetonBleu(std::string_view letter) {
    return Render(letter, TileColour::Bleu);
}

bool TileFaces::SubJetonOrange(std::string_view letter) {
    return Render(letter, TileColour::Orange);
}

bool TileFaces::SubJetonRouge(std::string_view letter) {
    return Render(letter, TileColour::Rouge);
}

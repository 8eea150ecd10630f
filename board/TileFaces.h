#pragma once

#include "board/TileArtwork.h"
#include "game/BoardDisplay.h"

#include <QImage>
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// Sets every pixel of `image` whose red + green + blue is below 528 to `colour`: the glyphs
// and their dark antialiased fringe, never the tile's body (716) nor its edge (535).
void PaintDarkPixels(QImage& image, QRgb colour);

// Every face drawn at one size in pixels: the ordinary faces with their values, the joker
// faces and the blank tile, and the coloured tiles made of them.
class TileFaceSet {
public:
    static constexpr int kBlank = 26;

    // The faces `pixels` in size, `values` the points of "A".."Z".
    TileFaceSet(QSize pixels, const std::array<int, 26>& values);

    QSize Pixels() const { return pixels_; }
    // The ordinary face of "A".."Z" for 0..25, the blank tile for 26 (also for any other
    // index).
    const QImage& ImgLet(int index) const;
    // The joker face of "A".."Z" for 0..25 (the blank tile for any other index).
    const QImage& ImgJok(int index) const;
    // The tile of `letter` in `colour` ("a".."z" for black and blue, "A".."Z" for orange and
    // dark red, the joker's colour): its face with the glyphs in that colour, a joker's value
    // corner kept blank whatever the artwork; nothing for a letter out of its range (a joker's
    // "?", "", "Nul").
    std::optional<QImage> Face(std::string_view letter, TileColour colour) const;
    // The picture of a rack tile: the ordinary face of its letter, or the blank tile, coloured
    // as the tile is shown.
    QImage Shown(const TileView& tile) const;

private:
    QSize pixels_;
    std::array<QImage, 27> ordinary_;
    std::array<QImage, 26> jokers_;
};

// The tile faces with the letter values of the loaded dictionary, drawn at any size in pixels,
// for screens of any pixel ratio: the windows draw their tiles with At(), at the size a tile
// covers on the screen showing it.
class TileFaces {
public:
    static constexpr int kSize = TileArtwork::kSize;
    static constexpr int kBlank = TileFaceSet::kBlank;

    TileFaces();

    // The faces `pixels` in size: drawn once, and kept for the last few sizes asked (a board
    // at a fractional pixel ratio has squares of two sizes across and down).
    std::shared_ptr<const TileFaceSet> At(QSize pixels) const;

    // The faces at the design size, one pixel to a logical one, for the sheet of every face
    // that the window pictures tool draws.
    const QImage& ImgLet(int index) const { return design_->ImgLet(index); }
    const QImage& ImgJok(int index) const { return design_->ImgJok(index); }
    std::optional<QImage> Face(std::string_view letter, TileColour colour) const {
        return design_->Face(letter, colour);
    }

private:
    static constexpr std::size_t kSizesKept = 8;

    std::array<int, 26> values_;
    std::shared_ptr<const TileFaceSet> design_;
    // The other sizes, the most recently asked last.
    mutable std::vector<std::shared_ptr<const TileFaceSet>> sizes_;
};

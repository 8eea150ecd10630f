#pragma once

#include "board/TileArtwork.h"
#include "game/BoardDisplay.h"

#include <QImage>
#include <array>
#include <optional>
#include <string_view>

// Sets every pixel of `image` whose red + green + blue is below 528 to `colour`: the glyphs
// and their dark antialiased fringe, never the tile's body (716) nor its edge (535).
void PaintDarkPixels(QImage& image, QRgb colour);

// The tile faces and the four renderers that colour them. A renderer takes one letter of its
// range ("a".."z" for black and blue, "A".."Z" for orange and dark red), starts again from
// the clean face and leaves the coloured tile in PicTemp. Anything else (a joker's "?", "",
// "Nul") leaves PicTemp as it was and answers false.
class TileFaces {
public:
    static constexpr int kSize = TileArtwork::kSize;
    static constexpr int kBlank = 26;

    // Draws the faces with the letter values of the loaded dictionary.
    TileFaces();

    // The ordinary face of "A".."Z" for 0..25, the blank tile for 26 (also for any other
    // index).
    const QImage& ImgLet(int index) const;
    // The joker face of "A".."Z" for 0..25 (the blank tile for any other index).
    const QImage& ImgJok(int index) const;

    bool SubJetonNoir(std::string_view letter);
    bool SubJetonBleu(std::string_view letter);
    bool SubJetonOrange(std::string_view letter);
    // The joker face, its value corner kept blank whatever the artwork.
    bool SubJetonRouge(std::string_view letter);

    // The tile that the renderer of `colour` makes of `letter`, leaving PicTemp alone;
    // nothing for a letter out of its range.
    std::optional<QImage> Face(std::string_view letter, TileColour colour) const;

    // The scratch tile in which the renderers leave their result.
    QImage PicTemp;

private:
    bool Render(std::string_view letter, TileColour colour);

    std::array<QImage, 27> ordinary_;
    std::array<QImage, 26> jokers_;
};

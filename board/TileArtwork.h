#pragma once

#include <QImage>
#include <optional>

// The tile faces, drawn here rather than shipped as pictures: a cream tile with a shaded
// edge, the letter in black bold and, on ordinary tiles, its value in the bottom-right
// corner. Only the glyphs are dark, so that a tile can be recoloured by its dark pixels.
namespace TileArtwork {

inline constexpr int kSize = 46;
inline constexpr QRgb kBody = qRgb(245, 243, 228);
inline constexpr QRgb kEdge = qRgb(189, 186, 160);
// The lit top and left rims and the half-shade inside the edge, both lighter than the edge.
inline constexpr QRgb kLight = qRgb(253, 252, 245);
inline constexpr QRgb kHalfShade = qRgb(222, 219, 199);
// Where a value stands: from x = 30 and y = 32 to the bottom-right. No letter enters it.
inline constexpr int kValueLeft = 30;
inline constexpr int kValueTop = 32;

// The tile is designed kSize pixels a side; it is drawn at any size in pixels, its art scaled
// and its rims kept whole pixels, so that a screen of any pixel ratio shows it sharp.
inline constexpr QSize kDesignSize(kSize, kSize);

// The tile with neither letter nor value.
QImage BlankTile(QSize pixels);
// The face of letter "A".."Z", with its value in the corner when it has one (a joker has none).
QImage LetterFace(char letter, std::optional<int> value, QSize pixels);
// The value corner of a tile of `pixels`: the part that no letter enters.
QRect ValueCorner(QSize pixels);

} // namespace TileArtwork

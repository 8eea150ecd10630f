#pragma once

#include "board/BoardPixels.h"
#include "game/BoardDisplay.h"

#include <QImage>
#include <array>
#include <optional>

class ClsPlateau;
class TileFaces;
struct ClsWord;

// The board as the player sees it: one picture that keeps what is painted on it until it is
// painted over. It starts as the empty board; tiles are painted into it from the board model
// and from a move about to be laid. Its owner shows it and repaints the widget after a change.
// What each square shows is kept, and the picture is drawn from it in the pixels of whichever
// screen shows it, again only where a square changed.
class BoardPicture {
public:
    explicit BoardPicture(const TileFaces& faces);

    // The board picture as painted so far, in the pixels of `grid`, at its pixel ratio. The
    // pictures of the last two grids asked are kept.
    const QImage& Picture(const BoardPixels& grid) const;

    // Paints the empty board over the picture.
    void Clear();
    // Paints every occupied square of `board`, row by row: an ordinary tile with its face, a
    // joker dark red. An empty square keeps whatever the picture shows there.
    void DrawGrille(const ClsPlateau& board);
    // Paints the new tiles of `move`, which is not yet laid on `board`: the squares of its
    // word that are still empty there, orange, or dark red for a joker. A place that cannot
    // be read paints nothing; a word running past the edge stops there.
    void SubDessineMot(const ClsWord& move, const ClsPlateau& board);

private:
    // What a square shows: the empty board, or the face of letter `index` (the blank tile for
    // 26), as it stands or coloured.
    struct Shown {
        enum Kind : char { Empty, Face, Coloured } kind = Empty;
        char index = 0;
        TileColour colour = TileColour::Noir;
        bool operator==(const Shown&) const = default;
    };
    using Squares = std::array<Shown, BoardPixels::kSquares * BoardPixels::kSquares>;
    // The board drawn in one grid's pixels, and the squares it shows; the empty board kept at
    // a ratio of 1, to be copied pixel for pixel.
    struct Drawing {
        BoardPixels grid;
        QImage empty;
        QImage painted;
        Squares squares;
    };

    Shown& At(int col, int row);
    // The drawing of `grid`, brought up to date.
    const Drawing& Drawn(const BoardPixels& grid) const;
    void PaintChanges(Drawing& drawing) const;

    const TileFaces& faces_;
    Squares squares_{};
    mutable std::array<std::optional<Drawing>, 2> drawings_;
    mutable std::size_t lastDrawn_ = 0;
};

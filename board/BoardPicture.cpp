/*
 * Keeps what each of the 225 squares should show and paints that into at most two cached pictures,
 * one per pixel grid. Clear, DrawGrille and SubDessineMot change only squares_. Painting waits
 * until Picture is asked for a grid, and then repaints only the squares whose Shown differs from
 * the copy that drawing keeps. An Empty square is put back by copying its tile area from the empty
 * board kept with the drawing.
 */
#include "board/BoardPicture.h"

#include "board/EmptyBoard.h"
#include "board/TileFaces.h"
#include "engine/ClsPlateau.h"
#include "engine/Place.h"
#include "lexicon/Letters.h"

#include <QPainter>

namespace {

constexpr int kSquares = BoardPixels::kSquares;

bool IsUpper(char ch) {
    return ch >= 'A' && ch <= 'Z';
}

} // namespace

BoardPicture::BoardPicture(const TileFaces& faces) : faces_(faces) {}

// col and row must lie in 0..14; squares are stored row by row, so (3, 2) is index 33.
BoardPicture::Shown& BoardPicture::At(int col, int row) {
    return squares_[static_cast<std::size_t>(row * kSquares + col)];
}

void BoardPicture::Clear() {
    // Every square goes back to Empty; the pictures change at the next Picture call.
    squares_.fill({});
}

void BoardPicture::DrawGrille(const ClsPlateau& board) {
    for (int row = 0; row < kSquares; ++row)
        for (int col = 0; col < kSquares; ++col) {
            const std::string letter = board.SubCase(col, row);
            if (letter.empty()) continue;
            // A first character from 'a' upward is a face: "c" gives index 2, and anything past
            // 'z' gives the blank tile. A single capital is the dark red joker. Any other string
            // leaves the square as it was.
            if (letter[0] >= 'a') {
                const int index = letter[0] - 'a';
                At(col, row) = {Shown::Face,
                                static_cast<char>(index < 26 ? index : TileFaces::kBlank)};
            } else if (letter.size() == 1 && IsUpper(letter[0])) {
                At(col, row) = {Shown::Coloured, static_cast<char>(letter[0] - 'A'),
                                TileColour::Rouge};
            }
        }
}

void BoardPicture::SubDessineMot(const ClsWord& move, const ClsPlateau& board) {
    const Coordinates at = ReadPlace(move.Place);
    if (!at.Valid()) return;
    int col = at.column;
    int row = at.row;
    for (const char ch : move.Express) {
        // col and row only grow, so only the far edge needs checking.
        if (col >= kSquares || row >= kSquares) break;
        const char upper = AsciiUpper(ch);
        // Squares already occupied on the board are skipped but still move the position on. A
        // lowercase character is shown orange and any other is shown dark red.
        if (board.SubCase(col, row).empty() && IsUpper(upper))
            At(col, row) = {Shown::Coloured, static_cast<char>(upper - 'A'),
                            ch < 'a' ? TileColour::Rouge : TileColour::Orange};
        if (at.across)
            ++col;
        else
            ++row;
    }
}

const QImage& BoardPicture::Picture(const BoardPixels& grid) const {
    return Drawn(grid).painted;
}

const BoardPicture::Drawing& BoardPicture::Drawn(const BoardPixels& grid) const {
    std::size_t slot = 0;
    while (slot < drawings_.size() && !(drawings_[slot] && drawings_[slot]->grid == grid))
        ++slot;
    if (slot == drawings_.size()) {
        // A new grid takes the place of the one not asked last.
        slot = drawings_[lastDrawn_] ? 1 - lastDrawn_ : lastDrawn_;
        // Both kept pixel for pixel; the picture handed out carries the grid's ratio.
        QImage empty = EmptyBoardPicture(grid);
        empty.setDevicePixelRatio(1);
        QImage painted = empty;
        painted.setDevicePixelRatio(grid.Ratio());
        // The squares start Empty to match the fresh picture, so only tiles get painted.
        drawings_[slot] = Drawing{grid, std::move(empty), std::move(painted), {}};
    }
    lastDrawn_ = slot;
    PaintChanges(*drawings_[slot]);
    return *drawings_[slot];
}

void BoardPicture::PaintChanges(Drawing& drawing) const {
    // Nothing changed since this drawing was last brought up to date.
    if (drawing.squares == squares_) return;
    // Painted pixel for pixel: the picture's ratio set again once done.
    QImage& picture = drawing.painted;
    // At a ratio of 1 the painter's coordinates are the picture's pixels, which is what the grid's
    // rectangles give.
    picture.setDevicePixelRatio(1);
    {
        // The painter is scoped so that it ends before the ratio is set back.
        QPainter painter(&picture);
        for (std::size_t i = 0; i < squares_.size(); ++i) {
            const Shown& shown = squares_[i];
            if (drawing.squares[i] == shown) continue;
            drawing.squares[i] = shown;
            const int square = static_cast<int>(i);
            const QRect tile = drawing.grid.Tile(square % kSquares, square / kSquares);
            if (shown.kind == Shown::Empty) {
                painter.drawImage(tile.topLeft(), drawing.empty, tile);
                continue;
            }
            const auto faces = faces_.At(tile.size());
            if (shown.kind == Shown::Face) {
                painter.drawImage(tile.topLeft(), faces->ImgLet(shown.index));
            } else {
                const char letter = static_cast<char>('A' + shown.index);
                // When no coloured face comes back, nothing is drawn on that square.
                if (const auto face = faces->Face(std::string_view(&letter, 1), shown.colour))
                    painter.drawImage(tile.topLeft(), *face);
            }
        }
    }
    picture.setDevicePixelRatio(drawing.grid.Ratio());
}

#include "board/BoardPicture.h"

#include "board/BoardGeometry.h"
#include "board/EmptyBoard.h"
#include "board/TileFaces.h"
#include "engine/ClsPlateau.h"
#include "engine/Place.h"
#include "lexicon/Letters.h"

#include <QPainter>

using BoardGeometry::kSquares;
using BoardGeometry::SquareOrigin;

BoardPicture::BoardPicture(const TileFaces& faces)
    : faces_(faces), plateau2_(EmptyBoardPicture()), plateau1_(plateau2_) {}

void BoardPicture::Clear() {
    plateau1_ = plateau2_;
}

void BoardPicture::DrawGrille(const ClsPlateau& board) {
    QPainter painter(&plateau1_);
    for (int row = 0; row < kSquares; ++row)
        for (int col = 0; col < kSquares; ++col) {
            const std::string letter = board.SubCase(col, row);
            if (letter.empty()) continue;
            if (letter[0] < 'a') {
                if (const auto joker = faces_.Face(letter, TileColour::Rouge))
                    painter.drawImage(SquareOrigin(col, row), *joker);
            } else {
                painter.drawImage(SquareOrigin(col, row), faces_.ImgLet(letter[0] - 'a'));
            }
        }
}

void BoardPicture::SubDessineMot(const ClsWord& move, const ClsPlateau& board) {
    const Coordinates at = ReadPlace(move.Place);
    if (!at.Valid()) return;
    int col = at.column;
    int row = at.row;
    QPainter painter(&plateau1_);
    for (const char ch : move.Express) {
        if (col >= kSquares || row >= kSquares) break;
        if (board.SubCase(col, row).empty()) {
            const char upper = AsciiUpper(ch);
            const TileColour colour = ch < 'a' ? TileColour::Rouge : TileColour::Orange;
            if (const auto tile = faces_.Face(std::string_view(&upper, 1), colour))
                painter.drawImage(SquareOrigin(col, row), *tile);
        }
        if (at.across)
            ++col;
        else
            ++row;
    }
}

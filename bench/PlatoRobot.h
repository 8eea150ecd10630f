#pragma once

#include "engine/ClsPlateau.h"
#include "engine/Place.h"
#include "game/Game.h"
#include "lexicon/Letters.h"

#include <optional>
#include <string>

// Plays the player's side of a game through the game's own handlers, as a person at the mouse
// would: finds a move for the rack and drags its tiles onto the board.
namespace PlatoRobot {

// The rack as the engine takes it: upper case, "?" for a joker.
inline std::string Rack(const Game& game) {
    std::string rack;
    for (const TileView& tile : game.display.PicGamer)
        if (tile.Tag.size() == 1) rack += AsciiUpper(tile.Tag[0]);
    return rack;
}

// The move of `strength` (5: the best) for the player's rack, on a copy of the game's board.
inline std::optional<ClsWord> Choose(const Game& game, const std::shared_ptr<const ClsDico>& dico,
                                     std::int16_t strength) {
    if (!game.PlateauJeu) return std::nullopt;
    ClsPlateau copy(dico);
    copy.SetSquares(game.PlateauJeu->Squares());
    std::string rack = Rack(game);
    copy.TrouveSolution(rack);
    return copy.SubSortie(strength);
}

// Drags the tiles of `move` from the rack onto their squares; `joker` is told the letter each
// joker stands for, to answer the window's question with. False when a tile is missing.
template <class JokerAnswer>
bool Lay(Game& game, const TileGeometry& geometry, const ClsWord& move, JokerAnswer joker) {
    const Coordinates at = ReadPlace(move.Place);
    for (int k = 0; k < static_cast<int>(move.Express.size()); ++k) {
        const int col = at.across ? at.column + k : at.column;
        const int row = at.across ? at.row : at.row + k;
        if (game.PlateauJeu->Cell(col, row)) continue;
        const char c = move.Express[static_cast<std::size_t>(k)];
        const std::string tag = c >= 'a' ? std::string(1, c) : "?";
        int tile = -1;
        for (int i = 0; i < Game::kRackSize && tile < 0; ++i) {
            const TileView& view = game.display.PicGamer[static_cast<std::size_t>(i)];
            if (view.Tag == tag && !geometry.OnBoardSide(view.Left)) tile = i;
        }
        if (tile < 0) return false;
        if (tag == "?") joker(std::string(1, c));
        game.PicGamer_MouseDown(tile);
        game.PicGamer_MouseMove(tile, geometry.SquareLeft(col), geometry.SquareTop(row));
        game.PicGamer_MouseUp(tile);
    }
    return true;
}

} // namespace PlatoRobot

#pragma once

#include "common/ProgramState.h"
#include "engine/ClsPlateau.h"
#include "engine/Place.h"
#include "game/Game.h"
#include "game/LiveCheck.h"
#include "lexicon/Letters.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Plays the player's side of a game through the game's own handlers, as a person at the mouse
// would: finds a move for the rack and drags its tiles onto the board.
namespace PlatoRobot {

// The rack as the engine takes it: upper case, "?" for a joker.
inline std::string Rack(const Game& game) {
    std::string rack;
    for (const TileView& tile : game.Display().PicGamer)
        if (tile.Tag.size() == 1) rack += AsciiUpper(tile.Tag[0]);
    return rack;
}

// The move of `strength` (5: the best) for the player's rack, on a copy of the game's board.
inline std::optional<ClsWord> Choose(const Game& game, const std::shared_ptr<const ClsDico>& dico,
                                     std::int16_t strength) {
    if (!game.Fields().PlateauJeu) return std::nullopt;
    ClsPlateau copy(dico, State().ValeurLettre);
    copy.SetSquares(game.Fields().PlateauJeu->Squares());
    std::string rack = Rack(game);
    copy.TrouveSolution(rack);
    return copy.SubSortie(strength);
}

// The move that a hint showed: `word` (upper case) laid from `position` ("H-8  Horizontal") with
// the rack's tiles, a joker where the rack lacks the letter; among the ways to lay it, the one
// worth the hint's `points`, else the best. Nothing when the rack cannot lay it.
inline std::optional<ClsWord> FromHint(const Game& game, const std::shared_ptr<const ClsDico>& dico,
                                       const std::string& word, const std::string& position,
                                       int points, bool gameOpened) {
    if (!game.Fields().PlateauJeu || position.size() < 3 || position[1] != '-') return std::nullopt;
    const int row = position[0] - 'A';
    const int column = std::atoi(position.c_str() + 2) - 1;
    const bool across = position.find("Vertical") == std::string::npos;
    const BoardSquares board = game.Fields().PlateauJeu->Squares();
    std::optional<ClsWord> chosen;
    std::vector<LaidTile> laid;
    const std::function<void(std::size_t, const std::string&)> lay = [&](std::size_t k,
                                                                         const std::string& rack) {
        if (k == word.size()) {
            const ClsWord move = SubVerifPose(laid, board, dico, State().ValeurLettre, gameOpened);
            if (!move.Express.empty() &&
                (!chosen || (chosen->CountP != points &&
                             (move.CountP == points || move.CountP > chosen->CountP))))
                chosen = move;
            return;
        }
        const int col = across ? column + static_cast<int>(k) : column;
        const int r = across ? row : row + static_cast<int>(k);
        if (col < 0 || r < 0 || col >= ClsPlateau::kSize || r >= ClsPlateau::kSize) return;
        if (board.Cell(col, r)) return lay(k + 1, rack);
        for (const char tile : {word[k], '?'}) {
            const std::size_t at = rack.find(tile);
            if (at == std::string::npos) continue;
            std::string rest = rack;
            rest.erase(at, 1);
            laid.push_back({col, r, tile == '?' ? word[k] : AsciiLower(word[k])});
            lay(k + 1, rest);
            laid.pop_back();
        }
    };
    lay(0, Rack(game));
    return chosen;
}

// Drags the tiles of `move` from the rack onto their squares; `joker` is told the letter each
// joker stands for, to answer the window's question with. False when a tile is missing.
template <class JokerAnswer>
bool Lay(Game& game, const TileGeometry& geometry, const ClsWord& move, JokerAnswer joker) {
    const Coordinates at = ReadPlace(move.Place);
    for (int k = 0; k < static_cast<int>(move.Express.size()); ++k) {
        const int col = at.across ? at.column + k : at.column;
        const int row = at.across ? at.row : at.row + k;
        if (game.Fields().PlateauJeu->Cell(col, row)) continue;
        const char c = move.Express[static_cast<std::size_t>(k)];
        const std::string tag = c >= 'a' ? std::string(1, c) : "?";
        int tile = -1;
        for (int i = 0; i < Game::kRackSize && tile < 0; ++i) {
            const TileView& view = game.Display().PicGamer[static_cast<std::size_t>(i)];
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

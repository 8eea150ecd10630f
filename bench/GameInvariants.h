#pragma once

#include "Violations.h"
#include "common/ProgramState.h"
#include "engine/ClsPlateau.h"
#include "game/Bag.h"
#include "game/Game.h"

#include <algorithm>
#include <iterator>
#include <string>

// What must hold of a game whenever nothing runs: between two moves of the player's robot, and
// after each wait for the game's timers.
namespace GameInvariants {

// The lines of the history.
inline int HistoryLines(const Game& game) {
    const std::string& text = game.Display().TxtHisto;
    if (text.empty()) return 0;
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The letters of `a` missing from `b`, both sorted.
inline std::string Missing(const std::string& a, const std::string& b) {
    std::string missing;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(missing));
    return missing;
}

inline std::string Sorted(std::string tiles) {
    std::sort(tiles.begin(), tiles.end());
    return tiles;
}

// Every tile of the bag is somewhere: in the bag, on a rack or on the board.
inline void CheckTiles(const Game& game, Violations& v) {
    const std::string all = Sorted(game.AllTiles());
    const std::string bag = Sorted(BagFromDistribution(State().Distribution));
    if (all != bag)
        v.Add("tiles not conserved: missing \"" + Missing(bag, all) + "\", extra \"" +
              Missing(all, bag) + "\"");
}

// Each rack tile off the board stands at the one place whose record names it with its tag; a
// tile on the board, or without a letter, has no record. Each picture shows its tile's tag, and
// a laid tile stands on its square.
inline void CheckPlaces(const Game& game, Violations& v) {
    const TileGeometry& geometry = game.Geometry();
    for (int i = 0; i < Game::kRackSize; ++i) {
        const TileView& tile = game.Display().PicGamer[i];
        const PlayerTile& record = game.Fields().JetonsJoueur[i];
        if (tile.Tag != record.Tag)
            v.Add("tile " + std::to_string(i) + " shows \"" + tile.Tag + "\" for \"" + record.Tag +
                  "\"");
        if (record.OnBoard() && (tile.Left != geometry.SquareLeft(record.Laid->column) ||
                                 tile.Top != geometry.SquareTop(record.Laid->row)))
            v.Add("tile " + std::to_string(i) + " laid on a square stands elsewhere");
        int records = 0;
        for (int p = 0; p < Game::kRackSize; ++p) {
            const RackPlace& place = game.Fields().JetonsPoses[p];
            if (place.Tile != i) continue;
            ++records;
            if (place.Letter != tile.Tag || tile.Left != geometry.PlaceLeft(p) ||
                tile.Top != geometry.PlaceTop())
                v.Add("rack place " + std::to_string(p) + " names tile " + std::to_string(i) +
                      " \"" + tile.Tag + "\" standing elsewhere or with another letter \"" +
                      place.Letter + "\"");
        }
        const int expected = !record.Tag.empty() && !record.Laid ? 1 : 0;
        if (records != expected)
            v.Add("tile " + std::to_string(i) + " \"" + tile.Tag + "\" has " +
                  std::to_string(records) + " rack places");
    }
    for (const RackPlace& place : game.Fields().JetonsPoses)
        if (place.Letter.empty() != (place.Tile == -1))
            v.Add("a rack place with a letter but no tile, or a tile but no letter");
}

// The board reads the same through its squares and square by square: it is not left transposed.
inline void CheckOrientation(const ClsPlateau& board, const char* name, Violations& v) {
    const BoardSquares squares = board.Squares();
    for (int row = 0; row < ClsPlateau::kSize; ++row)
        for (int col = 0; col < ClsPlateau::kSize; ++col) {
            const char c = squares.Cell(col, row);
            if (board.SubCase(col, row) != (c ? std::string(1, c) : std::string())) {
                v.Add(std::string(name) + " is not in its normal orientation");
                return;
            }
        }
}

// `running`: the game has not ended; `stopped`: it ended by the stop button, which clears the
// history.
inline void Check(const Game& game, bool running, bool stopped, Violations& v) {
    if (!game.Fields().PlateauJeu) return;
    CheckTiles(game, v);
    CheckPlaces(game, v);
    CheckOrientation(*game.Fields().PlateauJeu, "the board", v);
    const bool duplicate = State().TypePartie == GameType::Duplicate && game.Fields().PlateauDupli;
    if (duplicate) CheckOrientation(*game.Fields().PlateauDupli, "the duplicate board", v);
    if (running && (game.Fields().NbPasses < 0 || game.Fields().NbPasses > 3))
        v.Add("NbPasses " + std::to_string(game.Fields().NbPasses) + " in a running game");
    if (!stopped && HistoryLines(game) != game.Fields().CoupEnCours)
        v.Add(std::to_string(HistoryLines(game)) + " history lines for CoupEnCours " +
              std::to_string(game.Fields().CoupEnCours));
    // Their letters: validating the player's word ends the board's first move at once, the
    // duplicate board's only with the turn.
    if (duplicate &&
        game.Fields().PlateauJeu->Squares().cells != game.Fields().PlateauDupli->Squares().cells)
        v.Add("the two boards of the duplicate game differ");
    if (game.ActionRunning()) v.Add("an action is still running when nothing runs");
    if (game.Fields().PositionSouris.tile != -1) v.Add("a tile is still held when nothing runs");
    if (game.Fields().PlateauJeu->SubCherche() ||
        (duplicate && game.Fields().PlateauDupli->SubCherche()))
        v.Add("a search is still running when nothing runs");
}

} // namespace GameInvariants

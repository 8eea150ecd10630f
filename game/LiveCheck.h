#pragma once

#include "engine/BoardSquares.h"
#include "engine/ClsWord.h"

#include <memory>
#include <vector>

class ClsDico;

// A rack tile that the player has put on the board while building a move.
struct LaidTile {
    int column;  // 0..14
    int row;     // 0..14
    char letter; // "a".."z" an ordinary tile, "A".."Z" a joker given that letter

    bool operator==(const LaidTile&) const = default;
};

// The move that the tiles `laid` (in rack order, the first one the reference tile) make on
// `board`, scored as the engine scores it: the word as laid with the board's letters it passes
// over, its place ("H8" across, "8H" down) and its points. The blank move when they make none.
// The first-move rules (two tiles at least, covering the centre) hold while the board has no
// letter, and while its first move is still to be played unless the game was opened from a
// save (`gameOpened`); any other move must touch a letter of the board. Words are checked in
// `dico` and scored by `letterValues` (those of "a" to "z"). A single tile that
// touches letters both ways is read down. Works on copies: it changes nothing and lets no
// window events run.
ClsWord SubVerifPose(const std::vector<LaidTile>& laid, const BoardSquares& board,
                     const std::shared_ptr<const ClsDico>& dico,
                     const std::vector<int>& letterValues, bool gameOpened);

// The tiles that `move` lays on `board`: its letters on the squares that are free there, in
// the order of the word.
std::vector<LaidTile> TilesOfMove(const ClsWord& move, const BoardSquares& board);

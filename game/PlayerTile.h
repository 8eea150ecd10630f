#pragma once

#include <optional>
#include <string>

// A square of the board: column and row, 0..14.
struct Square {
    int column = 0;
    int row = 0;
    bool operator==(const Square&) const = default;
};

// One of the player's seven tiles as the game records it: its tag and, while it lies on the
// board in the move being built, the square it covers. A tile off the board stands at the rack
// place that names it (`Game::JetonsPoses`). The window's pictures are drawn from this record;
// the rules never read a picture's position.
struct PlayerTile {
    // The letter in lower case, "?" a joker on the rack, the joker's letter in upper case once
    // it is laid; empty when there is no tile.
    std::string Tag;
    std::optional<Square> Laid;

    bool OnBoard() const { return !Tag.empty() && Laid.has_value(); }
};

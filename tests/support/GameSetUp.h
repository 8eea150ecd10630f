#pragma once

#include "game/Game.h"

// Sets a game up in a position that no handler reaches quickly: a given bag, rack, board or
// score, a counter at a given value, a look-up's note waiting for the window. Everything else
// acts through the game's handlers and reads through `Fields()` and `Display()`.
struct GameSetUp {
    static GameFields& Fields(Game& game) { return game; }
    static BoardDisplay& Display(Game& game) { return game.display; }
};

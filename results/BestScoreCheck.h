#pragma once

#include "common/GameType.h"

#include <string>

class QWidget;

// The check that follows a game, half a second after its score sheet closes: whether the
// player's final score enters the thirty best of its game type. If it does and the player
// agrees, the score is recorded and the best-scores window opens over `board` on that table;
// otherwise a box says why nothing is recorded. A failure of the store is reported (internal
// error 127) and records nothing.
void CheckNewScore(GameType typePartie, const std::string& playerName, int finalScore,
                   QWidget* board);

#pragma once

#include <cstdint>

// The bounds of a whole game played by a robot in virtual time.

// A game still running after this many moves and waits is stuck in a loop.
inline constexpr int kMaxEvents = 200;
// Waiting this long with the player's input closed and nothing ending means the game hangs.
inline constexpr std::int64_t kStuckMs = 600'000;
// The score sheet comes a second after the end and the best scores half a second after it.
inline constexpr std::int64_t kEndMs = 2'000;
// What each step of a search that lets events run costs of the game's clock.
inline constexpr std::int64_t kSearchStepMs = 25;

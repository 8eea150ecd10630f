#pragma once

#include <cstdint>

// The three kinds of game. The settings and the saved games store them as 0, 1 and 2; a number
// read from the settings is kept as it is, and the windows show an unknown one as Classique.
enum class GameType : std::int32_t { Classique = 0, Duplicate = 1, Entrainement = 2 };

// The number a game type is stored as, and the type a stored number stands for.
constexpr std::int32_t StoredNumber(GameType type) {
    return static_cast<std::int32_t>(type);
}
constexpr GameType GameTypeOf(std::int32_t stored) {
    return static_cast<GameType>(stored);
}

#pragma once

#include <algorithm>
#include <cstdint>

// The most points a score holds either way. No game comes near it: a saved score beyond it is
// refused, and a score in play stops there rather than wrap round to the other sign.
inline constexpr int kMaxScore = 9999;

// `points` as a score, kept within ±kMaxScore.
inline std::int16_t BoundedScore(int points) {
    return static_cast<std::int16_t>(std::clamp(points, -kMaxScore, kMaxScore));
}

#pragma once

#include <cstdint>
#include <vector>

// The choice of a move by the computer's strength among the scores of the stored moves, in
// storage order; indexes count from 1, 0 meaning none.
struct StrengthChoice {
    // The first move of the highest score, if it scores more than 0.
    std::int32_t best = 0;
    // The move chosen for the strength.
    std::int32_t chosen = 0;
};

// At strength 5 the best move. Below, the target is the best score less 2, times the
// strength, divided by 5, rounded to the nearest whole number; the chosen move is the first
// whose distance to the target is smaller than that of every earlier move.
StrengthChoice ChooseByStrength(const std::vector<std::int16_t>& scores, std::int16_t level);

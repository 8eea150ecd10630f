/*
 * Picks from the stored moves' scores the one the computer plays at a given strength: the best at
 * strength 5, otherwise the move nearest a scaled-down target.
 */
#include "engine/StrengthChoice.h"

#include <cmath>
#include <cstdlib>

StrengthChoice ChooseByStrength(const std::vector<std::int16_t>& scores, std::int16_t level) {
    StrengthChoice choice;
    int best = 0;
    for (std::size_t i = 0; i < scores.size(); ++i)
        if (scores[i] > best) {
            best = scores[i];
            choice.best = static_cast<std::int32_t>(i + 1);
        }
    if (level == 5) {
        choice.chosen = choice.best;
        return choice;
    }
    // Fifths never fall on a half, so rounding to nearest needs no tie rule.
    const long target = std::lround((best - 2) * level / 5.0);
    long distance = 9999;
    for (std::size_t i = 0; i < scores.size(); ++i)
        if (std::labs(scores[i] - target) < distance) {
            distance = std::labs(scores[i] - target);
            choice.chosen = static_cast<std::int32_t>(i + 1);
        }
    return choice;
}

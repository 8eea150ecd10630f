/*
 * BoundedScore clamps points into -9999..9999 rather than wrapping: 10000, 32767 and 40000 all
 * give 9999, and -10000 and -40000 give -9999.
 */
#include "game/Score.h"

#include <gtest/gtest.h>

namespace {

TEST(ScoreTest, AScoreStopsAtItsBoundInsteadOfWrapping) {
    const std::pair<int, int> cases[] = {
        {0, 0},        {-12, -12},    {9999, 9999},    {10000, 9999},
        {32767, 9999}, {40000, 9999}, {-40000, -9999}, {-10000, -9999},
    };
    for (const auto& [points, score] : cases)
        EXPECT_EQ(BoundedScore(points), score) << points;
}

} // namespace

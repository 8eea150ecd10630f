/*
 * Checks the time helpers: millisecond counts rounded to whole seconds, a minutes:seconds
 * countdown, and a game clock whose Tick adds one second and returns the time shown as hh:mm:ss,
 * which DurationText then shortens.
 */
#include "game/Clocks.h"

#include <gtest/gtest.h>

namespace {

TEST(ClocksTest, ElapsedSecondsRoundHalvesToEven) {
    // Halves go to the even second: 500 → 0, 1500 → 2, 2500 → 2, -1500 → -2. Otherwise it rounds
    // to nearest, so 119600 gives 120.
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {0, 0},    {499, 0},  {500, 0},  {501, 1},  {1499, 1},   {1500, 2},
        {2500, 2}, {3500, 4}, {4500, 4}, {-500, 0}, {-1500, -2}, {119600, 120}};
    for (const auto& [ms, seconds] : cases)
        EXPECT_EQ(RoundedSeconds(ms), seconds) << ms;
}

TEST(ClocksTest, TheCountdownShowsMinutesAndSeconds) {
    // Both fields are zero-padded to two digits: 75 seconds is 01:15.
    const std::pair<std::int64_t, const char*> cases[] = {{600, "10:00"}, {120, "02:00"},
                                                          {75, "01:15"},  {15, "00:15"},
                                                          {0, "00:00"},   {-1, "-01:-01"}};
    for (const auto& [remaining, text] : cases)
        EXPECT_EQ(CountdownText(remaining), text) << remaining;
}

TEST(ClocksTest, TheGameClockRollsOverAfterFiftyNine) {
    struct Case {
        int ticks;
        const char* clock;
        const char* duration;
    };
    // Each case starts from a fresh clock and keeps only the last text returned. DurationText
    // drops the leading zero of the hours (00 → 0), but 10 stays.
    for (const Case& c : {Case{1, "00:00:01", "0:00:01"}, Case{59, "00:00:59", "0:00:59"},
                          Case{60, "00:01:00", "0:01:00"}, Case{61, "00:01:01", "0:01:01"},
                          Case{3599, "00:59:59", "0:59:59"}, Case{3600, "01:00:00", "1:00:00"},
                          Case{36000, "10:00:00", "10:00:00"}}) {
        GameClock clock;
        std::string shown;
        for (int i = 0; i < c.ticks; ++i)
            shown = clock.Tick();
        EXPECT_EQ(shown, c.clock) << c.ticks;
        EXPECT_EQ(DurationText(shown), c.duration) << c.ticks;
    }
}

} // namespace

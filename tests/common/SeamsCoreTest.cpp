/*
 * Exercises the replaceable pieces the rest of the program relies on: seeded random draws, the
 * events hook that a manual clock limits to one run per interval, and the end-of-program hook that
 * tests turn into an exception. Each test that installs a source, clock or hook puts the default
 * back at its end, since these settings are global.
 */
#include "common/EndProgram.h"
#include "common/Events.h"
#include "common/Random.h"
#include "support/Seams.h"

#include <cstdio>
#include <cstdlib>

namespace {

// A random source that always returns value, so RndInt(k) can be checked as the integer part of
// value times k: 0.4999 times 10 gives 4.
class FixedRandom : public RandomSource {
public:
    double Next() override { return value; }
    double value = 0;
};

TEST(Random, SeededDrawsRepeatAndStayInRange) {
    Randomize(42);
    std::vector<int> first;
    for (int i = 0; i < 1000; ++i)
        first.push_back(RndInt(7));
    Randomize(42);
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(RndInt(7), first[i]);
    for (int i = 0; i < 100000; ++i) {
        const double r = Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST(Random, IntOfRndTimesKUsesTheInstalledSource) {
    FixedRandom fixed;
    SetRandomSource(&fixed);
    const std::pair<double, int> cases[] = {{0.0, 0}, {0.4999, 4}, {0.5, 5}, {0.9999999999, 9}};
    for (const auto& [r, expected] : cases) {
        fixed.value = r;
        EXPECT_EQ(RndInt(10), expected) << r;
    }
    SetRandomSource(nullptr);
}

// With an interval of 20, the first call runs at once, a call 19 later does not, one at 20 does,
// and clearing the hook stops every run.
TEST(Events, RunsAtMostOncePerInterval) {
    ManualClock clock;
    SetClock(&clock);
    int runs = 0;
    SetEventsHook([&] { ++runs; }, 20);
    LetEventsRun();
    LetEventsRun();
    EXPECT_EQ(runs, 1);
    clock.now += 19;
    LetEventsRun();
    EXPECT_EQ(runs, 1);
    clock.now += 1;
    LetEventsRun();
    EXPECT_EQ(runs, 2);
    SetEventsHook({});
    clock.now += 100;
    LetEventsRun();
    EXPECT_EQ(runs, 2);
    SetClock(nullptr);
}

TEST(EndProgram, StopsThroughTheHook) {
    int calls = 0;
    SetEndProgramHook(ThrowingEndHook(calls));
    EXPECT_THROW(EndProgram(), ProgramEnded);
    EXPECT_EQ(calls, 1);
    SetEndProgramHook({});
}

TEST(EndProgram, WithoutAHookEndsTheProcessAtOnceWithCodeZero) {
    // At once: not even the exit handlers run.
    EXPECT_EXIT(
        {
            std::atexit([] { std::fputs("exit handlers ran", stderr); });
            EndProgram();
        },
        ::testing::ExitedWithCode(0), "^$");
}

} // namespace

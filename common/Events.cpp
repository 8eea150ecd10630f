/*
 * Runs an installed hook from LetEventsRun, at most once per minimum interval, timed with
 * TickCount. The hook, its interval and the time of its last run live in one function-local
 * static.
 */
#include "common/Events.h"

#include "common/Clock.h"

namespace {

struct Throttle {
    std::function<void()> hook;
    std::int64_t minIntervalMs = 20;
    std::int64_t lastRun = 0;
    bool ranOnce = false;
};

Throttle& Current() {
    static Throttle throttle;
    return throttle;
}

} // namespace

void LetEventsRun() {
    Throttle& t = Current();
    // With no hook installed, the call does nothing.
    if (!t.hook) return;
    const std::int64_t now = TickCount();
    // The first call after a hook is set always runs. After that, with 20 ms and a last run at
    // 1000, a call at 1015 is skipped and a call at 1020 runs.
    if (t.ranOnce && now - t.lastRun < t.minIntervalMs) return;
    t.ranOnce = true;
    t.lastRun = now;
    t.hook();
}

void SetEventsHook(std::function<void()> hook, std::int64_t minIntervalMs) {
    Throttle& t = Current();
    t.hook = std::move(hook);
    t.minIntervalMs = minIntervalMs;
    // Clearing ranOnce lets a new hook run on its first call, whatever time the previous hook last
    // ran.
    t.ranOnce = false;
}

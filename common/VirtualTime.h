#pragma once

#include "common/Clock.h"
#include "common/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Time that moves only when told: the program's clock and its timers, for tests and for games
// played faster than real time. Advance fires every timer that falls due on the way, in time
// order (ties in the order they were started), each at its own time; a handler may start or
// stop timers, or advance time itself (a box that stays open a while), and is never re-entered
// by its own timer.
class VirtualTime : public Scheduler, public Clock {
public:
    // Installs itself as the program's scheduler and clock; removes itself when destroyed.
    VirtualTime();
    ~VirtualTime() override;
    VirtualTime(const VirtualTime&) = delete;
    VirtualTime& operator=(const VirtualTime&) = delete;

    std::unique_ptr<Timer> NewTimer(bool repeating, std::function<void()> handler) override;
    std::int64_t NowMs() override { return now_; }

    // Moves time `ms` on, firing the timers due on the way; with `done`, stops right after the
    // timer whose handler made it true, and answers whether it stopped so.
    bool Advance(std::int64_t ms, const std::function<bool()>& done = {});
    // Whether any timer is started.
    bool AnyActive() const;
    // Each time a search lets window events run, `ms` go by: a long search uses up think time
    // and lets the timers act meanwhile, as on a real machine. 0: searches take no time.
    void SearchesTakeTime(std::int64_t ms);

    struct Entry;

private:
    friend class VirtualTimer;
    Entry* NextDue(std::int64_t until) const;

    std::int64_t now_ = 1000;
    std::uint64_t sequence_ = 0;
    std::vector<Entry*> entries_;
};

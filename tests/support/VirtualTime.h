#pragma once

#include "common/Clock.h"
#include "common/Scheduler.h"

#include <cstdint>
#include <memory>
#include <vector>

// Time that moves only when a test says so: the program's clock and its timers. Advance fires
// every timer that falls due on the way, in time order (ties in the order they were started),
// each at its own time; a handler may start or stop timers, or advance time itself (a box
// that stays open a while), and is never re-entered by its own timer.
class VirtualTime : public Scheduler, public Clock {
public:
    // Installs itself as the program's scheduler and clock; removes itself when destroyed.
    VirtualTime();
    ~VirtualTime() override;

    std::unique_ptr<Timer> NewTimer(bool repeating, std::function<void()> handler) override;
    std::int64_t NowMs() override { return now_; }

    // Moves time `ms` on, firing the timers due on the way.
    void Advance(std::int64_t ms);
    // Fires the timers already due without moving time.
    void RunDue() { Advance(0); }
    // Whether any timer is started.
    bool AnyActive() const;

    struct Entry;

private:
    friend class VirtualTimer;
    Entry* NextDue(std::int64_t until) const;

    std::int64_t now_ = 1000;
    std::uint64_t sequence_ = 0;
    std::vector<Entry*> entries_;
};

#pragma once

#include "common/Clock.h"
#include "common/Events.h"
#include "common/Scheduler.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Time for games played faster than real time: the program's clock and timers, moved on only
// by whoever plays (a robot thinking, a box held open, a search running). Advancing fires every
// timer that falls due on the way in time order, each at its own time, ties in the order they
// were started; a handler may start or stop timers or advance time itself, and is never
// re-entered by its own timer.
class VirtualClock : public Scheduler, public Clock {
public:
    // Installs itself as the program's scheduler and clock.
    VirtualClock() {
        SetScheduler(this);
        SetClock(this);
    }
    ~VirtualClock() override {
        SetEventsHook({});
        SetScheduler(nullptr);
        SetClock(nullptr);
        for (Entry* entry : entries_)
            entry->owner = nullptr;
    }
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    std::int64_t NowMs() override { return now_; }

    std::unique_ptr<Timer> NewTimer(bool repeating, std::function<void()> handler) override {
        auto entry = std::make_unique<Entry>();
        entry->owner = this;
        entry->repeating = repeating;
        entry->handler = std::move(handler);
        entries_.push_back(entry.get());
        return std::make_unique<VirtualTimer>(std::move(entry));
    }

    // Moves time `ms` on, firing the timers due on the way; stops early, right after the timer
    // whose handler made `done` true. True when it stopped early.
    bool Advance(std::int64_t ms, const std::function<bool()>& done = {}) {
        const std::int64_t until = now_ + std::max<std::int64_t>(ms, 0);
        while (Entry* e = NextDue(until)) {
            now_ = std::max(now_, e->due);
            if (e->repeating) {
                // Ticks missed while the timer could not run are not made up.
                e->due = std::max(e->due + std::max(e->interval, 1), now_ + 1);
                e->order = ++sequence_;
            } else {
                e->active = false;
            }
            // The handler may destroy its own timer: the loop keeps nothing of the entry.
            e->running = true;
            const std::function<void()> handler = e->handler;
            handler();
            if (std::find(entries_.begin(), entries_.end(), e) != entries_.end())
                e->running = false;
            if (done && done()) return true;
        }
        now_ = std::max(now_, until);
        return false;
    }

    // Each time a search lets window events run, `ms` of the clock go by: a long search uses
    // up think time and lets the timers act while it runs, as on a real machine. 0: searches
    // take no time.
    void SearchesTakeTime(std::int64_t ms) {
        if (ms <= 0)
            SetEventsHook({});
        else
            SetEventsHook([this, ms] { Advance(ms); }, 0);
    }

private:
    struct Entry {
        VirtualClock* owner = nullptr;
        bool repeating = false;
        std::function<void()> handler;
        bool active = false;
        bool running = false;
        int interval = 0;
        std::int64_t due = 0;
        std::uint64_t order = 0;
    };

    class VirtualTimer : public Timer {
    public:
        explicit VirtualTimer(std::unique_ptr<Entry> entry) : entry_(std::move(entry)) {}
        ~VirtualTimer() override {
            if (VirtualClock* owner = entry_->owner) std::erase(owner->entries_, entry_.get());
        }
        void Start(int intervalMs) override {
            Entry& e = *entry_;
            e.active = true;
            e.interval = std::max(intervalMs, 0);
            e.due = (e.owner ? e.owner->now_ : 0) + e.interval;
            e.order = e.owner ? ++e.owner->sequence_ : 0;
        }
        void Stop() override { entry_->active = false; }
        bool Active() const override { return entry_->active; }

    private:
        std::unique_ptr<Entry> entry_;
    };

    Entry* NextDue(std::int64_t until) const {
        Entry* next = nullptr;
        for (Entry* e : entries_) {
            if (!e->active || e->running || e->due > until) continue;
            if (!next || e->due < next->due || (e->due == next->due && e->order < next->order))
                next = e;
        }
        return next;
    }

    std::int64_t now_ = 1000;
    std::uint64_t sequence_ = 0;
    std::vector<Entry*> entries_;
};

/*
 * Keeps raw pointers to timer entries, while each entry is owned by the Timer handed out. Advance
 * repeatedly picks the earliest active, non-running entry due by the target time, moves the clock
 * to it and runs its handler. The constructor installs this object as the program's scheduler and
 * clock; the destructor removes it, clears the events hook and detaches the entries still alive.
 */
#include "common/VirtualTime.h"

#include "common/Events.h"

#include <algorithm>

struct VirtualTime::Entry {
    VirtualTime* owner;
    bool repeating;
    std::function<void()> handler;
    bool active = false;
    bool running = false;
    int interval = 0;
    std::int64_t due = 0;
    // A fresh sequence number on each start or repeat; it breaks ties between timers due at the
    // same time, the lower one firing first.
    std::uint64_t order = 0;
};

class VirtualTimer : public Timer {
public:
    explicit VirtualTimer(std::unique_ptr<VirtualTime::Entry> entry) : entry_(std::move(entry)) {}
    // Unregisters the entry so Advance never reaches a freed one; once the VirtualTime is gone,
    // owner is null and nothing is touched.
    ~VirtualTimer() override {
        if (VirtualTime* owner = entry_->owner) std::erase(owner->entries_, entry_.get());
    }
    void Start(int intervalMs) override {
        VirtualTime::Entry& e = *entry_;
        e.active = true;
        // A negative interval counts as 0, so the timer falls due at once on the next Advance.
        e.interval = std::max(intervalMs, 0);
        e.due = (e.owner ? e.owner->now_ : 0) + e.interval;
        // A restart takes a new sequence number, so it ranks after timers already started for the
        // same due time.
        e.order = e.owner ? ++e.owner->sequence_ : 0;
    }
    void Stop() override { entry_->active = false; }
    bool Active() const override { return entry_->active; }

private:
    std::unique_ptr<VirtualTime::Entry> entry_;
};

VirtualTime::VirtualTime() {
    SetScheduler(this);
    SetClock(this);
}

VirtualTime::~VirtualTime() {
    SetEventsHook({});
    SetScheduler(nullptr);
    SetClock(nullptr);
    // Timers may outlive this object: a null owner keeps their destructors and Start from reaching
    // it.
    for (Entry* entry : entries_)
        entry->owner = nullptr;
}

std::unique_ptr<Timer> VirtualTime::NewTimer(bool repeating, std::function<void()> handler) {
    auto entry = std::make_unique<Entry>();
    entry->owner = this;
    entry->repeating = repeating;
    entry->handler = std::move(handler);
    entries_.push_back(entry.get());
    return std::make_unique<VirtualTimer>(std::move(entry));
}

VirtualTime::Entry* VirtualTime::NextDue(std::int64_t until) const {
    Entry* next = nullptr;
    for (Entry* e : entries_) {
        // A running entry is skipped, so a handler that advances time itself is never re-entered
        // by its own timer.
        if (!e->active || e->running || e->due > until) continue;
        if (!next || e->due < next->due || (e->due == next->due && e->order < next->order))
            next = e;
    }
    return next;
}

bool VirtualTime::Advance(std::int64_t ms, const std::function<bool()>& done) {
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
        // The handler may destroy its own timer: keep what the loop needs outside the entry.
        e->running = true;
        const std::function<void()> handler = e->handler;
        handler();
        // Still registered when its timer is alive.
        if (std::find(entries_.begin(), entries_.end(), e) != entries_.end()) e->running = false;
        // Checked after every handler, so Advance stops right after the tick that satisfied it,
        // leaving the clock at that tick's time.
        if (done && done()) return true;
    }
    // The clock reaches the target even when nothing fell due, and never moves back if a nested
    // Advance went further.
    now_ = std::max(now_, until);
    return false;
}

// A positive ms installs a hook with no minimum interval, so every LetEventsRun call advances time
// by ms.
void VirtualTime::SearchesTakeTime(std::int64_t ms) {
    if (ms <= 0)
        SetEventsHook({});
    else
        SetEventsHook([this, ms] { Advance(ms); }, 0);
}

bool VirtualTime::AnyActive() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry* e) { return e->active; });
}

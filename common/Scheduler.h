#pragma once

#include <functional>
#include <memory>

// A timer of the game or of a window. A one-shot timer stops before its handler runs; a
// repeating one ticks every interval until stopped. A handler is never re-entered by its own
// timer: a tick that falls due while it runs waits until it returns.
class Timer {
public:
    virtual ~Timer() = default;
    // (Re)starts the timer: its next tick comes `intervalMs` from now.
    virtual void Start(int intervalMs) = 0;
    virtual void Stop() = 0;
    virtual bool Active() const = 0;
};

// Makes timers: real ones in the program, on virtual time in tests.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual std::unique_ptr<Timer> NewTimer(bool repeating, std::function<void()> handler) = 0;
};

// The scheduler in use (not owned); nullptr restores the default, whose timers never tick.
void SetScheduler(Scheduler* scheduler);
Scheduler& CurrentScheduler();

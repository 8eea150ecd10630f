#pragma once

#include <cstdint>

// A monotonic millisecond clock, replaceable by tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t NowMs() = 0;
};

// The clock in use (not owned); nullptr restores the steady system clock.
void SetClock(Clock* clock);
// Milliseconds since an arbitrary origin, never going back.
std::int64_t TickCount();

#pragma once

#include "common/Scheduler.h"

// Timers of the program: precise QTimers, so that a clock read second by second never skips.
class QtScheduler : public Scheduler {
public:
    std::unique_ptr<Timer> NewTimer(bool repeating, std::function<void()> handler) override;
};

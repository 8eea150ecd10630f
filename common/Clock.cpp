/*
 * Supplies millisecond ticks from a replaceable clock. By default it uses
 * std::chrono::steady_clock, which never goes backwards.
 */
#include "common/Clock.h"

#include <chrono>

namespace {

class SteadyClock : public Clock {
public:
    std::int64_t NowMs() override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

SteadyClock steady;
Clock* current = &steady;

} // namespace

void SetClock(Clock* clock) {
    // Passing nullptr restores the steady clock, so `current` is never null.
    current = clock ? clock : &steady;
}

std::int64_t TickCount() {
    return current->NowMs();
}

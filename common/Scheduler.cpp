#include "common/Scheduler.h"

namespace {

// Without a window system nothing ticks: a timer only remembers whether it was started.
class IdleTimer : public Timer {
public:
    void Start(int) override { active_ = true; }
    void Stop() override { active_ = false; }
    bool Active() const override { return active_; }

private:
    bool active_ = false;
};

class IdleScheduler : public Scheduler {
public:
    std::unique_ptr<Timer> NewTimer(bool, std::function<void()>) override {
        return std::make_unique<IdleTimer>();
    }
};

IdleScheduler idle;
Scheduler* current = &idle;

} // namespace

void SetScheduler(Scheduler* scheduler) {
    current = scheduler ? scheduler : &idle;
}

Scheduler& CurrentScheduler() {
    return *current;
}

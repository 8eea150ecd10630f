/*
 * Adapts the core's Timer interface to QTimer: each timer owns one QTimer, which fires once unless
 * it repeats, and each timeout runs the handler.
 */
#include "common/qt/QtScheduler.h"

#include <QTimer>

namespace {

class QtTimer : public Timer {
public:
    QtTimer(bool repeating, std::function<void()> handler) {
        timer_.setSingleShot(!repeating);
        timer_.setTimerType(Qt::PreciseTimer);
        // Because the timer itself is the context, destroying it also drops the connection, so the
        // handler never runs afterward.
        QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(handler));
    }
    // Starting a running timer restarts it with the new interval.
    void Start(int intervalMs) override { timer_.start(intervalMs); }
    void Stop() override { timer_.stop(); }
    bool Active() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

} // namespace

std::unique_ptr<Timer> QtScheduler::NewTimer(bool repeating, std::function<void()> handler) {
    return std::make_unique<QtTimer>(repeating, std::move(handler));
}

#include "common/qt/FormWindow.h"

#include "common/Scheduler.h"

#include <QCoreApplication>

namespace {

// Keeps a timer as long as the window it belongs to.
class TimerControl : public QObject {
public:
    TimerControl(QObject* window, std::unique_ptr<Timer> timer)
        : QObject(window), timer_(std::move(timer)) {}
    Timer* Get() const { return timer_.get(); }

private:
    std::unique_ptr<Timer> timer_;
};

} // namespace

FormWindow::~FormWindow() {
    // Widgets cannot outlive the application object; a window still loaded at exit is left.
    if (QCoreApplication::instance()) delete widget_.data();
}

void FormWindow::Load() {
    if (Loaded()) return;
    widget_ = BuildControls();
    FormLoad();
}

bool FormWindow::Unload() {
    if (!Loaded()) return true;
    if (!FormUnload()) return false;
    QWidget* widget = widget_;
    widget_.clear();
    for (Timer* timer : timers_)
        timer->Stop();
    timers_.clear();
    ForgetControls();
    widget->hide();
    widget->deleteLater();
    return true;
}

Timer* FormWindow::AddTimer(QWidget* window, std::function<void()> handler) {
    auto* control =
        new TimerControl(window, CurrentScheduler().NewTimer(false, std::move(handler)));
    timers_.push_back(control->Get());
    return control->Get();
}

#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class Timer;

// A window of the program: one object for the whole run, whose own fields keep their values,
// while its controls are built afresh from their design values at every load and removed at
// every unload. Its timers belong to its controls, so a step still pending dies with them.
class FormWindow {
public:
    virtual ~FormWindow();

    // Builds the controls and runs the load step; nothing when the window is loaded already.
    void Load();
    // Runs the unload step, which may refuse (false); then stops the window's timers and
    // removes its controls. They are deleted later, as most unloads run inside one of the
    // window's own handlers.
    bool Unload();
    bool Loaded() const { return !widget_.isNull(); }
    // The top-level widget, nullptr while the window is unloaded.
    QWidget* Widget() const { return widget_; }

protected:
    // Creates the top-level widget with every control at its design value.
    virtual QWidget* BuildControls() = 0;
    // Drops the pointers to the controls, which are about to go.
    virtual void ForgetControls() = 0;
    virtual void FormLoad() {}
    // The unload step; false keeps the window as it is.
    virtual bool FormUnload() { return true; }

    // A one-shot timer of the program's scheduler that belongs to `window`, idle until started
    // with its interval.
    Timer* AddTimer(QWidget* window, std::function<void()> handler);

private:
    QPointer<QWidget> widget_;
    // The timers of the loaded controls, owned by them.
    std::vector<Timer*> timers_;
};

// A window whose controls are the pointers of `ControlSet`, set by BuildControls and dropped
// with the controls.
template <class ControlSet> class FormWith : public FormWindow {
public:
    using Controls = ControlSet;
    // The controls, nullptr while the window is unloaded.
    const Controls* Ui() const { return ui_.get(); }

protected:
    void ForgetControls() override { ui_.reset(); }

    std::unique_ptr<Controls> ui_;
};

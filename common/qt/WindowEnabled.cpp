/*
 * Disables windows by listing them in one InputBlock, an application-wide event filter created on
 * first use and owned by qApp. Each input event for a widget whose top-level window is listed is
 * ignored and swallowed. A dialog is its own top-level window, so its input passes.
 */
#include "common/qt/WindowEnabled.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace {

bool IsInput(const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::DragEnter:
    case QEvent::Drop:
        return true;
    case QEvent::Close:
        // Only a close from the window system counts as input; a close the program asks for itself
        // still goes through.
        return event->spontaneous();
    default:
        return false;
    }
}

// Swallows the input of the disabled windows, for the whole application.
class InputBlock : public QObject {
public:
    // QPointers become null when a window is destroyed instead of dangling; SetWindowEnabled
    // purges the null ones.
    std::vector<QPointer<QWidget>> windows;

    bool Blocks(const QWidget* window) const {
        return std::any_of(windows.begin(), windows.end(),
                           [window](const QPointer<QWidget>& w) { return w == window; });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!IsInput(event) || !watched->isWidgetType()) return false;
        // Comparing window() blocks every child control of a listed window.
        if (!Blocks(static_cast<QWidget*>(watched)->window())) return false;
        event->ignore();
        return true;
    }
};

InputBlock& Block() {
    // The static is initialised on the first call only, so the filter is installed once; qApp must
    // exist by then.
    static InputBlock* block = [] {
        auto* created = new InputBlock;
        created->setParent(qApp);
        qApp->installEventFilter(created);
        return created;
    }();
    return *block;
}

} // namespace

void SetWindowEnabled(QWidget* window, bool enabled) {
    auto& windows = Block().windows;
    // Removing the window before adding it keeps it listed at most once, so one call re-enables it
    // however often it was disabled.
    std::erase_if(windows,
                  [window](const QPointer<QWidget>& w) { return w.isNull() || w == window; });
    if (!enabled) windows.emplace_back(window);
}

bool WindowEnabled(const QWidget* window) {
    return !Block().Blocks(window);
}

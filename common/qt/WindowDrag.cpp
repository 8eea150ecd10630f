/*
 * Lets a widget drag its top-level window through an event filter parented to the widget. On a
 * press it first asks the window system to move the window. Otherwise it records the cursor's
 * offset from the window and moves the window on each mouse move until release.
 */
#include "common/qt/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

class DragHandle : public QObject {
public:
    explicit DragHandle(QWidget* handle) : QObject(handle), handle_(handle) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        QWidget* window = handle_->window();
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            QWindow* native = window->windowHandle();
            // When the system move starts, the drag is the window system's; dragging_ stays false,
            // so later moves and the release pass through.
            if (native && native->startSystemMove()) return true;
            // The offset keeps the grabbed point under the cursor: a press at (500,300) on a
            // window at (400,250) keeps (100,50).
            offset_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - window->pos();
            dragging_ = true;
            return true;
        }
        case QEvent::MouseMove:
            // Moves that are not part of a drag stay with the handle.
            if (!dragging_) return false;
            window->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - offset_);
            return true;
        case QEvent::MouseButtonRelease:
            if (!dragging_) return false;
            dragging_ = false;
            return true;
        default:
            return false;
        }
    }

private:
    QWidget* handle_;
    QPoint offset_;
    bool dragging_ = false;
};

} // namespace

void MakeWindowDragHandle(QWidget* handle) {
    handle->installEventFilter(new DragHandle(handle));
}

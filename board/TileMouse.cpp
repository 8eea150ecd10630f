/*
 * Turns left-button press, move and release on a tile widget into grab, move and drop callbacks
 * through an event filter on the tile. The filter is parented to the tile, so it is deleted with
 * it. The held flag links the three events: moves and releases do nothing unless a press grabbed
 * the tile first.
 */
#include "board/TileMouse.h"

#include <QMouseEvent>
#include <QWidget>

TileMouse::TileMouse(QWidget* tile, std::function<void()> grabbed,
                     std::function<void(QPoint)> moved, std::function<void()> dropped)
    : QObject(tile), tile_(tile), grabbed_(std::move(grabbed)), moved_(std::move(moved)),
      dropped_(std::move(dropped)) {
    tile->installEventFilter(this);
}

bool TileMouse::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A press while held means a box took the last release: this press grabs anew.
        if (mouse->button() != Qt::LeftButton) return false;
        held_ = true;
        // The offset is the press point inside the tile. For example, a tile taken at (10, 12),
        // with the mouse at (110, 62) in its parent, is asked to stand at (100, 50).
        offset_ = mouse->position().toPoint();
        grabbed_();
        // Returning true consumes the event, so the tile widget itself never sees it.
        return true;
    }
    case QEvent::MouseMove: {
        if (!held_) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        moved_(tile_->mapToParent(mouse->position().toPoint()) - offset_);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !held_) return false;
        held_ = false;
        dropped_();
        return true;
    }
    default:
        // Every other event passes on to the tile unchanged.
        return false;
    }
}

/*
 * Keeps at most one wait pointer on Qt's override stack by remembering whether one was pushed.
 */
#include "common/qt/MousePointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
bool busyShown = false;
}

void ShowBusyPointer(bool busy) {
    // Repeating the same state does nothing, so each push is followed by exactly one pop.
    if (busy == busyShown) return;
    busyShown = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

bool BusyPointerShown() {
    return busyShown;
}

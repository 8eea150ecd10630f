/*
 * Checks that a widget made into a drag handle moves its frameless window with the mouse while any
 * button is held, and stops once the button is released.
 */
#include "common/qt/WindowDrag.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void Send(QWidget* target, QEvent::Type type, QPoint global, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    // The local position is computed from the global one against the target's current place, as it
    // would be for a real event after the window moves.
    QMouseEvent event(type, target->mapFromGlobal(QPointF(global)), QPointF(global), button,
                      buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

TEST(WindowDrag, TheWindowFollowsItsHandleWhileAnyButtonIsDown) {
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(100, 100, 300, 200);
    auto* logo = new QLabel(&window);
    logo->setGeometry(10, 10, 60, 60);
    MakeWindowDragHandle(logo);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The offscreen platform cannot move windows itself: the window follows the mouse.
    const QPoint start = logo->mapToGlobal(QPoint(5, 5));
    Send(logo, QEvent::MouseButtonPress, start, Qt::RightButton, Qt::RightButton);
    Send(logo, QEvent::MouseMove, start + QPoint(40, 25), Qt::NoButton, Qt::RightButton);
    // A press with the right button, then a move of 40 right and 25 down, moves the window from
    // (100, 100) to (140, 125).
    EXPECT_EQ(window.pos(), QPoint(140, 125));
    Send(logo, QEvent::MouseButtonRelease, start + QPoint(40, 25), Qt::RightButton, Qt::NoButton);
    // With no button down, a further move must leave the window where the release left it.
    Send(logo, QEvent::MouseMove, start + QPoint(90, 90), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(window.pos(), QPoint(140, 125));
}

} // namespace

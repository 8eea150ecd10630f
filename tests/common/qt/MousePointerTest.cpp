/*
 * Checks that ShowBusyPointer does not stack: two true calls set one wait cursor that a single
 * false call removes, and a further false changes nothing.
 */
#include "common/qt/MousePointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

TEST(MousePointer, UnpairedSwitchesLeaveAtMostOneHourglass) {
    ShowBusyPointer(true);
    ShowBusyPointer(true);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_TRUE(BusyPointerShown());
    ShowBusyPointer(false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ShowBusyPointer(false);
    EXPECT_FALSE(BusyPointerShown());
}

} // namespace

/*
 * Checks that ScreenPixels gives the primary screen's full size unless SetScreenPixels forces one,
 * and that an empty size removes the forcing.
 */
#include "common/qt/ScreenSize.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

TEST(ScreenSize, IsTheWholePrimaryScreenUnlessForced) {
    const QSize measured = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(ScreenPixels(), measured);
    SetScreenPixels(QSize(1023, 768));
    EXPECT_EQ(ScreenPixels(), QSize(1023, 768));
    SetScreenPixels({});
    EXPECT_EQ(ScreenPixels(), measured);
}

} // namespace

/*
 * Checks conversion from twips to pixels at fifteen twips a pixel, rounded to the nearest, the
 * reverse conversion, and setting a widget's geometry in twips.
 */
#include "common/qt/Twips.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(Twips, FifteenMakeAPixelRoundedToTheNearest) {
    // 7/15 rounds to 0 and 8/15 rounds to 1; -3890/15 is about -259.3.
    const std::pair<int, int> cases[] = {{0, 0},   {15, 1},   {45, 3},       {90, 6},
                                         {120, 8}, {400, 27}, {500, 33},     {70, 5},
                                         {7, 0},   {8, 1},    {-3960, -264}, {-3890, -259}};
    for (const auto& [twips, pixels] : cases)
        EXPECT_EQ(TwipsToPixels(twips), pixels) << twips;
    EXPECT_EQ(PixelsToTwips(483), 7245);

    QWidget widget;
    SetGeometryTwips(&widget, -3960, 3840, 3960, 180);
    EXPECT_EQ(widget.geometry(), QRect(-264, 256, 264, 12));
}

} // namespace

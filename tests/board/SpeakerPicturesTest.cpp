#include "board/SpeakerPictures.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(SpeakerPictures, TwoSmallPicturesThatShareTheSpeakerAndDifferInTheSign) {
    const QImage on = ImgHP1().toImage();
    const QImage off = ImgHP2().toImage();
    ASSERT_EQ(on.size(), QSize(28, 28));
    ASSERT_EQ(off.size(), QSize(28, 28));
    EXPECT_EQ(qAlpha(on.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(off.pixel(27, 27)), 0);
    EXPECT_EQ(qAlpha(on.pixel(10, 14)), 255);
    EXPECT_EQ(on.copy(0, 0, 15, 28), off.copy(0, 0, 15, 28));
    EXPECT_NE(on, off);
}

} // namespace

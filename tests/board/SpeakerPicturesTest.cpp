/*
 * Checks the board window's small pictures and icons. The two speaker pictures share their left
 * part and differ in the sign. Each picture drawn for a ratio of 2 or 3 has that many times the
 * pixels, carries the ratio, and stays close in alpha to its ratio-1 drawing once shrunk back.
 * Icons give pixmaps at the size and ratio asked, and the speaker icon at 28 pixels and ratio 2 is
 * exactly the speaker picture drawn for that ratio.
 */
#include "board/SpeakerPictures.h"

#include "board/LinkBadges.h"
#include "board/TrophyPicture.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(SpeakerPictures, TwoSmallPicturesThatShareTheSpeakerAndDifferInTheSign) {
    // At ratio 1 both are 28 by 28, with transparent corners and an opaque pixel at 10,14. Their
    // left 15 columns are identical, so only the sign on the right differs.
    const QImage on = ImgHP1(1).toImage();
    const QImage off = ImgHP2(1).toImage();
    ASSERT_EQ(on.size(), QSize(28, 28));
    ASSERT_EQ(off.size(), QSize(28, 28));
    EXPECT_EQ(qAlpha(on.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(off.pixel(27, 27)), 0);
    EXPECT_EQ(qAlpha(on.pixel(10, 14)), 255);
    EXPECT_EQ(on.copy(0, 0, 15, 28), off.copy(0, 0, 15, 28));
    EXPECT_NE(on, off);
}

// The board window's small pictures, drawn for screens of 200 % and 300 %: as many times the
// pixels, carrying the ratio, and the same picture as at 100 % once brought back to its size.
TEST(SpeakerPictures, TheBoardWindowsPicturesAreDrawnInTheScreensPixels) {
    struct Picture {
        const char* name;
        QSize size;
        std::function<QPixmap(qreal)> draw;
    };
    const Picture pictures[] = {
        {"sounds on", {28, 28}, [](qreal r) { return ImgHP1(r); }},
        {"sounds off", {28, 28}, [](qreal r) { return ImgHP2(r); }},
        {"trophy", {28, 28}, [](qreal r) { return TrophyPicture(r); }},
        {"help", {26, 26}, [](qreal r) { return HelpPicture(26, r); }},
        {"globe", {26, 26}, [](qreal r) { return GlobePicture(26, r); }},
        {"badge", {40, 40}, [](qreal r) { return LinkBadge(2, 40, r); }},
    };
    // Each drawing at ratio 2 and 3 is checked against the same drawing at ratio 1.
    for (const Picture& picture : pictures)
        for (const int times : {2, 3}) {
            const QPixmap drawn = picture.draw(times);
            EXPECT_EQ(drawn.size(), picture.size * times) << picture.name;
            EXPECT_EQ(drawn.devicePixelRatio(), times) << picture.name;
            const QImage back = drawn.toImage().scaled(picture.size, Qt::IgnoreAspectRatio,
                                                       Qt::SmoothTransformation);
            const QImage design = picture.draw(1).toImage();
            // Counts pixels whose alpha is more than 96 away from the design. A soft edge shrunk
            // back may shift a little without counting.
            int far = 0;
            for (int y = 0; y < design.height(); ++y)
                for (int x = 0; x < design.width(); ++x)
                    far += std::abs(qAlpha(back.pixel(x, y)) - qAlpha(design.pixel(x, y))) > 96;
            // Fewer than a fortieth of the pixels may stray: under 19 of 784 for a 28-pixel
            // picture, 16 for 26, 40 for 40.
            EXPECT_LT(far, design.width() * design.height() / 40) << picture.name << " " << times;
        }
}

// The buttons' icons are drawn for the screen: at 200 % the sounds button shows 52 pixels.
TEST(SpeakerPictures, TheButtonsIconsAreDrawnForTheScreen) {
    for (const QIcon& icon : {SpeakerIcon(true), SpeakerIcon(false), TrophyIcon()})
        for (const int times : {1, 2, 3}) {
            const QPixmap shown = icon.pixmap(QSize(26, 26), times);
            EXPECT_EQ(shown.size(), QSize(26, 26) * times);
            EXPECT_EQ(shown.devicePixelRatio(), times);
        }
    // The icon at ratio 2 must give exactly the picture drawn for ratio 2, not a rescaled copy.
    EXPECT_EQ(SpeakerIcon(true).pixmap(QSize(28, 28), 2).toImage(), ImgHP1(2).toImage());
    EXPECT_EQ(SpeakerIcon(false).pixmap(QSize(28, 28), 2).toImage(), ImgHP2(2).toImage());
}

} // namespace

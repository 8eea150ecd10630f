#include "startup/StartupPictures.h"

#include "support/Seams.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The small pictures drawn for screens of 200 % and 300 %: as many times the pixels, carrying
// the ratio.
TEST(StartupPictures, TheSmallPicturesAreDrawnInTheScreensPixels) {
    const std::pair<QSize, std::function<QPixmap(qreal)>> pictures[] = {
        {{34, 24}, [](qreal r) { return FriendPicture(r); }},
        {{16, 16}, [](qreal r) { return PlayPicture(true, r); }},
        {{16, 16}, [](qreal r) { return PlayPicture(false, r); }},
    };
    for (const auto& [size, draw] : pictures)
        for (const int times : {1, 2, 3}) {
            const QPixmap drawn = draw(times);
            EXPECT_EQ(drawn.size(), size * times);
            EXPECT_EQ(drawn.devicePixelRatio(), times);
        }
}

// Each shipped picture holds at least three pixels for each logical pixel of the largest place a
// window shows it in, so that a screen at 300 % shows it without enlarging it.
TEST(StartupPictures, TheShippedPicturesAreLargeEnoughForAScreenAt300Percent) {
    const std::pair<const char*, QSize> shown[] = {
        // The loading window; the about box stretches it to its width.
        {"resources/BITMAP101.png", {480, 300}},
        // The score sheet.
        {"resources/BITMAP102.png", {560, 300}},
        // The loading window, the about box, the screen warning; smaller in the new-game box.
        {"resources/LOGO1.png", {200, 60}},
    };
    for (const auto& [file, place] : shown) {
        QImage picture;
        const std::string bytes = ReadSourceFile(file);
        ASSERT_TRUE(picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                         static_cast<int>(bytes.size())))
            << file;
        EXPECT_GE(picture.width(), 3 * place.width()) << file;
        EXPECT_GE(picture.height(), 3 * place.height()) << file;
    }
}

} // namespace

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

QImage ShippedPicture(const std::string& file) {
    QImage picture;
    const std::string bytes = ReadSourceFile("resources/" + file);
    EXPECT_TRUE(picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                     static_cast<int>(bytes.size())))
        << file;
    return picture;
}

// Each shipped picture has its design size, that of the largest place a window shows it in, so
// that a screen at 100 % decodes no more pixels than it shows; its large copy holds three pixels
// for each of those, so that a screen at 300 % shows it without enlarging it.
TEST(StartupPictures, TheShippedPicturesFitAScreenAt100PercentAndTheirCopiesOneAt300) {
    const struct {
        const char* name;
        QSize design;
        QSize shown;
    } pictures[] = {
        // The loading window; the about box stretches it to its width.
        {"BITMAP101", {480, 300}, {480, 300}},
        // The score sheet shows its top.
        {"BITMAP102", {560, 320}, {560, 300}},
        // The loading window, the about box, the screen warning; smaller in the new-game box.
        {"LOGO1", {200, 60}, {200, 60}},
    };
    for (const auto& p : pictures) {
        const QImage design = ShippedPicture(p.name + std::string(".png"));
        EXPECT_EQ(design.size(), p.design) << p.name;
        EXPECT_TRUE(QRect(QPoint(), p.design).contains(QRect(QPoint(), p.shown))) << p.name;
        EXPECT_EQ(ShippedPicture(p.name + std::string("@3x.png")).size(), p.design * 3) << p.name;
    }
}

} // namespace

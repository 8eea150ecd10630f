/*
 * Checks helpers that draw a picture at the screen's pixel ratio instead of scaling one drawn at a
 * single ratio. CountedPicture gives out a maker that records each ratio it is called with, so a
 * test can tell how many drawings happened and for which ratio. The first test draws directly, the
 * second goes through an icon asked for several ratios, and the third goes through a label whose
 * maker is then replaced by a second one.
 */
#include "common/qt/SharpPicture.h"

#include <QLabel>
#include <QPainter>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A picture of `size` logical pixels, its top-left quarter filled, that counts its drawings.
struct CountedPicture {
    QSize size;
    // Every ratio the maker was called with, in call order; its size is the number of drawings
    // made.
    std::vector<qreal> ratios;

    PictureMaker Maker() {
        // Both lambdas capture this, so the CountedPicture must outlive every icon or label
        // holding its maker.
        return [this](qreal ratio) {
            ratios.push_back(ratio);
            return DrawnPicture(size, ratio, [this](QPainter& painter) {
                // size / 2 is 14x14 for a 28x28 picture, so the red quarter shows whether drawing
                // happened in logical pixels.
                painter.fillRect(QRect(QPoint(), size / 2), Qt::red);
            });
        };
    }
};

TEST(SharpPicture, APictureIsDrawnInTheScreensPixelsAndCarriesItsRatio) {
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        const QPixmap picture = DrawnPicture({28, 20}, ratio, [](QPainter& painter) {
            painter.fillRect(QRect(0, 0, 14, 10), Qt::red);
        });
        // toSize rounds: at 1.25, 28x20 gives 35x25 device pixels, and at 1.5 it gives 42x30.
        const QSize pixels = (QSizeF(28, 20) * ratio).toSize();
        EXPECT_EQ(picture.size(), pixels) << ratio;
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
        const QImage image = picture.toImage();
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red)) << ratio;
        EXPECT_EQ(image.pixelColor(pixels.width() / 2 - 1, pixels.height() / 2 - 1),
                  QColor(Qt::red))
            << ratio;
        // Just past the quarter's corner the pixel is transparent, so the fill covered a quarter
        // of the device pixels and not a patch of logical size.
        EXPECT_EQ(qAlpha(image.pixel(pixels.width() / 2 + 1, pixels.height() / 2 + 1)), 0);
    }
}

TEST(SharpPicture, AnIconIsDrawnForEachRatioOnceAndFittedToTheSizeAsked) {
    CountedPicture counted{{28, 28}, {}};
    const QIcon icon = SharpIcon(counted.Maker());
    for (const qreal ratio : {1.0, 2.0, 3.0}) {
        const QPixmap shown = icon.pixmap(QSize(26, 26), ratio);
        EXPECT_EQ(shown.size(), QSize(26, 26) * ratio) << ratio;
        EXPECT_EQ(shown.devicePixelRatio(), ratio);
        EXPECT_EQ(counted.ratios.back(), ratio);
    }
    const std::size_t drawings = counted.ratios.size();
    for (const qreal ratio : {1.0, 2.0, 3.0})
        icon.pixmap(QSize(26, 26), ratio);
    EXPECT_EQ(counted.ratios.size(), drawings) << "kept, not drawn at each paint";
    // At the same ratio, the disabled pixmap must differ from the normal one.
    EXPECT_NE(icon.pixmap(QSize(26, 26), 2, QIcon::Disabled).toImage(),
              icon.pixmap(QSize(26, 26), 2).toImage())
        << "the style's disabled look";
}

TEST(SharpPicture, ALabelShowsThePictureDrawnForItsScreenOnceUntilAnotherReplacesIt) {
    QLabel label;
    label.resize(40, 40);
    CountedPicture first{{20, 20}, {}};
    ShowSharp(&label, first.Maker());
    // ASSERT rather than EXPECT: the checks below read the label's ratio and rely on exactly one
    // drawing made by ShowSharp.
    ASSERT_EQ(first.ratios, std::vector<qreal>{label.devicePixelRatioF()});
    EXPECT_EQ(label.pixmap().size(), QSize(20, 20) * label.devicePixelRatioF());
    EXPECT_EQ(label.pixmap().devicePixelRatio(), label.devicePixelRatioF());
    label.grab();
    label.grab();
    EXPECT_EQ(first.ratios.size(), 1u) << "kept, not drawn at each paint";

    CountedPicture second{{10, 10}, {}};
    ShowSharp(&label, second.Maker());
    label.grab();
    EXPECT_EQ(second.ratios.size(), 1u);
    EXPECT_EQ(first.ratios.size(), 1u);
    EXPECT_EQ(label.pixmap().size(), QSize(10, 10) * label.devicePixelRatioF());
    // After the maker is replaced, the label has a single child object, not one per ShowSharp
    // call.
    EXPECT_EQ(label.findChildren<QObject*>().size(), 1) << "one watcher";
}

} // namespace

/*
 * Checks that ResourcePicture decodes a picture stored among the program's resources by type and
 * number, and gives a null pixmap for a missing or undecodable one. It also checks the ratio rule:
 * above 1 it picks the large copy stored under the type plus @3x, and it falls back to the picture
 * itself when no such copy exists.
 */
#include "common/qt/ResourcePicture.h"

#include "support/Seams.h"

#include <QBuffer>
#include <QImage>

namespace {

class ResourcePictureTest : public SeamsTest {};

TEST_F(ResourcePictureTest, ReadsAPictureAndGivesNothingForAMissingOrBrokenOne) {
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    resources.Add("BITMAP", 101, png.toStdString());
    resources.Add("BITMAP", 102, "pas une image");

    const QPixmap picture = ResourcePicture("BITMAP", 101, 1);
    EXPECT_EQ(picture.size(), QSize(6, 4));
    EXPECT_EQ(picture.toImage().pixelColor(2, 2), QColor(Qt::red));
    EXPECT_TRUE(ResourcePicture("BITMAP", 102, 1).isNull());
    EXPECT_TRUE(ResourcePicture("BITMAP", 103, 1).isNull());
}

// A screen of pixel ratio above 1 gets the picture's large copy where there is one; a screen at
// 100 % never decodes it.
TEST_F(ResourcePictureTest, AScreenOfALargerRatioGetsTheLargeCopy) {
    // Encodes a solid blue image of the given size as PNG bytes, the form in which the resources
    // are added.
    const auto png = [](QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes.toStdString();
    };
    resources.Add("LOGO", 1, png({20, 6}));
    resources.Add("LOGO@3x", 1, png({60, 18}));
    resources.Add("BITMAP", 101, png({48, 30}));
    // At ratio 1 or below the small picture stays, so 0.75 gives 20 by 6, while 1.25 already gives
    // the 60 by 18 copy.
    const struct {
        const char* type;
        int number;
        qreal ratio;
        QSize size;
    } cases[] = {
        {"LOGO", 1, 1, {20, 6}},  {"LOGO", 1, 0.75, {20, 6}},   {"LOGO", 1, 1.25, {60, 18}},
        {"LOGO", 1, 3, {60, 18}}, {"BITMAP", 101, 2, {48, 30}}, // no large copy: the picture itself
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResourcePicture(c.type, c.number, c.ratio).size(), c.size)
            << c.type << " at " << c.ratio;
}

} // namespace

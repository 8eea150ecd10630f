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

    const QPixmap picture = ResourcePicture("BITMAP", 101);
    EXPECT_EQ(picture.size(), QSize(6, 4));
    EXPECT_EQ(picture.toImage().pixelColor(2, 2), QColor(Qt::red));
    EXPECT_TRUE(ResourcePicture("BITMAP", 102).isNull());
    EXPECT_TRUE(ResourcePicture("BITMAP", 103).isNull());
}

} // namespace

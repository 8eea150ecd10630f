/*
 * Decodes a resource's bytes into a pixmap and prefers a copy three times as large on dense
 * screens.
 */
#include "common/qt/ResourcePicture.h"

#include "common/Resources.h"

#include <string>

namespace {

QPixmap Decoded(std::string_view type, int number) {
    QPixmap picture;
    // An absent resource or bytes Qt cannot read leave the pixmap null.
    if (const auto bytes = LoadResource(type, number))
        picture.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                             static_cast<uint>(bytes->size()));
    return picture;
}

} // namespace

QPixmap ResourcePicture(std::string_view type, int number, qreal ratio) {
    // At ratio 1 or below the larger copy is never tried. At 1.5, "BMP" 7 first tries "BMP@3x" 7
    // and falls back when that copy is null.
    if (ratio > 1)
        if (QPixmap large = Decoded(std::string(type) + "@3x", number); !large.isNull())
            return large;
    return Decoded(type, number);
}

#include "common/qt/ResourcePicture.h"

#include "common/Resources.h"

QPixmap ResourcePicture(std::string_view type, int number) {
    QPixmap picture;
    if (const auto bytes = LoadResource(type, number))
        picture.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                             static_cast<uint>(bytes->size()));
    return picture;
}

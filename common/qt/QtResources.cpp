/*
 * Finds a resource at a Qt resource path built from its type and number; for example, "SONS" 101
 * is ":/SONS/101".
 */
#include "common/qt/QtResources.h"

#include <QResource>

std::optional<std::string_view> QtResources::Find(std::string_view type, int number) {
    const QString path =
        QStringLiteral(":/%1/%2")
            .arg(QString::fromUtf8(type.data(), static_cast<qsizetype>(type.size())))
            .arg(number);
    const QResource resource(path);
    // Compressed entries would need unpacking before use, so they count as absent instead of
    // returning packed bytes.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(resource.data()),
                            static_cast<std::size_t>(resource.size()));
}

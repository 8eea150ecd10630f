#include "common/qt/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

class DesktopOpener : public UrlOpener {
public:
    bool Open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

DesktopOpener desktop;
UrlOpener* current = &desktop;

bool Openable(const QUrl& url) {
    if (!url.isValid()) return false;
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("mailto")) return true;
    return (scheme == QLatin1String("https") || scheme == QLatin1String("http")) &&
           !url.host().isEmpty();
}

} // namespace

void SetUrlOpener(UrlOpener* opener) {
    current = opener ? opener : &desktop;
}

bool OpenUrl(const QUrl& url) {
    return Openable(url) && current->Open(url);
}

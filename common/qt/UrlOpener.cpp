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

} // namespace

bool IsWebAddress(const QUrl& url) {
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http")) &&
           !url.host().isEmpty();
}

void SetUrlOpener(UrlOpener* opener) {
    current = opener ? opener : &desktop;
}

bool OpenUrl(const QUrl& url) {
    const bool mail = url.isValid() && url.scheme() == QLatin1String("mailto");
    return (mail || IsWebAddress(url)) && current->Open(url);
}

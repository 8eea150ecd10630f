/*
 * Accepts an address only if it is a valid http or https address with a host, or a mailto address.
 * It then hands the address to the opener in use, which is the desktop's unless another is set.
 * Every failure to open reaches TellUnopened.
 */
#include "common/qt/UrlOpener.h"

#include "common/qt/DesktopOpener.h"
#include "common/qt/UnopenedNotice.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

namespace {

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

bool OpenUrl(const QUrl& url, QWidget* asking) {
    const bool mail = url.isValid() && url.scheme() == QLatin1String("mailto");
    // Any other scheme is refused with no notice.
    if (!mail && !IsWebAddress(url)) return false;
    // The window may be gone by the time the opener finds out.
    const auto unopened = [url, window = QPointer<QWidget>(asking ? asking->window() : nullptr)] {
        TellUnopened(url, window);
    };
    if (current->Open(url, unopened)) return true;
    // An opener that fails at once is reported through the same lambda as a later failure.
    unopened();
    return false;
}

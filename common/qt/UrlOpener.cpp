#include "common/qt/UrlOpener.h"

#include "common/MessageBox.h"
#include "common/ProgramState.h"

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
    if (!mail && !IsWebAddress(url)) return false;
    if (current->Open(url)) return true;
    // A mail address is shown without its subject and text.
    const QString shown = (mail ? url.adjusted(QUrl::RemoveQuery) : url).toDisplayString();
    const ProgramState& s = State();
    MsgBox("Impossible d'ouvrir l'adresse :" + s.SautLigne + shown.toStdString() + s.SautLigne +
               "Aucun programme de cet ordinateur ne sait l'ouvrir.",
           64, s.TitreJeu);
    return false;
}

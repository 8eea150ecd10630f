#include "common/qt/UrlOpener.h"

#include "common/ProgramState.h"
#include "common/qt/DesktopOpener.h"

#include <QMessageBox>
#include <QPointer>
#include <QUrl>

namespace {

DesktopOpener desktop;
UrlOpener* current = &desktop;
QPointer<QMessageBox> notice;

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
    TellUnopened(url);
    return false;
}

void TellUnopened(const QUrl& url) {
    // A mail address is shown without its subject and text.
    const bool mail = url.scheme() == QLatin1String("mailto");
    const QString shown = (mail ? url.adjusted(QUrl::RemoveQuery) : url).toDisplayString();
    delete notice;
    notice = new QMessageBox(QMessageBox::Information, QString::fromStdString(State().TitreJeu),
                             QStringLiteral("Impossible d'ouvrir l'adresse :\n") + shown +
                                 QStringLiteral("\nAucun programme de cet ordinateur ne sait "
                                                "l'ouvrir. Vous pouvez copier l'adresse."),
                             QMessageBox::Ok);
    notice->setObjectName(QStringLiteral("AdresseNonOuverte"));
    notice->setTextFormat(Qt::PlainText);
    notice->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->setModal(false);
    notice->show();
}

QWidget* UnopenedNotice() {
    return notice;
}

#include "common/qt/UnopenedNotice.h"

#include "common/ProgramState.h"
#include "common/Scheduler.h"

#include <QMessageBox>
#include <QPointer>
#include <QUrl>
#include <memory>
#include <optional>

namespace {

NoticeHost* host = nullptr;
QPointer<QMessageBox> notice;

// A notice not shown yet: its address and the window that asked.
struct Waiting {
    QUrl url;
    QPointer<QWidget> window;
};
std::optional<Waiting> waiting;
std::unique_ptr<Timer> retry;

QWidget* HostWindow() {
    return host ? host->HostWindow() : nullptr;
}

// Whether `window` is the host's window or one of the boxes it owns.
bool Hosted(const QWidget* window) {
    const QWidget* hostWindow = HostWindow();
    for (; window && hostWindow; window = window->parentWidget())
        if (window == hostWindow) return true;
    return false;
}

void ShowWaiting() {
    if (!waiting) return;
    QWidget* owner = waiting->window ? waiting->window.data() : HostWindow();
    // Over the host's window it waits for the window's boxes; over one of them (the box that
    // asked) it opens at once, as no other box opens while that one stands.
    if (owner && owner == HostWindow() && host->PutOff(*retry)) return;
    const QUrl url = waiting->url;
    waiting.reset();
    // A mail address is shown without its subject and text.
    const bool mail = url.scheme() == QLatin1String("mailto");
    const QString shown = (mail ? url.adjusted(QUrl::RemoveQuery) : url).toDisplayString();
    notice = new QMessageBox(QMessageBox::Information, QString::fromStdString(State().TitreJeu),
                             QStringLiteral("Impossible d'ouvrir l'adresse :\n") + shown +
                                 QStringLiteral("\nAucun programme de cet ordinateur ne sait "
                                                "l'ouvrir. Vous pouvez copier l'adresse."),
                             QMessageBox::Ok, owner);
    notice->setObjectName(QStringLiteral("AdresseNonOuverte"));
    notice->setTextFormat(Qt::PlainText);
    notice->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    // Shown without a loop of its own: the failure comes at any moment, within any handler.
    notice->setWindowModality(Qt::WindowModal);
    notice->show();
    if (Hosted(owner)) host->Hold(*notice);
}

} // namespace

void SetNoticeHost(NoticeHost* newHost) {
    host = newHost;
}

void TellUnopened(const QUrl& url, QWidget* window) {
    delete notice;
    waiting = Waiting{url, window};
    retry = CurrentScheduler().NewTimer(false, ShowWaiting);
    ShowWaiting();
}

QWidget* UnopenedNotice() {
    return notice;
}

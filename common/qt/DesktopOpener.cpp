#include "common/qt/DesktopOpener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

bool DesktopOpener::Open(const QUrl& url) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return QDesktopServices::openUrl(url);
    LaunchOpener(opener, url);
    return true;
}

QProcess* LaunchOpener(const QString& program, const QUrl& url) {
    // Owned by the application, not by a window: closing the window that asked must not stop
    // the opener, which may be running the browser itself.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(program);
    process->setArguments({QString::fromLatin1(url.toEncoded())});
    process->setStandardInputFile(QProcess::nullDevice());
    // Its messages go where the game's go; unread pipes could fill and stop it.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, url](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) return; // finished() tells the rest
                         TellUnopened(url);
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, url](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || code != 0) TellUnopened(url);
                         process->deleteLater();
                     });
    process->start();
    return process;
}

#include "common/qt/DesktopOpener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

bool DesktopOpener::Open(const QUrl& url, std::function<void()> unopened) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return QDesktopServices::openUrl(url);
    LaunchOpener(opener, url, std::move(unopened));
    return true;
}

QProcess* LaunchOpener(const QString& program, const QUrl& url, std::function<void()> unopened) {
    // Owned by the application, not by a window: closing the window that asked must not stop
    // the opener, which may be running the browser itself.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(program);
    process->setArguments({QString::fromLatin1(url.toEncoded())});
    process->setStandardInputFile(QProcess::nullDevice());
    // Its messages go where the game's go; unread pipes could fill and stop it.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, unopened](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) return; // finished() tells the rest
                         unopened();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, unopened](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || code != 0) unopened();
                         process->deleteLater();
                     });
    process->start();
    return process;
}

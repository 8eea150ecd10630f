/*
 * Builds this copy's lock text and reads one back, checking only its shape before comparing the
 * machine line with the given name.
 */
#include "settings/LockText.h"

#include <QByteArrayList>
#include <QCoreApplication>

QByteArray OwnLockText(const QString& machine) {
    return QByteArray::number(QCoreApplication::applicationPid()) + "\ntavelune\n" +
           machine.toUtf8() + "\n";
}

QString OtherMachineOf(const QByteArray& text, const QString& machine) {
    const QByteArrayList lines = text.split('\n');
    if (lines.size() < 4) return {}; // three lines, each ended
    bool ok = false;
    const qint64 pid = lines[0].toLongLong(&ok);
    // The second line need only be non-empty; its words are not compared.
    if (!ok || pid <= 0 || lines[1].isEmpty() || lines[2].isEmpty()) return {};
    const QString writer = QString::fromUtf8(lines[2]);
    return writer == machine ? QString() : writer;
}

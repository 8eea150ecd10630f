#include "settings/LockText.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QSysInfo>

QByteArray OwnLockText() {
    return QByteArray::number(QCoreApplication::applicationPid()) + "\ntavelune\n" +
           QSysInfo::machineHostName().toUtf8() + "\n";
}

QString OtherMachineOf(const QByteArray& text) {
    const QByteArrayList lines = text.split('\n');
    if (lines.size() < 4) return {}; // three lines, each ended
    bool ok = false;
    const qint64 pid = lines[0].toLongLong(&ok);
    if (!ok || pid <= 0 || lines[1].isEmpty() || lines[2].isEmpty()) return {};
    const QString machine = QString::fromUtf8(lines[2]);
    return machine == QSysInfo::machineHostName() ? QString() : machine;
}

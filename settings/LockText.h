#pragma once

#include <QByteArray>
#include <QString>

// The text of the single-copy lock, one item a line: the process number, the program's name and
// the machine's (the lock files of earlier versions add more lines after them). It only says who
// wrote the lock: whether a copy still holds it is the system's lock on the file. The machine's
// name is given by the caller (QSysInfo::machineHostName()), so that what one machine writes can
// be read as another would read it.

// What this copy writes into its lock, on the machine named `machine`.
QByteArray OwnLockText(const QString& machine);

// The machine that the lock's `text` names when it is another one than `machine`, where it is
// read; empty for that machine, and for a text that no copy writes (empty, garbled, cut short).
QString OtherMachineOf(const QByteArray& text, const QString& machine);

#pragma once

#include <QByteArray>
#include <QString>

// The text of the single-copy lock, one item a line: the process number, the program's name and
// the machine's (the lock files of earlier versions add more lines after them). It only says who
// wrote the lock: whether a copy still holds it is the system's lock on the file.

// What this copy writes into its lock.
QByteArray OwnLockText();

// The machine that the lock's `text` names when it is another one; empty for this machine, and
// for a text that no copy writes (empty, garbled, cut short).
QString OtherMachineOf(const QByteArray& text);

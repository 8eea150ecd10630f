#pragma once

#include <QString>

// What stands at the name of the single-copy lock, as far as can be told without waiting on it.
// A live copy keeps a system lock on its file while it runs, so a file that no process holds is a
// dead copy's, whatever it says.
struct LockHolder {
    enum class Kind {
        None,         // nothing: the lock is free
        LiveCopy,     // a copy of the game running on this machine
        OtherMachine, // a lock written on another machine, which may still run the game
        Stale,        // a dead copy's lock, or what no copy writes (an empty or garbled file, a
                      // link, a pipe): to be taken over
        Folder,       // a folder: no lock can be made there
    };
    Kind kind = Kind::None;
    QString machine; // the other machine's name
};

LockHolder FindLockHolder(const QString& lockFile);

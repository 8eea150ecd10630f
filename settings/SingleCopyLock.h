#pragma once

#include <QString>
#include <functional>

// The single-copy lock: a file at a fixed name, held through the system's lock (flock) on a
// descriptor that the copy keeps open while it runs, so that the system gives it back when the
// copy dies however it dies. A lock file is removed only by the copy that holds it, and a dead
// copy's lock is taken over where it stands: between copies started together there is no moment
// when one could remove what another has just taken, whatever the delays between their steps.

enum class LockTaken {
    Yes,        // this copy holds it
    ByAnother,  // a live copy holds it, or the disk fails in a way that may hide one
    Declined,   // another machine's lock, which the player chose to leave
    Impossible, // no lock can work there: a folder at its name, a folder where nothing can be
                // made, a disk without file locks, another user's lock that this copy may neither
                // read nor remove
};

// Takes the lock at `name`. A lock written on another machine is put to `openAnyway` (with that
// machine's name) once this copy holds it, or once the disk shows that it has no file locks:
// false gives it back as it stands.
LockTaken TakeLock(const QString& name, const std::function<bool(const QString&)>& openAnyway);
// Gives back the lock held: its file is removed while still held, if its name still leads to it.
void ReleaseLock();

// Every system call on the lock first goes through a hook (none by default), by which tests slow
// steps down as a loaded machine does, or make a step fail as some disks do: the hook returns the
// error the step fails with, or 0 to go on.
enum class LockStep { Open, Read, Lock, Check, Write, Guard, Remove, Close };
void SetLockStepHook(std::function<int(LockStep)> hook);

#include "settings/SingleCopyLock.h"

#include "settings/LockText.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::function<int(LockStep)>& StepHook() {
    static std::function<int(LockStep)> hook;
    return hook;
}

// The hook's word on a step: 0, or the error it fails with.
int Before(LockStep step) {
    return StepHook() ? StepHook()(step) : 0;
}

// Makes a system call as the step `step`, again when a signal interrupts it.
template <class Call> auto Step(LockStep step, Call call) -> decltype(call()) {
    decltype(call()) result;
    do {
        if (const int error = Before(step)) {
            errno = error;
            return -1;
        }
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

void Close(int fd) {
    Before(LockStep::Close);
    ::close(fd); // never again: the descriptor is gone even when interrupted
}

struct Held {
    int fd = -1;
    QByteArray name;
};

Held& HeldLock() {
    static Held held;
    return held;
}

// Whether `name` still leads to the very file open as `fd`: the copy that held it may have
// removed it, and another made a new one there, since this copy opened it. (A file kept open
// keeps its number on the disk, which no new file gets meanwhile.)
bool LeadsTo(const QByteArray& name, int fd) {
    struct stat opened {};
    struct stat named {};
    return Step(LockStep::Check, [&] { return ::fstat(fd, &opened); }) == 0 &&
           Step(LockStep::Check, [&] { return ::lstat(name.constData(), &named); }) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// The start of the lock's text: more than any copy writes.
QByteArray ReadText(int fd) {
    QByteArray text(4096, '\0');
    qsizetype size = 0;
    while (size < text.size()) {
        const ssize_t read = Step(LockStep::Read, [&] {
            return ::read(fd, text.data() + size, static_cast<size_t>(text.size() - size));
        });
        if (read <= 0) break;
        size += read;
    }
    text.truncate(size);
    return text;
}

// What the lock says is only for others to read: a write that fails (a full disk) leaves it held.
void WriteText(int fd) {
    const QByteArray text = OwnLockText();
    if (Step(LockStep::Write, [&] { return ::ftruncate(fd, 0); }) == 0)
        Step(LockStep::Write,
             [&] { return ::pwrite(fd, text.constData(), static_cast<size_t>(text.size()), 0); });
}

// Removes what stands at `name` when it is what no copy makes (a link, a pipe, a socket); empty:
// to be tried again. A lock file may be made at the name between a look and a removal, so the
// removals are made one at a time under a lock on the folder, each after a look of its own under
// it: none removes what another has replaced by a lock meanwhile, as only removals can make room
// for one. Some network disks lock no folder (they lock only what is open for writing): there
// the removal goes on unguarded, and only copies started at the same instant over such a thing
// could then both run.
std::optional<LockTaken> RemoveWhatNoCopyMakes(const QByteArray& name) {
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(name)).absolutePath());
    const int guard = Step(LockStep::Guard, [&] {
        return ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    });
    if (guard >= 0) Step(LockStep::Guard, [&] { return ::flock(guard, LOCK_EX); });
    std::optional<LockTaken> taken;
    struct stat status {};
    if (Step(LockStep::Check, [&] { return ::lstat(name.constData(), &status); }) != 0) {
        if (errno != ENOENT) taken = LockTaken::Impossible;
    } else if (S_ISDIR(status.st_mode)) {
        taken = LockTaken::Impossible;
    } else if (!S_ISREG(status.st_mode) &&
               Step(LockStep::Remove, [&] { return ::unlink(name.constData()); }) != 0 &&
               errno != ENOENT) {
        taken = LockTaken::Impossible; // a lock that cannot be replaced cannot be made either
    }
    if (guard >= 0) Close(guard);
    return taken;
}

// One try at the lock; empty: what stands at the name changed meanwhile, to be tried again.
std::optional<LockTaken> TryLock(const QByteArray& name,
                                 const std::function<bool(const QString&)>& openAnyway) {
    // Whatever file stands at the name, or a new one: copies that open it together open the same.
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    bool writable = true;
    int fd = Step(LockStep::Open,
                  [&] { return ::open(name.constData(), O_RDWR | O_CREAT | kFlags, 0644); });
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        // A lock this copy may read but not write (a read-only disk, another user's) is held as
        // it stands.
        writable = false;
        fd = Step(LockStep::Open, [&] { return ::open(name.constData(), O_RDONLY | kFlags); });
    }
    if (fd < 0) {
        // ELOOP: a link; ENXIO: a socket.
        if (errno == ELOOP || errno == ENXIO) return RemoveWhatNoCopyMakes(name);
        return LockTaken::Impossible;
    }
    struct stat status {};
    if (Step(LockStep::Check, [&] { return ::fstat(fd, &status); }) != 0 ||
        S_ISDIR(status.st_mode)) {
        Close(fd);
        return LockTaken::Impossible;
    }
    if (!S_ISREG(status.st_mode)) {
        Close(fd);
        return RemoveWhatNoCopyMakes(name);
    }
    // Whether another machine's copy still runs cannot be told from here: the player is asked
    // before anything is locked.
    const QString machine = OtherMachineOf(ReadText(fd));
    if (!machine.isEmpty() && !openAnyway(machine)) {
        Close(fd);
        return LockTaken::Declined;
    }
    if (Step(LockStep::Lock, [&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) != 0) {
        const int error = errno;
        Close(fd);
        // Any other failure is a disk without file locks, where no lock can work.
        return error == EWOULDBLOCK ? LockTaken::ByAnother : LockTaken::Impossible;
    }
    if (!LeadsTo(name, fd)) {
        Close(fd);
        return std::nullopt;
    }
    if (status.st_nlink > 1) {
        // Another name of a file of the player's (a hard link), which no copy makes: held, so
        // that no other copy can take it meanwhile, this name is removed and a lock made anew.
        const bool removed =
            Step(LockStep::Remove, [&] { return ::unlink(name.constData()); }) == 0;
        Close(fd);
        if (removed) return std::nullopt;
        return LockTaken::Impossible;
    }
    if (writable) WriteText(fd);
    HeldLock() = {fd, name};
    return LockTaken::Yes;
}

} // namespace

LockTaken TakeLock(const QString& name, const std::function<bool(const QString&)>& openAnyway) {
    const QByteArray encoded = QFile::encodeName(name);
    // Each try again follows a change made by another copy: a few are plenty.
    for (int round = 0; round < 8; ++round)
        if (const std::optional<LockTaken> taken = TryLock(encoded, openAnyway)) return *taken;
    return LockTaken::ByAnother;
}

void ReleaseLock() {
    Held& held = HeldLock();
    if (held.fd < 0) return;
    if (LeadsTo(held.name, held.fd))
        Step(LockStep::Remove, [&] { return ::unlink(held.name.constData()); });
    Close(held.fd);
    held = {};
}

void SetLockStepHook(std::function<int(LockStep)> hook) {
    StepHook() = std::move(hook);
}

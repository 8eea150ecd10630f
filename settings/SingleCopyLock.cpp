#include "settings/SingleCopyLock.h"

#include "settings/LockText.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Whatever file stands at the lock's name is opened, never what a link leads to, and never kept
// open across the programs that the game starts (a browser would hold the lock past the game).
constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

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

// A descriptor of the lock's file, closed (and what it locks given back) unless kept.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) Close(fd_);
    }
    int Keep() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

struct Held {
    int fd = -1;
    QByteArray name;
};

Held& HeldLock() {
    static Held held;
    return held;
}

QByteArray FolderOf(const QByteArray& name) {
    return QFile::encodeName(QFileInfo(QFile::decodeName(name)).absolutePath());
}

// What an error of a step on the lock's file means for this try. Only a disk that has no file
// locks lets the game run without one: ENOLCK (no lock manager, as on a network disk mounted
// without one), EOPNOTSUPP, the same number as ENOTSUP here, and ENOSYS (a file system that makes
// no locks). A file removed or replaced meanwhile (ENOENT, ESTALE) is tried again. Anything else
// may hide a live copy's lock, which keeps this copy out.
std::optional<LockTaken> AfterError(int error) {
    switch (error) {
    case ENOLCK:
    case EOPNOTSUPP:
    case ENOSYS:
        return LockTaken::Impossible;
    case ENOENT:
    case ESTALE:
        return std::nullopt;
    default:
        return LockTaken::ByAnother;
    }
}

// 0 when `name` still leads to the very file open as `fd`, else why not: ESTALE when it leads to
// another file, or the error of the look. The copy that held it may have removed it, and another
// made a new one there, since this copy opened it. (A file kept open keeps its number on the
// disk, which no new file gets meanwhile.)
int LeadsElsewhere(const QByteArray& name, int fd) {
    struct stat opened {};
    struct stat named {};
    if (Step(LockStep::Check, [&] { return ::fstat(fd, &opened); }) != 0 ||
        Step(LockStep::Check, [&] { return ::lstat(name.constData(), &named); }) != 0)
        return errno;
    return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino ? 0 : ESTALE;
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
void WriteText(int fd, const QString& machine) {
    const QByteArray text = OwnLockText(machine);
    if (Step(LockStep::Write, [&] { return ::ftruncate(fd, 0); }) == 0)
        Step(LockStep::Write,
             [&] { return ::pwrite(fd, text.constData(), static_cast<size_t>(text.size()), 0); });
}

// Makes `removal`, a look at what stands at `name` and its removal, under a lock on the folder: a
// lock file may be made at the name between a look and a removal, so the removals of what no copy
// holds are made one at a time, each after a look of its own under it, and none removes what
// another has replaced by a lock meanwhile, as only removals can make room for one. Some network
// disks lock no folder (they lock only what is open for writing): there the removal goes on
// unguarded, and only copies started at the same instant over such a thing could then both run.
template <class Removal>
std::optional<LockTaken> UnderFolderGuard(const QByteArray& name, Removal removal) {
    const QByteArray folder = FolderOf(name);
    const int guard = Step(LockStep::Guard, [&] {
        return ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    });
    if (guard >= 0) Step(LockStep::Guard, [&] { return ::flock(guard, LOCK_EX); });
    const std::optional<LockTaken> taken = removal();
    if (guard >= 0) Close(guard);
    return taken;
}

// Removes what stands at `name` when it is what no copy makes (a link, a pipe, a socket, a
// device); empty: to be tried again.
std::optional<LockTaken> RemoveWhatNoCopyMakes(const QByteArray& name) {
    return UnderFolderGuard(name, [&]() -> std::optional<LockTaken> {
        struct stat status {};
        if (Step(LockStep::Check, [&] { return ::lstat(name.constData(), &status); }) != 0)
            return errno == ENOENT ? std::nullopt : std::optional(LockTaken::Impossible);
        if (S_ISDIR(status.st_mode)) return LockTaken::Impossible;
        if (S_ISREG(status.st_mode) ||
            Step(LockStep::Remove, [&] { return ::unlink(name.constData()); }) == 0 ||
            errno == ENOENT)
            return std::nullopt;
        return LockTaken::Impossible; // a lock that cannot be replaced cannot be made either
    });
}

// Removes the lock at `name` that this user may not even read (another user's, left in the
// player's folder), if it still cannot be read; empty: to be tried again, with a lock made anew.
// Where this user may not remove it, the game runs without a lock, as where none can be made.
std::optional<LockTaken> RemoveUnreadable(const QByteArray& name) {
    return UnderFolderGuard(name, [&]() -> std::optional<LockTaken> {
        const int fd =
            Step(LockStep::Open, [&] { return ::open(name.constData(), O_RDONLY | kOpenFlags); });
        if (fd >= 0) Close(fd);
        if (fd >= 0 || errno != EACCES ||
            Step(LockStep::Remove, [&] { return ::unlink(name.constData()); }) == 0 ||
            errno == ENOENT)
            return std::nullopt;
        return LockTaken::Impossible;
    });
}

// Whether this user may make files in the folder of `name`.
bool FolderTakesFiles(const QByteArray& name) {
    const QByteArray folder = FolderOf(name);
    return Step(LockStep::Check, [&] {
               return ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS);
           }) == 0;
}

// What a failure to open the lock means for this try.
std::optional<LockTaken> AfterOpenError(const QByteArray& name, int error) {
    switch (error) {
    case ELOOP:  // a link
    case ENXIO:  // a socket, a device without its driver
    case ENODEV: // the same, from some systems
        return RemoveWhatNoCopyMakes(name);
    case EISDIR:       // a folder at its name
    case ENOTDIR:      // a file where a folder of its path should be
    case ENOENT:       // no folder where it is made
    case ENAMETOOLONG: // a name the disk cannot hold
    case ENOSPC:       // a full disk
    case EDQUOT:
        return LockTaken::Impossible;
    default:
        return AfterError(error);
    }
}

// One try at the lock; empty: what stands at the name changed meanwhile, to be tried again.
std::optional<LockTaken> TryLock(const QByteArray& name, const QString& machine,
                                 const std::function<bool(const QString&)>& openAnyway) {
    // Whatever file stands at the name, or a new one: copies that open it together open the same.
    bool writable = true;
    int fd = Step(LockStep::Open,
                  [&] { return ::open(name.constData(), O_RDWR | O_CREAT | kOpenFlags, 0644); });
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM || errno == ETXTBSY)) {
        // A lock this copy may read but not write (a read-only disk, another user's).
        writable = false;
        fd = Step(LockStep::Open, [&] { return ::open(name.constData(), O_RDONLY | kOpenFlags); });
        if (fd < 0 && errno == EACCES) return RemoveUnreadable(name);
        // Nothing there: removed since, or nothing could be made there.
        if (fd < 0 && errno == ENOENT)
            return FolderTakesFiles(name) ? std::nullopt : std::optional(LockTaken::Impossible);
    }
    if (fd < 0) return AfterOpenError(name, errno);
    Descriptor lock(fd);
    struct stat status {};
    if (Step(LockStep::Check, [&] { return ::fstat(fd, &status); }) != 0) return AfterError(errno);
    if (S_ISDIR(status.st_mode)) return LockTaken::Impossible;
    if (!S_ISREG(status.st_mode)) return RemoveWhatNoCopyMakes(name);
    // Locked before anything else: while the player is asked below, no copy started meanwhile
    // can run too.
    bool locked = true;
    if (Step(LockStep::Lock, [&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) != 0) {
        const std::optional<LockTaken> failed = AfterError(errno);
        if (failed != LockTaken::Impossible) return failed;
        locked = false; // a disk without file locks, where another machine's lock is still asked
    }
    if (const int error = locked ? LeadsElsewhere(name, fd) : 0) return AfterError(error);
    // Whether another machine's copy still runs cannot be told from here (disks shared between
    // machines may not share their locks): the player is asked. That copy may end meanwhile and
    // remove its lock, which is then made anew.
    const QString other = OtherMachineOf(ReadText(fd), machine);
    if (!other.isEmpty() && !openAnyway(other)) return LockTaken::Declined;
    if (!locked) return LockTaken::Impossible;
    if (const int error = other.isEmpty() ? 0 : LeadsElsewhere(name, fd)) return AfterError(error);
    if (status.st_nlink > 1 || !writable) {
        // Another name of a file of the player's (a hard link), which no copy makes, or a lock
        // that this copy may not write: held, so that no other copy can take it meanwhile, this
        // name is removed and a lock made anew.
        if (Step(LockStep::Remove, [&] { return ::unlink(name.constData()); }) == 0)
            return std::nullopt;
        // A lock that cannot be removed (a read-only disk, a folder of another user's) is held
        // as it stands; another name of a file of the player's never is.
        if (status.st_nlink > 1) return LockTaken::Impossible;
    }
    if (writable) WriteText(fd, machine);
    HeldLock() = {lock.Keep(), name};
    return LockTaken::Yes;
}

} // namespace

LockTaken TakeLock(const QString& name, const std::function<bool(const QString&)>& openAnyway) {
    const QByteArray encoded = QFile::encodeName(name);
    const QString machine = QSysInfo::machineHostName();
    // Each try again follows a change made by another copy: a few are plenty.
    for (int round = 0; round < 8; ++round)
        if (const std::optional<LockTaken> taken = TryLock(encoded, machine, openAnyway))
            return *taken;
    return LockTaken::ByAnother;
}

void ReleaseLock() {
    Held& held = HeldLock();
    if (held.fd < 0) return;
    if (LeadsElsewhere(held.name, held.fd) == 0)
        Step(LockStep::Remove, [&] { return ::unlink(held.name.constData()); });
    Close(held.fd);
    held = {};
}

void SetLockStepHook(std::function<int(LockStep)> hook) {
    StepHook() = std::move(hook);
}

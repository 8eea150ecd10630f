/*
 * Classifies what sits at the lock's path without waiting. lstat sorts out absent, folder and
 * non-regular entries. The file is then opened without following links, its text is read and
 * parsed, and a non-blocking flock tests whether a process holds it. A lock naming another host is
 * reported first, whatever flock found.
 */
#include "startup/LockHolder.h"

#include <QByteArrayList>
#include <QFile>
#include <QSysInfo>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Kind = LockHolder::Kind;

// The lock's text: the process number, the program's name and the machine's, one a line, and
// maybe more lines after them.
struct LockText {
    qint64 pid = 0;
    QString machine;
};

std::optional<LockText> Parse(const QByteArray& text) {
    const QByteArrayList lines = text.split('\n');
    // Example: "123\nprog\nhost\n" splits into four parts, the last one empty; a missing final
    // newline leaves only three.
    if (lines.size() < 4) return std::nullopt; // three lines, each ended
    bool ok = false;
    const qint64 pid = lines[0].toLongLong(&ok);
    if (!ok || pid <= 0 || lines[1].isEmpty() || lines[2].isEmpty()) return std::nullopt;
    return LockText{pid, QString::fromUtf8(lines[2])};
}

bool ProcessRuns(qint64 pid) {
    // Signal 0 only probes; EPERM means the process exists but belongs to another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace

LockHolder FindLockHolder(const QString& lockFile) {
    const QByteArray name = QFile::encodeName(lockFile);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0)
        return {errno == ENOENT ? Kind::None : Kind::Folder, {}};
    if (S_ISDIR(status.st_mode)) return {Kind::Folder, {}};
    if (!S_ISREG(status.st_mode)) return {Kind::Stale, {}};
    // O_NOFOLLOW refuses a link put there after lstat, and O_NONBLOCK keeps the open from waiting
    // on a pipe.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {errno == ENOENT ? Kind::None : Kind::Stale, {}};
    QByteArray text(4096, '\0');
    ssize_t size = -1;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        do
            size = ::read(fd, text.data(), static_cast<size_t>(text.size()));
        while (size < 0 && errno == EINTR);
    }
    text.truncate(size < 0 ? 0 : size);
    const int locked = ::flock(fd, LOCK_EX | LOCK_NB);
    // Only EWOULDBLOCK means another process holds the lock; other flock errors fall through to
    // the process check below.
    const bool held = locked != 0 && errno == EWOULDBLOCK;
    ::close(fd);

    const std::optional<LockText> lock = Parse(text);
    if (lock && lock->machine != QSysInfo::machineHostName())
        return {Kind::OtherMachine, lock->machine};
    if (held) return {Kind::LiveCopy, {}};
    if (locked == 0) return {Kind::Stale, {}};
    // A disk without such locks: the copy named must still run here.
    return {lock && ProcessRuns(lock->pid) ? Kind::LiveCopy : Kind::Stale, {}};
}

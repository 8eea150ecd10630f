#include "settings/SettingsFile.h"

#include "common/Failure.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the game's temporary files add to the name of the file they replace, before six random
// letters or digits: nobody names a file of theirs so.
constexpr const char* kTemporaryInfix = ".tavelune-temporaire-";

SettingsDiskFaults& Faults() {
    static SettingsDiskFaults faults;
    return faults;
}

[[noreturn]] void Fail() {
    throw Failure::SettingsWrite();
}

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

// A file that is removed when the write it belongs to gives up.
class Leftover {
public:
    explicit Leftover(QString path) : path_(std::move(path)) {}
    Leftover(const Leftover&) = delete;
    Leftover& operator=(const Leftover&) = delete;
    ~Leftover() {
        if (!path_.isEmpty()) QFile::remove(path_);
    }
    const QString& Path() const { return path_; }
    void Kept() { path_.clear(); }

private:
    QString path_;
};

QString TemporaryTemplate(const QString& path) {
    return path + QLatin1String(kTemporaryInfix) + QStringLiteral("XXXXXX");
}

bool WriteAll(int fd, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n =
            ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

bool Sync(const QString& path, int flags) {
    const int fd = ::open(Native(path).constData(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

bool IsRegular(const struct stat& status) {
    return S_ISREG(status.st_mode);
}

// Asks the system to back the buffer `data` with its large pages where it can: reading a file of
// tens of megabytes into pages of 4 KB spends more time in page faults than in the reading.
void AskForLargePages(void* data, std::size_t size) {
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto from = (reinterpret_cast<std::uintptr_t>(data) + page - 1) & ~(page - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(page - 1);
    if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

SettingsFileStamp StampOf(const struct stat& status) {
    return {static_cast<qint64>(status.st_dev), static_cast<qint64>(status.st_ino),
            static_cast<qint64>(status.st_size), static_cast<qint64>(status.st_mtim.tv_sec),
            static_cast<qint64>(status.st_mtim.tv_nsec)};
}

} // namespace

std::optional<QString> SettingsFileTarget(const QString& fileName) {
    QString path = QFileInfo(fileName).absoluteFilePath();
    // As many links as the system itself follows.
    for (int links = 0; links <= 40; ++links) {
        const QFileInfo info(path);
        if (!info.isSymLink()) return path;
        path = info.symLinkTarget();
    }
    return std::nullopt;
}

std::optional<SettingsFileStamp> SettingsFileStampOf(const QString& path) {
    struct stat status {};
    if (::stat(Native(path).constData(), &status) != 0 || !IsRegular(status)) return std::nullopt;
    return StampOf(status);
}

SettingsFileBytes ReadSettingsFile(const QString& path) {
    using State = SettingsFileBytes::State;
    struct stat status {};
    if (::stat(Native(path).constData(), &status) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? State::Absent : State::Unreadable, {}, {}};
    // A pipe or a device would never end, or end the program's start waiting.
    if (!IsRegular(status)) return {State::Unreadable, {}, {}};
    const int fd = ::open(Native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {errno == ENOENT ? State::Absent : State::Unreadable, {}, {}};
    SettingsFileBytes file{State::Read, {}, {}};
    if (::fstat(fd, &status) != 0 || !IsRegular(status)) {
        file.state = State::Unreadable;
    } else if (status.st_size > kLargestSettingsFile) {
        file.state = State::TooLarge;
    } else {
        file.stamp = StampOf(status);
    }
    // Read in place, the size the file says and then whatever it grew by meanwhile.
    qsizetype size = 0;
    file.bytes.resize(file.state == State::Read ? status.st_size + 1 : 0);
    AskForLargePages(file.bytes.data(), static_cast<std::size_t>(file.bytes.size()));
    while (file.state == State::Read) {
        if (size == file.bytes.size()) file.bytes.resize(size + (1 << 16));
        const ssize_t n =
            ::read(fd, file.bytes.data() + size, static_cast<size_t>(file.bytes.size() - size));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) file.state = State::Unreadable;
        if (n <= 0) break;
        size += n;
        if (size > kLargestSettingsFile) file.state = State::TooLarge;
    }
    file.bytes.truncate(size);
    ::close(fd);
    if (file.state != State::Read) file.bytes.clear();
    return file;
}

SettingsFileStamp ReplaceSettingsFile(const QString& path, const QByteArray& bytes) {
    QTemporaryFile file(TemporaryTemplate(path));
    file.setAutoRemove(false);
    if (!file.open()) Fail();
    Leftover written(file.fileName());
    if (file.write(bytes) != bytes.size() || !file.flush()) Fail();
    file.close();
    if (file.error() != QFileDevice::NoError) Fail();
    if (Faults().afterWrite) Faults().afterWrite(written.Path());

    const SettingsFileBytes check = ReadSettingsFile(written.Path());
    if (check.state != SettingsFileBytes::State::Read || check.bytes != bytes) Fail();
    const QFileInfo info(path);
    if (info.exists()) QFile::setPermissions(written.Path(), QFile::permissions(path));
    if (!Sync(written.Path(), O_RDONLY)) Fail();
    const std::optional<SettingsFileStamp> stamp = SettingsFileStampOf(written.Path());
    if (!stamp) Fail();
    if (std::rename(Native(written.Path()).constData(), Native(path).constData()) != 0) Fail();
    written.Kept();
    // The new name must reach the disk too; the file itself is whole whatever happens now.
    Sync(info.absolutePath(), O_RDONLY | O_DIRECTORY);
    return *stamp;
}

namespace {

// Makes a file aside `fileName`, under "NAME-endommage-DATE-TIME.SUFFIX" in `folder` or the next
// free name, through `make(path)`: 0 once made, EEXIST for a name taken by anything (a link to
// nowhere included), which is then passed by, any other error to give up. The name made.
std::optional<QString> MakeAside(const QString& fileName, const QDir& folder,
                                 const std::function<int(const QByteArray&)>& make) {
    const QFileInfo info(fileName);
    const QString stem = info.completeBaseName() + QStringLiteral("-endommage-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n <= 100; ++n) {
        const QString name = stem + (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) +
                             QStringLiteral(".") + info.suffix();
        const int error = make(Native(folder.filePath(name)));
        if (error == EEXIST) continue;
        if (error != 0) return std::nullopt;
        Sync(folder.absolutePath(), O_RDONLY | O_DIRECTORY);
        return name;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> KeepCopyAside(const QString& fileName, const QByteArray& bytes) {
    return MakeAside(fileName, QFileInfo(fileName).absoluteDir(), [&](const QByteArray& path) {
        // A file of its own: creating it fails on a name already taken by anything.
        const int fd =
            ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                   S_IRUSR | S_IWUSR);
        if (fd < 0) return errno;
        const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
        if (::close(fd) != 0 || !written) {
            ::unlink(path.constData());
            return EIO;
        }
        return 0;
    });
}

std::optional<QString> MoveAside(const QString& path) {
    const QDir folder = QFileInfo(path).absoluteDir();
    const QByteArray from = Native(path);
    const std::optional<QString> name = MakeAside(path, folder, [&](const QByteArray& to) {
        // Never over what has the name; a disk that cannot promise so gets a new link, then the
        // old name goes.
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) ==
            0)
            return 0;
        if (errno != EINVAL && errno != ENOSYS) return errno;
        if (::link(from.constData(), to.constData()) != 0) return errno;
        ::unlink(from.constData());
        return 0;
    });
    if (!name) return std::nullopt;
    return folder.filePath(*name);
}

bool SettingsFolderWritable(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (Faults().folderWritable) return Faults().folderWritable(folder);
    QTemporaryFile probe(TemporaryTemplate(path));
    return probe.open();
}

void RemoveLeftoverSettingsFiles(const QString& fileName) {
    QStringList files = {QFileInfo(fileName).absoluteFilePath()};
    if (const std::optional<QString> target = SettingsFileTarget(fileName))
        if (*target != files.front()) files.append(*target);
    for (const QString& file : files) {
        const QFileInfo info(file);
        const QRegularExpression leftover(
            QStringLiteral("^%1%2[A-Za-z0-9]{6}$")
                .arg(QRegularExpression::escape(info.fileName()),
                     QRegularExpression::escape(QLatin1String(kTemporaryInfix))));
        const QDir folder = info.absoluteDir();
        for (const QString& name :
             folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
            if (leftover.match(name).hasMatch()) QFile::remove(folder.filePath(name));
        }
    }
}

void SetSettingsDiskFaults(SettingsDiskFaults faults) {
    Faults() = std::move(faults);
}

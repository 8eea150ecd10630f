#include "common/qt/SettingsFile.h"

#include "common/Failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

SettingsDiskFaults& Faults() {
    static SettingsDiskFaults faults;
    return faults;
}

[[noreturn]] void Fail() {
    throw Failure::SettingsWrite();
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
    void MovedTo(QString path) { path_ = std::move(path); }
    void Kept() { path_.clear(); }

private:
    QString path_;
};

// A new empty file beside `fileName`, named after it with six characters more.
QString NewTemporaryFile(const QString& fileName) {
    QTemporaryFile file(fileName + QStringLiteral(".XXXXXX"));
    file.setAutoRemove(false);
    if (!file.open()) Fail();
    return file.fileName();
}

void WriteWhole(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) Fail();
    if (file.write(bytes) != bytes.size() || !file.flush()) Fail();
    file.close();
    if (file.error() != QFileDevice::NoError) Fail();
}

bool Sync(const QString& path, int flags) {
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

using Contents = QHash<QString, QVariant>;

Contents ContentsOf(const QSettings& settings) {
    Contents contents;
    for (const QString& key : settings.allKeys())
        contents.insert(key, settings.value(key));
    return contents;
}

} // namespace

std::unique_ptr<QSettings> ReplaceSettingsFile(const QString& fileName,
                                               const std::function<void(QSettings&)>& edit) {
    const QFileInfo info(fileName);
    if (!QDir().mkpath(info.absolutePath())) Fail();
    QByteArray old;
    if (info.exists()) {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) Fail();
        old = file.readAll();
        if (file.error() != QFileDevice::NoError || old.size() != info.size()) Fail();
    }

    Leftover written(NewTemporaryFile(fileName));
    WriteWhole(written.Path(), old);
    Contents meant;
    {
        QSettings settings(written.Path(), QSettings::IniFormat);
        edit(settings);
        settings.sync();
        // A format error is what reading a hand-edited line left; the check below finds what
        // the write itself lost.
        if (settings.status() == QSettings::AccessError) Fail();
        meant = ContentsOf(settings);
    }
    if (Faults().afterWrite) Faults().afterWrite(written.Path());

    // Read back under a new name, so that nothing of the writer's cache answers.
    const QString checkedName = NewTemporaryFile(fileName);
    Leftover checked(checkedName);
    if (std::rename(QFile::encodeName(written.Path()).constData(),
                    QFile::encodeName(checkedName).constData()) != 0)
        Fail();
    written.Kept();
    auto settings = std::make_unique<QSettings>(checkedName, QSettings::IniFormat);
    if (ContentsOf(*settings) != meant) Fail();

    if (info.exists()) QFile::setPermissions(checkedName, QFile::permissions(fileName));
    if (!Sync(checkedName, O_RDONLY)) Fail();
    if (std::rename(QFile::encodeName(checkedName).constData(),
                    QFile::encodeName(fileName).constData()) != 0)
        Fail();
    checked.Kept();
    // The new name must reach the disk too; the file itself is whole whatever happens now.
    Sync(info.absolutePath(), O_RDONLY | O_DIRECTORY);
    return settings;
}

bool SettingsFolderWritable(const QString& fileName) {
    const QString folder = QFileInfo(fileName).absolutePath();
    if (Faults().folderWritable) return Faults().folderWritable(folder);
    if (!QDir().mkpath(folder)) return false;
    QTemporaryFile probe(fileName + QStringLiteral(".XXXXXX"));
    return probe.open();
}

void RemoveLeftoverSettingsFiles(const QString& fileName) {
    const QFileInfo info(fileName);
    // Ours and the settings library's: the name, one or more groups of six characters, and
    // maybe the library's lock.
    const QRegularExpression leftover(QStringLiteral("^%1(\\.[A-Za-z0-9]{6})*(\\.lock)?$")
                                          .arg(QRegularExpression::escape(info.fileName())));
    const QDir folder = info.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name != info.fileName() && leftover.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
    }
}

void SetSettingsDiskFaults(SettingsDiskFaults faults) {
    Faults() = std::move(faults);
}

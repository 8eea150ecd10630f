#include "startup/SingleCopy.h"

#include "common/qt/SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <memory>

namespace {
std::unique_ptr<QLockFile>& Held() {
    static std::unique_ptr<QLockFile> lock;
    return lock;
}
} // namespace

bool TakeSettingsFolder(const QString& settingsFile) {
    const QFileInfo info(settingsFile);
    QDir().mkpath(info.absolutePath());
    auto lock = std::make_unique<QLockFile>(
        info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral(".verrou")));
    // Only a live process keeps the lock, however long it runs.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return lock->error() != QLockFile::LockFailedError;
    Held() = std::move(lock);
    RemoveLeftoverSettingsFiles(settingsFile);
    return true;
}

void ReleaseSettingsFolder() {
    Held().reset();
}

/*
 * Keeps one running copy per settings folder by holding a lock file beside the settings file for
 * the whole run. TakeSettingsFolder asks FindLockHolder who holds the lock and tells or asks the
 * player through message boxes. It then takes the lock into a function-local static and registers
 * ReleaseSettingsFolder with the end of the program, which drops the lock. It returns false where
 * the start must stop and true where the program goes on, with or without the lock.
 */
#include "startup/SingleCopy.h"

#include "common/EndProgram.h"
#include "common/MessageBox.h"
#include "common/qt/SettingsFile.h"
#include "startup/LockHolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <cerrno>
#include <memory>
#include <unistd.h>

namespace {

std::unique_ptr<QLockFile>& Held() {
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

bool OpenAnyway(const QString& lockFile, const QString& machine) {
    const std::string text =
        "Tavelune semble ouvert sur une autre machine (« " + machine.toStdString() +
        " ») avec ces mêmes réglages : son verrou « " + lockFile.toStdString() +
        " » est là. Si le jeu y est encore ouvert, chacun écrirait ses parties et ses scores "
        "par-dessus ceux de l'autre.\r\n\r\nOuvrir Tavelune ici quand même ?";
    return MsgBox(text, kBoxYesNo + kBoxQuestion + kBoxNoByDefault, "Tavelune") == kAnswerYes;
}

bool AlreadyOpen() {
    MsgBox(kAlreadyOpenText, kBoxInformation, "Tavelune");
    return false;
}

} // namespace

bool TakeSettingsFolder(const QString& settingsFile) {
    const QFileInfo info(settingsFile);
    QDir().mkpath(info.absolutePath());
    // For reglages.ini the lock is reglages.verrou beside it; completeBaseName keeps all before
    // the last dot, so a.b.ini gives a.b.verrou.
    const QString lockFile =
        info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral(".verrou"));
    // Another copy may take the name between a look and a lock: a few rounds.
    for (int round = 0; round < 3; ++round) {
        const LockHolder holder = FindLockHolder(lockFile);
        switch (holder.kind) {
        case LockHolder::Kind::LiveCopy:
            return AlreadyOpen();
        case LockHolder::Kind::Folder:
            return true;
        case LockHolder::Kind::OtherMachine:
            if (!OpenAnyway(lockFile, holder.machine)) return false;
            // Once the player agrees, the other machine's lock is removed just like a stale one.
            [[fallthrough]];
        case LockHolder::Kind::Stale:
            // Only the name goes: a link's target is left alone.
            if (::unlink(QFile::encodeName(lockFile).constData()) != 0 && errno != ENOENT)
                return true; // a lock that cannot be replaced cannot be made either
            break;
        case LockHolder::Kind::None:
            break;
        }
        auto lock = std::make_unique<QLockFile>(lockFile);
        // Only a live process keeps the lock, however long it runs.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            Held() = std::move(lock);
            SetEndProgramRelease(ReleaseSettingsFolder);
            // Leftover files are removed only once this copy holds the lock.
            RemoveLeftoverSettingsFiles(settingsFile);
            return true;
        }
        // LockFailedError means another copy took the name since the look, so there is another
        // round; any other error lets the program go on without a lock.
        if (lock->error() != QLockFile::LockFailedError) return true;
    }
    return AlreadyOpen();
}

void ReleaseSettingsFolder() {
    SetEndProgramRelease({});
    Held().reset();
}

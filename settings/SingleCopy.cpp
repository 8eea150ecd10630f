/*
 * Keeps one copy of the game at a time on a settings folder. TakeSettingsFolder names a lock file
 * beside the settings file and hands it to TakeLock, with a callback that asks the player in a
 * yes/no box when the lock names another machine. Once the lock is taken, ReleaseSettingsFolder is
 * registered with SetEndProgramRelease so that the program's end gives the lock back.
 * ReleaseSettingsFolder unregisters itself before releasing.
 */
#include "settings/SingleCopy.h"

#include "common/EndProgram.h"
#include "common/MessageBox.h"
#include "settings/SettingsFile.h"
#include "settings/SingleCopyLock.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool OpenAnyway(const QString& lockFile, const QString& machine) {
    const std::string text =
        "Tavelune semble ouvert sur une autre machine (« " + machine.toStdString() +
        " ») avec ces mêmes réglages : son verrou « " + lockFile.toStdString() +
        " » est là. Si le jeu y est encore ouvert, chacun écrirait ses parties et ses scores "
        "par-dessus ceux de l'autre.\r\n\r\nOuvrir Tavelune ici quand même ?";
    // No is the default button, so a player who only presses Enter leaves the other machine's copy
    // undisturbed.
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
    // completeBaseName keeps everything before the last dot, so a settings file named jeu.ini gets
    // the lock jeu.verrou in the same folder, and a.b.ini gets a.b.verrou.
    const QString lockFile =
        info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral(".verrou"));
    switch (
        TakeLock(lockFile, [&](const QString& machine) { return OpenAnyway(lockFile, machine); })) {
    case LockTaken::Yes:
        SetEndProgramRelease(ReleaseSettingsFolder);
        RemoveLeftoverSettingsFiles(settingsFile);
        return true;
    case LockTaken::ByAnother:
        return AlreadyOpen();
    case LockTaken::Declined:
        return false;
    case LockTaken::Impossible:
        // Where no lock can work, the game runs without one: the switch falls through to true, and
        // no release is registered.
        break;
    }
    return true;
}

void ReleaseSettingsFolder() {
    SetEndProgramRelease({});
    ReleaseLock();
}

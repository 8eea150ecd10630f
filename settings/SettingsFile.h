#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

// The settings file on disk. Only regular files are read; nothing is ever written through a link
// but the one the player made at the settings file's own name.

// The file the settings of `fileName` live in: the file itself, or where its symbolic links lead
// (even where nothing is yet); none when the links go round in a loop.
std::optional<QString> SettingsFileTarget(const QString& fileName);

// Which version of a file is on disk: the file itself, its size and its last change.
struct SettingsFileStamp {
    qint64 device = 0, inode = 0, size = 0, seconds = 0, nanoseconds = 0;
    bool operator==(const SettingsFileStamp&) const = default;
};
// The stamp of the regular file `path`; none when there is none.
std::optional<SettingsFileStamp> SettingsFileStampOf(const QString& path);

// Larger than any settings file the game writes, by far: such a file is not read.
inline constexpr qint64 kLargestSettingsFile = qint64(256) << 20;

// The bytes of the file `path`, if it is a regular file that can be read, and their version. A
// file larger than kLargestSettingsFile is TooLarge: none of it is read, however large it says it
// is (a file made of a hole may say terabytes).
struct SettingsFileBytes {
    enum class State { Absent, Read, Unreadable, TooLarge };
    State state = State::Absent;
    QByteArray bytes;
    SettingsFileStamp stamp;
};
SettingsFileBytes ReadSettingsFile(const QString& path);

// Puts `bytes` in place of the file `path`: written beside it under a temporary name of the
// game's own, read back and compared with what was meant, made durable, and only then renamed
// over it; the stamp of the new file. Throws Failure::SettingsWrite() when any step fails,
// leaving the file as it was and no temporary file behind.
SettingsFileStamp ReplaceSettingsFile(const QString& path, const QByteArray& bytes);

// Keeps `bytes`, a settings file found damaged, beside `fileName` under a name of their own,
// "QXvane-endommage-DATE-TIME.ini" or the next free one: a new file, made durable, never written
// through whatever already has the name. The name, or none when no such file can be made.
std::optional<QString> KeepCopyAside(const QString& fileName, const QByteArray& bytes);

// Moves the file `path` aside under a name of its own in its folder, as KeepCopyAside names a
// copy, without reading or copying it: its new path, or none when it cannot be moved.
std::optional<QString> MoveAside(const QString& path);

// Whether a file can be created in the folder of `path`.
bool SettingsFolderWritable(const QString& path);

// Removes the temporary files that a program killed while writing `fileName` (or the file its
// link leads to) left beside it: only files with the game's own temporary names. Only when no
// other copy of the program may be writing it.
void RemoveLeftoverSettingsFiles(const QString& fileName);

// Where tests make the disk fail as a full or read-only one would.
struct SettingsDiskFaults {
    // Whether the folder accepts new files; none: as the disk says.
    std::function<bool(const QString& folder)> folderWritable;
    // Runs once the new text is on disk, before it is checked (a test cuts it short).
    std::function<void(const QString& written)> afterWrite;
};
void SetSettingsDiskFaults(SettingsDiskFaults faults);

#pragma once

#include <QString>
#include <functional>
#include <memory>

class QSettings;

// The settings file on disk. The settings library reports success for a file it wrote short (a
// full disk), and may answer a later read from its cache of what it meant to write: the file is
// therefore written under a name of its own beside the real one, read back under another name
// no settings object has seen, compared with what was meant, made durable, and only then put in
// place of the real file.

// Writes `fileName` anew: its text with `edit` applied. Returns the settings as read back from
// the new file. Throws Failure::SettingsWrite() when any step fails, leaving the file as it was
// and no temporary file behind.
std::unique_ptr<QSettings> ReplaceSettingsFile(const QString& fileName,
                                               const std::function<void(QSettings&)>& edit);

// Whether a file can be created in the folder of `fileName` (made when absent).
bool SettingsFolderWritable(const QString& fileName);

// Removes the temporary files that a program killed while writing `fileName` left beside it.
// Only when no other copy of the program may be writing it.
void RemoveLeftoverSettingsFiles(const QString& fileName);

// Where tests make the disk fail as a full or read-only one would.
struct SettingsDiskFaults {
    // Whether the folder accepts new files; none: as the disk says.
    std::function<bool(const QString& folder)> folderWritable;
    // Runs once the new text is on disk, before it is checked (a test cuts it short).
    std::function<void(const QString& written)> afterWrite;
};
void SetSettingsDiskFaults(SettingsDiskFaults faults);

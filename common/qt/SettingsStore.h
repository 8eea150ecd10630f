#pragma once

#include "common/Failure.h"

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QSettings;

// One change to the store: a value written, a key deleted, or (an empty key) a whole section
// deleted.
struct SettingsChange {
    std::string section;
    std::string key;
    std::optional<std::string> value; // none: deleted
};

// The per-user settings store of application "QXvane", an INI file. Sections and keys are
// taken literally: "Scores\Classique" is one flat section, distinct from "Scores". Every
// value is text. Each write is one whole, checked rewrite of the file that reaches the disk
// before the call returns, since the program ends abruptly; a write that fails throws
// Failure::SettingsWrite() and leaves both the file and the store as they were. A write that
// changes nothing is not made.
//
// Opening the file: one that holds what no text file holds (a NUL byte, UTF-16 text) is kept
// aside beside it and the store starts empty; a folder where nothing can be written makes every
// write throw SettingsNotKept. Either is told once, through OpeningNotice().
class SettingsStore {
public:
    // The user's own store.
    SettingsStore();
    // A store in the given INI file (tests).
    explicit SettingsStore(const QString& fileName);
    ~SettingsStore();

    // The changes in order, in one write.
    void Apply(const std::vector<SettingsChange>& changes);
    void SaveSetting(const std::string& section, const std::string& key, const std::string& value);
    void SaveSettings(const std::string& section,
                      const std::vector<std::pair<std::string, std::string>>& values);
    void DeleteSetting(const std::string& section, const std::string& key);
    void DeleteSettings(const std::string& section, const std::vector<std::string>& keys);
    void DeleteSection(const std::string& section);

    // The stored text, or `defaultValue` when the key is absent.
    std::string GetSetting(const std::string& section, const std::string& key,
                           const std::string& defaultValue = "") const;
    // The section's keys and values in store order, numeric keys in numeric order; no pairs
    // for an absent section, nor for an empty key.
    std::vector<std::pair<std::string, std::string>>
    GetAllSettings(const std::string& section) const;

    QString FileName() const { return fileName_; }
    // What the player is to be told once about opening the file, if anything: a damaged file
    // kept aside, or a folder where nothing will be kept.
    std::optional<std::string> TakeOpeningNotice();

private:
    void Open();
    bool Changes(const SettingsChange& change) const;

    QString fileName_;
    std::unique_ptr<QSettings> settings_; // what the file holds
    bool writable_ = true;
    std::optional<std::string> notice_;
};

// Where the user's store lives.
QString UserSettingsFileName();
// The store the program uses; tests point it at a file of their own.
SettingsStore& Settings();
void UseSettingsFile(const QString& fileName);

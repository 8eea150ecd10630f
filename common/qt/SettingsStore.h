#pragma once

#include <QString>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QSettings;

// The per-user settings store of application "QXvane", an INI file. Sections and keys are
// taken literally: "Scores\Classique" is one flat section, distinct from "Scores". Every
// value is text. Each write reaches the disk before the call returns, since the program
// ends abruptly; a write that fails throws Failure::SettingsWrite().
class SettingsStore {
public:
    // The user's own store.
    SettingsStore();
    // A store in the given INI file (tests).
    explicit SettingsStore(const QString& fileName);
    ~SettingsStore();

    void SaveSetting(const std::string& section, const std::string& key, const std::string& value);
    // Writes `values` into `section` all at once: when the write fails, the store is left as it
    // was, none of them written, and Failure::SettingsWrite() is thrown.
    void SaveSettings(const std::string& section,
                      const std::vector<std::pair<std::string, std::string>>& values);
    // The stored text, or `defaultValue` when the key is absent.
    std::string GetSetting(const std::string& section, const std::string& key,
                           const std::string& defaultValue = "") const;
    // The section's keys and values in store order, numeric keys in numeric order; no pairs
    // for an absent section, nor for an empty key.
    std::vector<std::pair<std::string, std::string>>
    GetAllSettings(const std::string& section) const;
    void DeleteSetting(const std::string& section, const std::string& key);
    void DeleteSection(const std::string& section);

    QString FileName() const;

private:
    // Writes what is pending to the file; throws when that failed.
    void Commit();
    // Before a write: forgets an earlier failure.
    void Recover();

    std::unique_ptr<QSettings> settings_;
};

// The store the program uses; tests point it at a file of their own.
SettingsStore& Settings();
void UseSettingsFile(const QString& fileName);

#pragma once

#include "common/Failure.h"
#include "settings/IniText.h"
#include "settings/SettingsFile.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One change to the store: a value written, a key deleted, or (an empty key) a whole section
// deleted.
struct SettingsChange {
    std::string section;
    std::string key;
    std::optional<std::string> value; // none: deleted
};

// The per-user settings store of application "QXvane", an INI file read and written as the
// settings library does (IniText.h). Sections and keys are taken literally: "Scores\Classique" is
// one flat section, distinct from "Scores". Every value is text. The file is read once; each write
// is one whole, checked rewrite of it that reaches the disk before the call returns, since the
// program ends abruptly; a write that fails throws Failure::SettingsWrite() and leaves both the
// file and the store as they were. A write that changes nothing is not made; a write over a file
// changed since (edited by hand while the game runs) reads it again first and keeps that edit; an
// edit that leaves lines out is kept aside first, as on opening, and told the same way; a file
// deleted or emptied meanwhile is written back whole. A settings file that is a symbolic link
// stays one: its target is rewritten.
//
// Opening the file: UTF-16 text is kept aside beside it and the store starts empty; a file far
// larger than the game writes is moved aside unread, and the store starts empty; a file whose
// reading leaves lines out (a stray quote, a line without "=", a section twice, a NUL byte, a value
// of another type than text...) is kept aside too, and the store keeps all it could read, a
// damaged line costing only itself. Either is then written anew at once. A file that cannot be
// read (not a regular file, or not the player's) is never written over, nor is anything written
// in a folder that refuses it: writes throw SettingsNotKept. Each of these is told once, through
// TakeNotice().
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
    // The stored text; none when the key is absent.
    std::optional<std::string> FindSetting(const std::string& section,
                                           const std::string& key) const;
    // The section's keys and values in store order, numeric keys in numeric order; no pairs
    // for an absent section.
    std::vector<std::pair<std::string, std::string>>
    GetAllSettings(const std::string& section) const;

    // Whether a damaged reading this run lost a line of `section` (kept aside), and whether it lost
    // lines below a header that did not read, of a section that cannot be told.
    bool LostLinesIn(const std::string& section) const;
    bool LostLinesUnderDamagedHeader() const { return linesLostUnderDamagedHeader_; }
    // The names of the sections that hold a key, in store order.
    std::vector<std::string> SectionNames() const;

    QString FileName() const { return fileName_; }
    // What the player is to be told once, if anything: on opening the file, a damaged file kept
    // aside, a file that cannot be read, a folder where nothing will be kept; a copy made by
    // KeepAside(); and, while the game runs, a hand edit found damaged before a write.
    std::optional<std::string> TakeNotice();
    // Runs `told` whenever something comes to be told, and at once if something waits, so that
    // a window says it as soon as it can; none: it waits to be taken.
    void OnNotice(std::function<void()> told);
    // Keeps the file as it is beside it, before a reader that found values it cannot use writes
    // them anew; once a run, and told through TakeNotice().
    void KeepAside();

private:
    void Open();
    // Moves a file too large to be the game's aside unread, or stops writing where it cannot;
    // tells the player so, and that the game `goesOn` as it does.
    void MoveTooLargeAside(const std::string& goesOn);
    void NoteLostLines(const IniReading& reading);
    // Copies the damaged `bytes` aside, or stops writing where it cannot; tells the player so,
    // and that the game `goesOn` as it does.
    void KeepDamagedAside(const QByteArray& bytes, bool notText, const std::string& goesOn);
    // Adds `text` to what the player is to be told.
    void Tell(const std::string& text);
    bool Changes(const SettingsChange& change) const;
    void ReadAgainIfChanged();
    void Write(const IniValues& values);

    QString fileName_;
    QString target_; // the file written: fileName_, or where its link leads
    IniValues values_;
    std::optional<SettingsFileStamp> stamp_; // the version of the file values_ holds
    bool writable_ = true;
    std::optional<QString> aside_; // the copy kept aside this run
    QSet<QString> sectionsWithLostLines_;
    bool linesLostUnderDamagedHeader_ = false;
    std::optional<std::string> notice_;
    std::function<void()> onNotice_;
};

// Where the user's store lives.
QString UserSettingsFileName();
// The store the program uses; tests point it at a file of their own.
SettingsStore& Settings();
void UseSettingsFile(const QString& fileName);

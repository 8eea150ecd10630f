#include "common/qt/SettingsStore.h"

#include "common/qt/SettingsFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

namespace {

// A section is addressed as one group whatever it holds: QSettings escapes the backslash in
// the file, so "Parties\X" never nests below "Parties".
class Group {
public:
    Group(QSettings& settings, const std::string& section) : settings_(settings) {
        settings_.beginGroup(QString::fromStdString(section));
    }
    ~Group() { settings_.endGroup(); }

private:
    QSettings& settings_;
};

bool IsNumber(const QString& key) {
    return !key.isEmpty() && std::all_of(key.begin(), key.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

QString WithoutLeadingZeros(QString key) {
    while (key.size() > 1 && key.front() == QLatin1Char('0'))
        key.remove(0, 1);
    return key;
}

// Numeric keys first, by value; the others after them in the store's own order.
bool NumericKeyBefore(const QString& a, const QString& b) {
    const bool na = IsNumber(a), nb = IsNumber(b);
    if (na != nb) return na;
    if (!na) return false;
    const QString ta = WithoutLeadingZeros(a), tb = WithoutLeadingZeros(b);
    if (ta.size() != tb.size()) return ta.size() < tb.size();
    return ta < tb;
}

// A value as its text. A hand-written "a, b" without quotes is read by QSettings as a list: it
// is the text "a, b" all the same, not an empty one.
std::string Text(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", ")).toStdString();
    return value.toString().toStdString();
}

// What no settings file holds: a NUL byte (a crash or a power loss leaves whole blocks of them,
// and UTF-16 text holds one in every ASCII character) or a UTF-16 byte order mark.
bool IsDamaged(const QByteArray& bytes) {
    return bytes.contains('\0') || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

// Renames the damaged `fileName` to a name of its own beside it; its new name, or none when it
// cannot be moved.
std::optional<QString> KeepAside(const QString& fileName) {
    const QFileInfo info(fileName);
    const QString stem = info.completeBaseName() + QStringLiteral("-endommage-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n <= 100; ++n) {
        const QString name = stem + (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) +
                             QStringLiteral(".") + info.suffix();
        const QString path = info.absoluteDir().filePath(name);
        if (QFile::exists(path)) continue;
        return QFile::rename(fileName, path) ? std::optional<QString>(name) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

SettingsStore::SettingsStore() : SettingsStore(UserSettingsFileName()) {}

SettingsStore::SettingsStore(const QString& fileName) : fileName_(fileName) {
    Open();
}

SettingsStore::~SettingsStore() = default;

void SettingsStore::Open() {
    const QString folder = QFileInfo(fileName_).absolutePath();
    QString readFrom = fileName_;
    QFile file(fileName_);
    if (file.open(QIODevice::ReadOnly) && IsDamaged(file.readAll())) {
        file.close();
        const std::optional<QString> aside = KeepAside(fileName_);
        notice_ = aside ? "Le fichier des réglages « " + fileName_.toStdString() +
                              " » était endommagé. Il est gardé tel quel sous le nom « " +
                              aside->toStdString() +
                              " », et le jeu repart avec ses réglages de départ."
                        : "Le fichier des réglages « " + fileName_.toStdString() +
                              " » est endommagé et ne peut pas être mis de côté : le jeu repart "
                              "avec ses réglages de départ, et rien ne sera gardé.";
        // The damaged file is never read, nor written over.
        if (!aside) {
            readFrom = fileName_ + QStringLiteral(".absent");
            writable_ = false;
        }
    }
    if (writable_ && !SettingsFolderWritable(fileName_)) {
        writable_ = false;
        notice_ = "Le dossier des réglages « " + folder.toStdString() +
                  " » n'accepte pas d'écriture : le jeu fonctionne, mais rien ne sera gardé "
                  "(options, meilleurs scores, parties enregistrées).";
    }
    settings_ = std::make_unique<QSettings>(readFrom, QSettings::IniFormat);
}

std::optional<std::string> SettingsStore::TakeOpeningNotice() {
    return std::exchange(notice_, std::nullopt);
}

bool SettingsStore::Changes(const SettingsChange& change) const {
    Group group(*settings_, change.section);
    if (change.key.empty()) return !settings_->allKeys().isEmpty();
    const QVariant stored = settings_->value(QString::fromStdString(change.key));
    if (!change.value) return stored.isValid();
    return stored.typeId() != QMetaType::QString ||
           stored.toString() != QString::fromStdString(*change.value);
}

void SettingsStore::Apply(const std::vector<SettingsChange>& changes) {
    if (std::none_of(changes.begin(), changes.end(),
                     [this](const SettingsChange& change) { return Changes(change); }))
        return;
    if (!writable_) throw SettingsNotKept();
    settings_ = ReplaceSettingsFile(fileName_, [&](QSettings& settings) {
        for (const SettingsChange& change : changes) {
            Group group(settings, change.section);
            if (change.value)
                settings.setValue(QString::fromStdString(change.key),
                                  QString::fromStdString(*change.value));
            else
                settings.remove(QString::fromStdString(change.key));
        }
    });
}

void SettingsStore::SaveSetting(const std::string& section, const std::string& key,
                                const std::string& value) {
    Apply({{section, key, value}});
}

void SettingsStore::SaveSettings(const std::string& section,
                                 const std::vector<std::pair<std::string, std::string>>& values) {
    std::vector<SettingsChange> changes;
    for (const auto& [key, value] : values)
        changes.push_back({section, key, value});
    Apply(changes);
}

void SettingsStore::DeleteSetting(const std::string& section, const std::string& key) {
    if (key.empty()) return; // an empty key would name the whole section
    Apply({{section, key, std::nullopt}});
}

void SettingsStore::DeleteSettings(const std::string& section,
                                   const std::vector<std::string>& keys) {
    std::vector<SettingsChange> changes;
    for (const std::string& key : keys)
        if (!key.empty()) changes.push_back({section, key, std::nullopt});
    Apply(changes);
}

void SettingsStore::DeleteSection(const std::string& section) {
    Apply({{section, "", std::nullopt}});
}

std::string SettingsStore::GetSetting(const std::string& section, const std::string& key,
                                      const std::string& defaultValue) const {
    Group group(*settings_, section);
    const QVariant value = settings_->value(QString::fromStdString(key));
    return value.isValid() ? Text(value) : defaultValue;
}

std::vector<std::pair<std::string, std::string>>
SettingsStore::GetAllSettings(const std::string& section) const {
    Group group(*settings_, section);
    QStringList keys = settings_->childKeys();
    std::stable_sort(keys.begin(), keys.end(), NumericKeyBefore);
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const QString& key : keys) {
        // A hand-written "=value" gives an empty key, which no call can address: deleting it
        // would delete the whole section.
        if (key.isEmpty()) continue;
        pairs.emplace_back(key.toStdString(), Text(settings_->value(key)));
    }
    return pairs;
}

namespace {
std::unique_ptr<SettingsStore>& Current() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}
} // namespace

QString UserSettingsFileName() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/QXvane/QXvane.ini");
}

SettingsStore& Settings() {
    if (!Current()) Current() = std::make_unique<SettingsStore>();
    return *Current();
}

void UseSettingsFile(const QString& fileName) {
    Current() = std::make_unique<SettingsStore>(fileName);
}

#include "common/qt/SettingsStore.h"

#include "common/Failure.h"

#include <QSettings>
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

} // namespace

SettingsStore::SettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("QXvane"), QStringLiteral("QXvane"))) {}

SettingsStore::SettingsStore(const QString& fileName)
    : settings_(std::make_unique<QSettings>(fileName, QSettings::IniFormat)) {}

SettingsStore::~SettingsStore() = default;

void SettingsStore::Commit() {
    settings_->sync();
    if (settings_->status() != QSettings::NoError) throw Failure::SettingsWrite();
}

void SettingsStore::Recover() {
    // A QSettings goes on reporting a failure once it met one: a fresh one over the same file
    // tells whether the next write succeeds.
    if (settings_->status() != QSettings::NoError)
        settings_ = std::make_unique<QSettings>(settings_->fileName(), QSettings::IniFormat);
}

void SettingsStore::SaveSetting(const std::string& section, const std::string& key,
                                const std::string& value) {
    Recover();
    {
        Group group(*settings_, section);
        settings_->setValue(QString::fromStdString(key), QString::fromStdString(value));
    }
    Commit();
}

void SettingsStore::SaveSettings(const std::string& section,
                                 const std::vector<std::pair<std::string, std::string>>& values) {
    Recover();
    std::vector<std::pair<QString, QVariant>> before;
    {
        Group group(*settings_, section);
        for (const auto& [key, value] : values) {
            before.emplace_back(QString::fromStdString(key),
                                settings_->value(QString::fromStdString(key)));
            settings_->setValue(QString::fromStdString(key), QString::fromStdString(value));
        }
    }
    settings_->sync();
    if (settings_->status() == QSettings::NoError) return;
    {
        // Nothing of the failed write may reach the file with a later one.
        Group group(*settings_, section);
        for (const auto& [key, value] : before) {
            if (value.isValid())
                settings_->setValue(key, value);
            else
                settings_->remove(key);
        }
    }
    throw Failure::SettingsWrite();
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

void SettingsStore::DeleteSetting(const std::string& section, const std::string& key) {
    Recover();
    {
        Group group(*settings_, section);
        settings_->remove(QString::fromStdString(key));
    }
    Commit();
}

void SettingsStore::DeleteSection(const std::string& section) {
    Recover();
    {
        Group group(*settings_, section);
        settings_->remove(QString());
    }
    Commit();
}

QString SettingsStore::FileName() const {
    return settings_->fileName();
}

namespace {
std::unique_ptr<SettingsStore>& Current() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}
} // namespace

SettingsStore& Settings() {
    if (!Current()) Current() = std::make_unique<SettingsStore>();
    return *Current();
}

void UseSettingsFile(const QString& fileName) {
    Current() = std::make_unique<SettingsStore>(fileName);
}

#include "settings/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <map>
#include <memory>

namespace {

bool IsNumber(QStringView key) {
    return !key.isEmpty() && std::all_of(key.begin(), key.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

QStringView WithoutLeadingZeros(QStringView key) {
    while (key.size() > 1 && key.front() == QLatin1Char('0'))
        key = key.sliced(1);
    return key;
}

// Numeric keys in the order of their values.
bool NumberBefore(QStringView a, QStringView b) {
    const QStringView ta = WithoutLeadingZeros(a), tb = WithoutLeadingZeros(b);
    if (ta.size() != tb.size()) return ta.size() < tb.size();
    return ta < tb;
}

// UTF-16 text, told by its byte order mark: no line of it reads. (Elsewhere a NUL byte, as a crash
// or a power loss leaves whole blocks of them, costs only its line.)
bool IsNotText(const QByteArray& bytes) {
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

// The full keys of a section begin so; every key of the store when the section is empty.
QString Prefix(const std::string& section) {
    const QString name = IniName(QString::fromStdString(section));
    return name.isEmpty() ? name : name + QLatin1Char('/');
}

// A key's full name; empty when the key names nothing.
QString FullKey(const std::string& section, const std::string& key) {
    const QString name = IniName(QString::fromStdString(key));
    return name.isEmpty() ? name : Prefix(section) + name;
}

// The first key that begins with `prefix`, and the end of those that do.
template <class Values> auto Range(const Values& values, const QString& prefix) {
    auto first = values.lower_bound(IniKey::Of(prefix)), last = first;
    while (last != values.end() && last->first.StartsWith(prefix))
        ++last;
    return std::make_pair(first, last);
}

bool AnyBeginsWith(const IniValues& values, const QString& prefix) {
    const auto first = values.lower_bound(IniKey::Of(prefix));
    return first != values.end() && first->first.StartsWith(prefix);
}

// Applies one change to the values: IniValues, or a tree of them while many changes are applied.
template <class Values> void ApplyTo(Values& values, const SettingsChange& change) {
    if (change.key.empty()) {
        const auto [first, last] = Range(values, Prefix(change.section));
        values.erase(first, last);
        return;
    }
    const QString key = FullKey(change.section, change.key);
    if (key.isEmpty()) return;
    if (change.value) {
        values.insert_or_assign(IniKey::Of(key),
                                IniValue::OfText(QString::fromStdString(*change.value)));
        return;
    }
    // The key goes with whatever lies below it, as in the settings library.
    values.erase(IniKey::Of(key));
    const auto [first, last] = Range(values, key + QLatin1Char('/'));
    values.erase(first, last);
}

// As many changes as are made one by one in the array of values.
constexpr std::size_t kFewChanges = 32;

// How the game goes on with a file whose damaged lines alone were left out.
constexpr const char* kWithWhatWasRead = "le jeu continue avec tout ce qu'il a pu en lire";

std::string Quoted(const QString& name) {
    return "« " + name.toStdString() + " »";
}

} // namespace

SettingsStore::SettingsStore() : SettingsStore(UserSettingsFileName()) {}

SettingsStore::SettingsStore(const QString& fileName) : fileName_(fileName) {
    Open();
}

SettingsStore::~SettingsStore() = default;

void SettingsStore::Open() {
    const QString folder = QFileInfo(fileName_).absolutePath();
    const std::optional<QString> target = SettingsFileTarget(fileName_);
    const SettingsFileBytes file =
        target ? ReadSettingsFile(*target)
               : SettingsFileBytes{SettingsFileBytes::State::Unreadable, {}, {}};
    if (file.state == SettingsFileBytes::State::Unreadable) {
        writable_ = false;
        notice_ = "Le fichier des réglages " + Quoted(fileName_) +
                  " ne peut pas être lu : il appartient à un autre utilisateur, n'en permet pas "
                  "la lecture, ou n'est pas un fichier ordinaire. Le jeu fonctionne avec ses "
                  "réglages de départ, mais sans toucher à ce fichier : rien ne sera gardé "
                  "(options, meilleurs scores, parties enregistrées).";
        return;
    }
    target_ = *target;
    QDir().mkpath(folder);
    writable_ = SettingsFolderWritable(target_);
    if (file.state == SettingsFileBytes::State::TooLarge) {
        MoveTooLargeAside("le jeu repart avec ses réglages de départ");
        return;
    }
    if (file.state == SettingsFileBytes::State::Read) stamp_ = file.stamp;
    const bool notText = IsNotText(file.bytes);
    bool whole = true;
    if (!notText) {
        IniReading reading = ReadIniText(file.bytes);
        values_ = std::move(reading.values);
        whole = reading.whole;
        NoteLostLines(reading);
    }
    if (notText || !whole) {
        KeepDamagedAside(file.bytes, notText,
                         notText ? "le jeu repart avec ses réglages de départ" : kWithWhatWasRead);
        // Written anew at once, so that the next start finds it whole; if the disk refuses now,
        // the next write tries again.
        try {
            Write(values_);
        } catch (const Failure&) {
        }
    } else if (!writable_)
        notice_ = "Le dossier des réglages " + Quoted(folder) +
                  " n'accepte pas d'écriture : le jeu fonctionne, mais rien ne sera gardé "
                  "(options, meilleurs scores, parties enregistrées).";
}

void SettingsStore::MoveTooLargeAside(const std::string& goesOn) {
    const std::optional<QString> moved = writable_ ? MoveAside(target_) : std::nullopt;
    if (!moved) writable_ = false;
    Tell("Le fichier des réglages " + Quoted(fileName_) +
         " est bien plus grand qu'un fichier de réglages du jeu ne peut l'être : il n'a pas été "
         "lu. " +
         (moved
              ? "Il est mis de côté tel quel sous le nom " + Quoted(*moved) + ", et " + goesOn + "."
              : "Il ne peut pas être mis de côté : " + goesOn +
                    ", mais rien ne sera gardé, pour ne pas l'écraser."));
    stamp_.reset();
}

void SettingsStore::NoteLostLines(const IniReading& reading) {
    sectionsWithLostLines_.unite(reading.sectionsWithLostLines);
    linesLostUnderDamagedHeader_ |= reading.linesLostUnderDamagedHeader;
}

void SettingsStore::KeepDamagedAside(const QByteArray& bytes, bool notText,
                                     const std::string& goesOn) {
    aside_ = writable_ ? KeepCopyAside(fileName_, bytes) : std::nullopt;
    if (!aside_) {
        writable_ = false;
        Tell("Le fichier des réglages " + Quoted(fileName_) +
             " est endommagé et ne peut pas être mis de côté : " + goesOn +
             ", mais rien ne sera gardé, pour ne pas l'écraser.");
        return;
    }
    Tell("Le fichier des réglages " + Quoted(fileName_) +
         (notText ? " était endommagé."
                  : " était endommagé par endroits (des lignes modifiées à la main ou "
                    "abîmées, que le jeu ne sait pas lire).") +
         " Il est gardé tel quel sous le nom " + Quoted(*aside_) + ", et " + goesOn + ".");
}

void SettingsStore::Tell(const std::string& text) {
    notice_ = notice_.value_or("") + (notice_ ? " " : "") + text;
    if (onNotice_) onNotice_();
}

std::optional<std::string> SettingsStore::TakeNotice() {
    return std::exchange(notice_, std::nullopt);
}

void SettingsStore::OnNotice(std::function<void()> told) {
    onNotice_ = std::move(told);
    if (notice_ && onNotice_) onNotice_();
}

void SettingsStore::KeepAside() {
    if (aside_ || !writable_) return;
    const SettingsFileBytes file = ReadSettingsFile(target_);
    if (file.state != SettingsFileBytes::State::Read) return;
    aside_ = KeepCopyAside(fileName_, file.bytes);
    if (aside_)
        Tell("Le fichier des réglages " + Quoted(fileName_) +
             " est gardé tel qu'il était sous le nom " + Quoted(*aside_) + ".");
}

bool SettingsStore::Changes(const SettingsChange& change) const {
    if (change.key.empty()) return AnyBeginsWith(values_, Prefix(change.section));
    const QString key = FullKey(change.section, change.key);
    if (key.isEmpty()) return false;
    const auto stored = values_.find(IniKey::Of(key));
    if (change.value)
        return stored == values_.end() ||
               stored->second != IniValue::OfText(QString::fromStdString(*change.value));
    return stored != values_.end() || AnyBeginsWith(values_, key + QLatin1Char('/'));
}

void SettingsStore::ReadAgainIfChanged() {
    if (SettingsFileStampOf(target_) == stamp_) return;
    const SettingsFileBytes file = ReadSettingsFile(target_);
    if (file.state == SettingsFileBytes::State::TooLarge) {
        MoveTooLargeAside("le jeu garde les réglages qu'il avait lus");
        return;
    }
    // Gone, no more readable, or emptied: what the store holds is written back.
    if (file.state != SettingsFileBytes::State::Read || file.bytes.isEmpty()) return;
    const bool notText = IsNotText(file.bytes);
    IniReading reading;
    reading.whole = false;
    // What holds no text leaves the store as it was read before.
    if (!notText) {
        reading = ReadIniText(file.bytes);
        values_ = std::move(reading.values);
        NoteLostLines(reading);
    }
    stamp_ = file.stamp;
    // Kept aside before the write goes over it, and told; where it cannot be, nothing is
    // written any more.
    if (!reading.whole)
        KeepDamagedAside(file.bytes, notText,
                         notText ? "le jeu garde les réglages qu'il avait lus" : kWithWhatWasRead);
}

void SettingsStore::Write(const IniValues& values) {
    if (!writable_) throw SettingsNotKept();
    QDir().mkpath(QFileInfo(fileName_).absolutePath());
    stamp_ = ReplaceSettingsFile(target_, IniText(values));
}

void SettingsStore::Apply(const std::vector<SettingsChange>& changes) {
    if (std::none_of(changes.begin(), changes.end(),
                     [this](const SettingsChange& change) { return Changes(change); }))
        return;
    if (!writable_) throw SettingsNotKept();
    ReadAgainIfChanged();
    IniValues values = values_;
    // Each change to the array moves what follows it: many changes (the trim of a table of a
    // hundred thousand scores) are made in a tree, and the array made again once.
    if (changes.size() <= kFewChanges) {
        for (const SettingsChange& change : changes)
            ApplyTo(values, change);
    } else {
        std::map<IniKey, IniValue> tree;
        for (auto& [key, value] : values)
            tree.emplace_hint(tree.end(), std::move(key), std::move(value));
        for (const SettingsChange& change : changes)
            ApplyTo(tree, change);
        values = {};
        values.Reserve(tree.size());
        for (auto& [key, value] : tree)
            values.Add(key, std::move(value));
        values.Sort();
    }
    Write(values);
    values_ = std::move(values);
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
    return FindSetting(section, key).value_or(defaultValue);
}

std::optional<std::string> SettingsStore::FindSetting(const std::string& section,
                                                      const std::string& key) const {
    const QString full = FullKey(section, key);
    if (full.isEmpty()) return std::nullopt;
    const auto stored = values_.find(IniKey::Of(full));
    if (stored == values_.end()) return std::nullopt;
    return stored->second.Utf8Text();
}

bool SettingsStore::LostLinesIn(const std::string& section) const {
    return sectionsWithLostLines_.contains(IniName(QString::fromStdString(section)));
}

std::vector<std::string> SettingsStore::SectionNames() const {
    std::vector<std::string> names;
    const QString* last = nullptr;
    for (const auto& [key, value] : values_) {
        if (key.section.isEmpty() || (last && key.section == *last)) continue;
        names.push_back(key.section.toStdString());
        last = &key.section;
    }
    return names;
}

std::vector<std::pair<std::string, std::string>>
SettingsStore::GetAllSettings(const std::string& section) const {
    const QString prefix = Prefix(section);
    const auto [first, last] = Range(values_, prefix);
    std::vector<std::pair<QString, const IniValue*>> keys;
    for (auto entry = first; entry != last; ++entry) {
        const IniKey& full = entry->first;
        // The keys of a section of no slash are the names of its entries.
        QString key = full.section.size() + 1 == prefix.size() ? full.name
                                                               : full.Full().sliced(prefix.size());
        // What lies below a key of the section is not the section's own.
        if (!key.contains(QLatin1Char('/'))) keys.emplace_back(std::move(key), &entry->second);
    }
    // Numeric keys first, by value; the others after them in the store's own order.
    const auto numbers = std::stable_partition(keys.begin(), keys.end(),
                                               [](const auto& key) { return IsNumber(key.first); });
    std::stable_sort(keys.begin(), numbers,
                     [](const auto& a, const auto& b) { return NumberBefore(a.first, b.first); });
    std::vector<std::pair<std::string, std::string>> pairs;
    pairs.reserve(keys.size());
    for (const auto& [key, value] : keys)
        pairs.emplace_back(key.toUtf8().toStdString(), value->Utf8Text());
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

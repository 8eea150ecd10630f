/*
 * Reads the "Outils" section of the settings store: two words go into the program state, and each
 * web address passes through StoredWebAddress, which parses it strictly and keeps it only when
 * IsWebAddress accepts it. Plain addresses come back encoded or empty, while look-up bases also
 * refuse a fragment and fall back to their defaults. SitePage builds its page address on the site
 * address.
 */
#include "common/qt/HiddenSettings.h"

#include "common/ProgramState.h"
#include "common/qt/UrlOpener.h"
#include "settings/SettingsStore.h"

#include <QUrl>
#include <optional>

namespace {

// The stored address of `key` when it is an http or https address.
std::optional<QUrl> StoredWebAddress(const SettingsStore& store, const char* key) {
    // Parsed strictly; an absent key reads as an empty text.
    const QUrl url(QString::fromStdString(store.GetSetting(kHiddenSettingsSection, key, "")),
                   QUrl::StrictMode);
    if (!IsWebAddress(url)) return std::nullopt;
    return url;
}

// The stored address of `key`, encoded; empty when it is not taken.
std::string StoredWebAddressOrNone(const SettingsStore& store, const char* key) {
    const std::optional<QUrl> url = StoredWebAddress(store, key);
    return url ? url->toEncoded().toStdString() : std::string();
}

// A look-up base: a word is appended to it, which a fragment would swallow.
std::optional<std::string> LookUpBase(const SettingsStore& store, const char* key) {
    const std::optional<QUrl> url = StoredWebAddress(store, key);
    if (!url || url->hasFragment()) return std::nullopt;
    return url->toEncoded().toStdString();
}

} // namespace

void ReadHiddenSettings(const SettingsStore& store) {
    State().NomDiagnostic =
        store.GetSetting(kHiddenSettingsSection, "NomDiagnostic", kDefaultNomDiagnostic);
    State().MotAcces = store.GetSetting(kHiddenSettingsSection, "MotAcces", kDefaultMotAcces);
}

std::string SiteAddress(const SettingsStore& store) {
    return StoredWebAddressOrNone(store, "AdresseSite");
}

std::string SitePage(const SettingsStore& store, const char* page) {
    const std::string address = SiteAddress(store);
    if (address.empty()) return {};
    QUrl site = QUrl::fromEncoded(QByteArray::fromStdString(address), QUrl::StrictMode)
                    .adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    QString folder = site.path(QUrl::FullyEncoded);
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    // The page is already encoded, so TolerantMode takes its percent escapes as given.
    site.setPath(folder + QString::fromUtf8(page), QUrl::TolerantMode);
    return site.toEncoded().toStdString();
}

std::string WordCheckAddress(const SettingsStore& store) {
    // A missing address, one that is not a web address, or one with a fragment gives the default.
    return LookUpBase(store, "AdresseValidite").value_or(kDefaultAdresseValidite);
}

std::string EncyclopediaAddress(const SettingsStore& store) {
    return LookUpBase(store, "AdresseEncyclopedie").value_or(kDefaultAdresseEncyclopedie);
}

std::string HelpAddress(const SettingsStore& store) {
    // Unlike the look-ups, these have no default: an address that is not taken gives an empty
    // text.
    return StoredWebAddressOrNone(store, "AdresseAide");
}

std::string SocialPageAddress(const SettingsStore& store) {
    return StoredWebAddressOrNone(store, "AdressePage");
}

std::string VideoAddress(const SettingsStore& store) {
    return StoredWebAddressOrNone(store, "AdresseVideo");
}

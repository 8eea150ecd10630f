#include "common/qt/HiddenSettings.h"

#include "common/ProgramState.h"
#include "common/qt/SettingsStore.h"
#include "common/qt/UrlOpener.h"

#include <QUrl>

void ReadHiddenSettings(const SettingsStore& store) {
    State().NomDiagnostic =
        store.GetSetting(kHiddenSettingsSection, "NomDiagnostic", kDefaultNomDiagnostic);
    State().MotAcces = store.GetSetting(kHiddenSettingsSection, "MotAcces", kDefaultMotAcces);
}

std::string SiteAddress(const SettingsStore& store) {
    const QUrl url(QString::fromStdString(store.GetSetting(kHiddenSettingsSection, "AdresseSite",
                                                           kDefaultAdresseSite)),
                   QUrl::StrictMode);
    if (!IsWebAddress(url)) return kDefaultAdresseSite;
    return url.toEncoded().toStdString();
}

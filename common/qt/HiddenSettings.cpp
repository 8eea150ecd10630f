#include "common/qt/HiddenSettings.h"

#include "common/ProgramState.h"
#include "common/qt/SettingsStore.h"

void ReadHiddenSettings(const SettingsStore& store) {
    State().NomDiagnostic = store.GetSetting("Outils", "NomDiagnostic", kDefaultNomDiagnostic);
}

/*
 * Runs the first start-up steps on a window that is never shown, as a chain of timers in which
 * each handler starts the next. FormLoad fills the shared program state and starts TimReg. TimReg
 * reports, in a single box, what reading the options and opening the settings file had to say,
 * then starts TimDef. TimDef loads the definition lines and starts the last timer, which loads
 * Frm11Dem; Frm11Dem then unloads this window.
 */
#include "startup/Frm10Init.h"

#include "common/MessageBox.h"
#include "common/ProgramState.h"
#include "common/Scheduler.h"
#include "settings/SettingsStore.h"
#include "startup/OptionsCodec.h"
#include "startup/RequiredResource.h"
#include "startup/StartupWindows.h"

QWidget* Frm10Init::BuildControls() {
    auto* window = new QWidget;
    ui_ = std::make_unique<Controls>(Controls{
        AddTimer(window, [this] { TimReg_Timer(); }),
        AddTimer(window, [this] { TimDef_Timer(); }),
        AddTimer(window, [this] { TimFrm11Dem_Timer(); }),
    });
    return window;
}

void Frm10Init::FormLoad() {
    ProgramState& s = State();
    s.TitreJeu = "Tavelune";
    s.NomJoueurSaisi.clear();
    s.SautLigne = "\r\n";
    s.NumVersion = kLblVerNormal;
    ui_->TimReg->Start(100);
}

void Frm10Init::TimReg_Timer() {
    // What reading the options and opening the file have to tell, in one box.
    std::string told = ReadOptions(Settings()).value_or("");
    if (const std::optional<std::string> notice = Settings().TakeNotice())
        told += (told.empty() ? "" : State().SautLigne + State().SautLigne) + *notice;
    if (!told.empty()) MsgBox(told, kBoxInformation, State().TitreJeu);
    ui_->TimDef->Start(200);
}

void Frm10Init::TimDef_Timer() {
    State().LignesDef = TextLines::View(RequiredResource("DATADEF", 100));
    ui_->TimFrm11Dem->Start(200);
}

void Frm10Init::TimFrm11Dem_Timer() {
    Windows().Frm11Dem.Load();
}

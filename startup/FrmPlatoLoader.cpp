#include "startup/FrmPlatoLoader.h"

#include "common/EndProgram.h"
#include "common/MessageBox.h"
#include "common/ProgramState.h"

namespace {

std::function<void()>& Loader() {
    static std::function<void()> loader;
    return loader;
}

void BoardNotBuilt() {
    ProgramState& s = State();
    s.Message = "Le plateau de jeu n'est pas encore construit." + s.SautLigne +
                "Le programme s'arrête ici.";
    MsgBox(64);
    EndProgram();
}

} // namespace

void LoadFrmPlato() {
    if (Loader())
        Loader()();
    else
        BoardNotBuilt();
}

void SetFrmPlatoLoader(std::function<void()> loader) {
    Loader() = std::move(loader);
}

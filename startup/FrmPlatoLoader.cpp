#include "startup/FrmPlatoLoader.h"

#include "board/BoardWindows.h"

namespace {

std::function<void()>& Loader() {
    static std::function<void()> loader;
    return loader;
}

} // namespace

void LoadFrmPlato() {
    if (Loader())
        Loader()();
    else
        Board().FrmPlato.Load();
}

void SetFrmPlatoLoader(std::function<void()> loader) {
    Loader() = std::move(loader);
}

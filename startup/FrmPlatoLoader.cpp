/*
 * Keeps one board loader in a function-local static and runs it, if any, on request.
 */
#include "startup/FrmPlatoLoader.h"

namespace {

std::function<void()>& Loader() {
    static std::function<void()> loader;
    return loader;
}

} // namespace

void LoadFrmPlato() {
    if (Loader()) Loader()();
}

void SetFrmPlatoLoader(std::function<void()> loader) {
    Loader() = std::move(loader);
}

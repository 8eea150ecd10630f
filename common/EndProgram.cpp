#include "common/EndProgram.h"

#include <cstdlib>

namespace {
std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}
} // namespace

void EndProgram() {
    if (Hook()) Hook()();
    std::_Exit(0);
}

void SetEndProgramHook(std::function<void()> hook) {
    Hook() = std::move(hook);
}

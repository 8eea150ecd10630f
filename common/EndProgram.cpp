#include "common/EndProgram.h"

#include <cstdlib>
#include <utility>

namespace {
std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}
std::function<void()>& Release() {
    static std::function<void()> release;
    return release;
}
} // namespace

void EndProgram() {
    // The stored release is emptied before it runs, so a later EndProgram call will not run it a
    // second time.
    if (const std::function<void()> release = std::exchange(Release(), {})) release();
    // A hook installed by tests can throw from here, so the exit below is reached only when no
    // hook is set or the hook returns.
    if (Hook()) Hook()();
    // std::_Exit skips atexit handlers and static destructors, so nothing else runs after this.
    std::_Exit(0);
}

void SetEndProgramHook(std::function<void()> hook) {
    Hook() = std::move(hook);
}

void SetEndProgramRelease(std::function<void()> release) {
    Release() = std::move(release);
}

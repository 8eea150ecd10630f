/*
 * Provides an end-of-program hook for tests that counts each call and throws ProgramEnded instead.
 * It fails the test when any Qt library function is among the callers, since the exception would
 * then pass through Qt's event dispatch. WriteRealEndMark writes a marker to standard error.
 */
#include "support/ProgramEnd.h"

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <execinfo.h>

namespace {

// Whether a function of a Qt library is among the callers.
bool QtFramesOnStack() {
    void* frames[256];
    // At most 256 frames are captured, so deeper callers go unchecked.
    const int count = backtrace(frames, 256);
    for (int i = 0; i < count; ++i) {
        Dl_info info;
        // dladdr names the shared object holding each return address, and a name containing
        // "libQt6" marks a Qt frame.
        if (dladdr(frames[i], &info) != 0 && info.dli_fname &&
            std::strstr(info.dli_fname, "libQt6"))
            return true;
    }
    return false;
}

} // namespace

std::function<void()> ThrowingEndHook(int& calls) {
    return [&calls] {
        ++calls;
        if (QtFramesOnStack())
            ADD_FAILURE() << "the program ends inside Qt's dispatch: call the handler itself, or "
                             "check the real end with ExpectRealEnd";
        throw ProgramEnded{};
    };
}

void WriteRealEndMark() {
    std::fputs(kRealEndMark, stderr);
}

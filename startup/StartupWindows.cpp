/*
 * Returns the one StartupWindows, made on first use.
 */
#include "startup/StartupWindows.h"

StartupWindows& Windows() {
    static StartupWindows windows;
    return windows;
}

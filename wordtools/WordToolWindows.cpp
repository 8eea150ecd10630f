/*
 * Keeps one set of word tool windows, built on first call.
 */
#include "wordtools/WordToolWindows.h"

WordToolWindows& WordTools() {
    static WordToolWindows windows;
    return windows;
}

/*
 * Hands out the one ResultsWindows, built on first call.
 */
#include "results/ResultsWindows.h"

ResultsWindows& Results() {
    static ResultsWindows windows;
    return windows;
}

#pragma once

#include "results/FrmFini.h"

// The windows of a game's results, each one object for the whole run.
struct ResultsWindows {
    ::FrmFini FrmFini;
};

ResultsWindows& Results();

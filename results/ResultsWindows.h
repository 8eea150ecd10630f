#pragma once

#include "results/FrmBest.h"
#include "results/FrmFini.h"

// The windows of a game's results, each one object for the whole run.
struct ResultsWindows {
    ::FrmFini FrmFini;
    ::FrmBest FrmBest;
};

ResultsWindows& Results();

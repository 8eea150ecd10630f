#pragma once

#include "wordtools/FrmLesMots.h"
#include "wordtools/FrmListMots.h"

// The word tools' windows, each one object for the whole run:
// `WordTools().FrmLesMots.ShowFor(rack)`.
struct WordToolWindows {
    ::FrmLesMots FrmLesMots;
    ::FrmListMots FrmListMots;
};

WordToolWindows& WordTools();

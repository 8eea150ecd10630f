#pragma once

// The name written on the first run.
inline constexpr const char* kDefaultPlayerName = "Camille";

// Puts the first-run options into the program state.
void SetDefaultOptions();

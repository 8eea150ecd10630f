#pragma once

// The name written on the first run.
inline constexpr const char* kDefaultPlayerName = "Camille";

struct ProgramState;

// Puts the first-run options into `state`.
void SetDefaultOptions(ProgramState& state);

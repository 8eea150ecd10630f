#pragma once

#include <functional>

// Ends the program at once: no further event runs, no window closes and nothing is written
// (every settings write is already on disk). The only way the program ends. What the program
// holds outside itself (its single-copy lock) is given back first.
[[noreturn]] void EndProgram();

// Replaces what ending does (tests make it throw, so that the caller's remaining steps are
// skipped just as they would be); an empty hook restores the real end.
void SetEndProgramHook(std::function<void()> hook);

// What ending gives back before anything else, once; empty: nothing.
void SetEndProgramRelease(std::function<void()> release);

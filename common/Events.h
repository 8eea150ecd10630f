#pragma once

#include <cstdint>
#include <functional>

// Lets pending window events run during a long computation. The window side installs what
// running them means; calls closer together than the interval do nothing, so a long search
// that asks often is not slowed down.
void LetEventsRun();

// Installs the hook (an empty one makes LetEventsRun do nothing) and the least time between
// two runs, in milliseconds.
void SetEventsHook(std::function<void()> hook, std::int64_t minIntervalMs = 20);

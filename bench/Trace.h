#pragma once

#include <cstdio>
#include <string>

// With --trace, what the robot does and the boxes it answers, told on stderr next to the
// violations, to follow a game that went wrong.
inline bool& Tracing() {
    static bool tracing = false;
    return tracing;
}

inline void Trace(const std::string& what) {
    if (Tracing()) std::fprintf(stderr, "  %s\n", what.c_str());
}

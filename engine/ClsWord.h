#pragma once

#include <cstdint>
#include <string>

// A move: the word as laid from its first square to its last (ordinary tiles in lower case,
// jokers in upper case, the board's own letters included), its place ("H8" across, "8H"
// down) and its points.
struct ClsWord {
    std::string Express;
    std::string Place;
    std::int16_t CountP = 0;

    bool operator==(const ClsWord&) const = default;
};

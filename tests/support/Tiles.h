#pragma once

#include <algorithm>
#include <string>

// `tiles` in sorted order, to compare what a game holds with a bag.
inline std::string Sorted(std::string tiles) {
    std::sort(tiles.begin(), tiles.end());
    return tiles;
}

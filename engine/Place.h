#pragma once

#include <string>
#include <string_view>

// Place notation: a row letter "A".."O" then a column number 1..15 ("H8") is a word read
// across from that square; the column number first ("8H") a word read down.
struct Coordinates {
    int row = -1;       // 0..14, -1 when the place has no row letter
    int column = -1;    // 0..14, -1 when its number is not 1..15
    bool across = true; // row letter first

    bool Valid() const { return row >= 0 && column >= 0; }
};

// Reads a place as it is given (no case change, no trimming).
Coordinates ReadPlace(std::string_view place);
// Reads a place typed or stored loosely: surrounding blanks removed, upper-cased; a place of
// more than three characters is refused.
Coordinates ReadLoosePlace(std::string_view place);
// The notation of a square and direction.
std::string WritePlace(int column, int row, bool across);

/*
 * Reads and writes place notation. ReadPlace takes the row letter from the front (across) or,
 * failing that, from the back (down), and the column from the digits on the other side.
 * ReadLoosePlace trims and upper-cases the text before handing it to ReadPlace, and WritePlace
 * builds the same notation from a square.
 */
#include "engine/Place.h"

#include "lexicon/Letters.h"

namespace {

bool IsRowLetter(char c) {
    return c >= 'A' && c <= 'O';
}

// The number its leading digits make, leading blanks skipped; 0 without digits.
int LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    int value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Stopping past 100 keeps a long run of digits from overflowing; any such value fails the
        // 1..15 test later.
        if (value > 100) return value; // far enough outside the board to stop counting
    }
    return value;
}

} // namespace

Coordinates ReadPlace(std::string_view place) {
    Coordinates result;
    if (place.empty()) return result;
    int number = 0;
    if (IsRowLetter(place.front())) {
        result.row = place.front() - 'A';
        number = LeadingNumber(place.substr(1));
    } else if (IsRowLetter(place.back())) {
        result.row = place.back() - 'A';
        result.across = false;
        // "8H" gives row 7 and number 8, so column 7, read down.
        number = LeadingNumber(place.substr(0, place.size() - 1));
    } else {
        return result;
    }
    // An out-of-range number leaves column -1 while the row stays set, so Valid() is false.
    if (number >= 1 && number <= 15) result.column = number - 1;
    return result;
}

Coordinates ReadLoosePlace(std::string_view place) {
    const std::size_t first = place.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = place.find_last_not_of(' ');
    // " h8 " trims to "h8", which is upper-cased to "H8".
    if (last - first + 1 > 3) return {};
    return ReadPlace(UpperCased(place.substr(first, last - first + 1)));
}

std::string WritePlace(int column, int row, bool across) {
    const std::string letter(1, static_cast<char>('A' + row));
    const std::string number = std::to_string(column + 1);
    return across ? letter + number : number + letter;
}

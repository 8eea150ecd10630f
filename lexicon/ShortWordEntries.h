#pragma once

#include <optional>
#include <string>
#include <string_view>

class TextLines;

// A line of the two- and three-letter word list (resource "M23"), in Windows-1252:
// KEY "§" DISPLAY "$" " - " code " - " definition. Its entry in the word lists, in UTF-8: the key,
// " - ", the display form in lower case (accents kept), ": " and everything after the "$", so
// "AA§AA$ - n - Coulée de lave." gives "AA - aa:  - n - Coulée de lave.". Nothing for a line
// without "§" and a later "$", or whose key is not two or three letters A to Z.
std::optional<std::string> ShortWordEntry(std::string_view line);

// The two definition pages of the word lists: the entries of the two-letter and of the
// three-letter words, in list order, one a line ("\n" between them). Lines that give no entry
// (an empty last line, a malformed one) are left out.
struct ShortWordPages {
    std::string twoLetters;
    std::string threeLetters;
};
ShortWordPages BuildShortWordPages(const TextLines& lines);

#pragma once

#include <optional>
#include <string>
#include <string_view>

class TextLines;

// What the board's box shows of the best move that a hint found.
struct HintView {
    std::string word;      // in upper case
    std::string position;  // the row letter, "-", the column number: "H-8"
    std::string direction; // " Horizontal" or " Vertical", with its leading blank
    int points = 0;
    // "Définition: " and the word's definition; empty when the word has none.
    std::string definition;

    // The position as the box shows it: the position text, a blank, the direction.
    std::string PositionLine() const { return position + " " + direction; }
};

// The first square of a move: row "A".."O" and column number "1".."15".
struct HintSquare {
    std::string row;
    std::string column;
};
// Reads the square of a move's place, across ("H8") or down ("8H"); nothing when the place
// names no square of the board.
std::optional<HintSquare> HintSquareOf(std::string_view place);
// The position text of a square: "H-8".
std::string PositionText(const HintSquare& square);

// The status line's summary of a hint: "Solution: " WORD, "Position: " with the position and
// the direction, "Nombre de points: " n, one a line.
std::string HintSummary(const HintView& view, const std::string& lineBreak);

// The definition that the two- and three-letter word list gives `word` (in upper case): the text
// after the first "$" of the line whose key before "§" is the word, in UTF-8 (" - n - ...");
// nothing when no line has that key.
std::optional<std::string> ShortWordDefinition(const TextLines& lines, std::string_view word);

// Where the hint's mark stands over a board picture `boardWidth` pixels wide: the cross-hair's
// vertical line at x, running down to the square's top edge `top`; its horizontal line at y,
// running across to the square's left edge `left`; the marker's top-left corner, half a square
// up and left of the crossing; the side of a square. `row` and `column` are 0..14.
struct CrossHair {
    int x = 0;
    int y = 0;
    int top = 0;
    int left = 0;
    int markerLeft = 0;
    int markerTop = 0;
    int square = 0;
};
CrossHair CrossHairAt(int boardWidth, int row, int column);

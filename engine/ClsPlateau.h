#pragma once

#include "engine/ClsWord.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A 15×15 board of letters with its premium squares: laying and reading words by place,
// and scoring moves. A square holds no letter, an ordinary tile "a".."z" or a joker "A".."Z"
// standing for that letter. Squares are (column, row), both 0..14.
class ClsPlateau {
public:
    static constexpr int kSize = 15;

    ClsPlateau();

    // The next occupied square, row by row from "A", as "H8"; "" once every square has been
    // passed, until a reset (which also answers "").
    std::string SubFindLet(bool reset);
    // Transposes the board: the letter at (c, r) goes to (r, c).
    void SubPlat();

    bool SubWordFirst() const { return FirstWord; }
    void SubWordFirst(bool first) { FirstWord = first; }

    // The cell letter of a square: "", "a".."z" or "A".."Z"; "" outside the board.
    std::string SubCase(int col, int row) const;
    // Sets a square to "", "a".."z" or "A".."Z"; anything else, or a square outside the board,
    // is ignored.
    void SubCase(int col, int row, std::string_view letter);

    // Lays a move: each character of Express on its square, "-" emptying it. A move whose
    // place cannot be read, that does not fit, or that holds other characters lays nothing.
    // Always answers false.
    bool SubCaserWord(const ClsWord& word);
    std::int16_t SubTrouverLigne(std::string_view place) const;
    std::int16_t SubColumn(std::string_view place) const;
    // The letters from the place's square onwards in its direction up to an empty square,
    // in upper case.
    std::string GetMot(std::string_view place) const;
    // The place of the transposed square with the other direction: H3 <-> 8C.
    static std::string SubTurnPlace(std::string_view place);

    // The points of a letter: its value for "a".."z", 0 for anything else (jokers, "?").
    static std::int16_t SubScoreLetters(std::string_view letter);
    static std::int16_t LetterPoints(char letter);
    // Scores the move `word` read across from `place` (a horizontal place of the board as it
    // stands) and places its jokers, if it names any as " (xy)", where they score most, ties
    // going to the last squares tried. With `turn` the board is transposed and the move's
    // place is given for the real board. Without a joker part, `word` takes the board's
    // letters where it passes over them.
    ClsWord SubScoreH(std::string& word, std::string_view place, bool turn);

    // The letter of a square, 0 when empty; the square must be on the board.
    char Cell(int col, int row) const { return board_[row][col]; }
    char PremiumAt(int col, int row) const { return premium_[row][col]; }

    std::int16_t ScanCol = 0;
    std::int16_t ScanRow = 0;
    bool FirstWord = true;
    std::string Direction = "H";

private:
    using Grid = std::array<std::array<char, kSize>, kSize>; // [row][column]

    std::int16_t SubScoreWord(std::string& word, std::string_view place) const;
    std::int16_t CrossWord(int col, int row, char tile) const;

    Grid board_{};
    Grid premium_{};
};

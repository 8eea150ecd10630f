/*
 * Holds the board grid and reads, writes and transposes it by square or by place. The premium
 * table is built at compile time from eight row strings, with the lower rows mirroring the upper
 * ones. A search transposes board_ with SubPlat and flips Direction; Squares reads through
 * Direction to give the normal orientation, and SetSquares resets Direction to "H". SubFindLet
 * walks the squares with the public cursor ScanCol/ScanRow, which persists between calls.
 */
#include "engine/ClsPlateau.h"

#include "common/Events.h"
#include "engine/Place.h"
#include "lexicon/ClsDico.h"
#include "lexicon/Letters.h"

namespace {

// Rows "A" to "H"; rows "I" to "O" mirror "G" down to "A".
constexpr std::array<const char*, 8> kPremiumRows = {
    "400100040001004", "030002000200030", "003000101000300", "100300010003001",
    "000030000030000", "020002000200020", "001000101000100", "400100030001004"};

constexpr BoardSquares::Grid PremiumLayout() {
    BoardSquares::Grid layout{};
    for (int row = 0; row < ClsPlateau::kSize; ++row)
        for (int col = 0; col < ClsPlateau::kSize; ++col)
            layout[row][col] = kPremiumRows[row < 8 ? row : 14 - row][col];
    return layout;
}

bool IsCellLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool OnBoard(int col, int row) {
    return col >= 0 && col < ClsPlateau::kSize && row >= 0 && row < ClsPlateau::kSize;
}

} // namespace

constinit const ClsPlateau::Grid ClsPlateau::kPremiums = PremiumLayout();

ClsPlateau::ClsPlateau(std::shared_ptr<const ClsDico> dico, std::vector<int> letterValues)
    : dico_(std::move(dico)), letterValues_(std::move(letterValues)) {
    // Expr gets the board's dictionary for its own searches.
    Expr.SubDico(dico_);
}

char ClsPlateau::Premium(int col, int row) {
    return OnBoard(col, row) ? kPremiums[row][col] : '0';
}

BoardSquares ClsPlateau::Squares() const {
    BoardSquares squares{board_, FirstWord};
    // While the grid is transposed (Direction "V"), each square is read swapped back.
    if (Direction == "V")
        for (int row = 0; row < kSize; ++row)
            for (int col = 0; col < kSize; ++col)
                squares.cells[row][col] = board_[col][row];
    return squares;
}

void ClsPlateau::SetSquares(const BoardSquares& squares) {
    // A running search owns the grid, so the call changes nothing.
    if (Searching) return;
    board_ = squares.cells;
    FirstWord = squares.firstWord;
    Direction = "H";
}

std::string ClsPlateau::SubFindLet(bool reset) {
    if (reset) {
        ScanCol = 0;
        ScanRow = 0;
        return "";
    }
    while (ScanRow < kSize) {
        const int col = ScanCol, row = ScanRow;
        // The cursor moves on before returning, so the next call starts after the square just
        // reported; after (14,14) ScanRow reaches 15 and every call answers "" until a reset.
        if (++ScanCol == kSize) {
            ScanCol = 0;
            ++ScanRow;
        }
        if (board_[row][col]) return WritePlace(col, row, true);
    }
    return "";
}

void ClsPlateau::SubPlat() {
    LetEventsRun();
    // The copy is needed because transposing board_ from itself would read squares already
    // overwritten.
    const Grid work = board_;
    LetEventsRun();
    for (int row = 0; row < kSize; ++row)
        for (int col = 0; col < kSize; ++col)
            board_[col][row] = work[row][col];
    // Events that run from here see the board and its direction agree.
    Direction = Direction == "H" ? "V" : "H";
    LetEventsRun();
}

std::string ClsPlateau::SubCase(int col, int row) const {
    // Empty squares and squares off the board both give "".
    if (!OnBoard(col, row) || !board_[row][col]) return "";
    return std::string(1, board_[row][col]);
}

void ClsPlateau::SubCase(int col, int row, std::string_view letter) {
    if (!OnBoard(col, row)) return;
    if (letter.empty())
        board_[row][col] = 0;
    else if (letter.size() == 1 && IsCellLetter(letter[0]))
        board_[row][col] = letter[0];
}

bool ClsPlateau::SubCaserWord(const ClsWord& word) {
    const Coordinates at = ReadLoosePlace(word.Place);
    const int length = static_cast<int>(word.Express.size());
    // Across from column 10, a five-letter Express ends at column 14 and fits, while a six-letter
    // one would pass the edge and lays nothing.
    if (!at.Valid() || (at.across ? at.column : at.row) + length > kSize) return false;
    for (char c : word.Express)
        if (c != '-' && !IsCellLetter(c)) return false;
    // Every character is checked before any square is written, so a refused move leaves the board
    // unchanged.
    for (int i = 0; i < length; ++i) {
        const char c = word.Express[i];
        char& square = at.across ? board_[at.row][at.column + i] : board_[at.row + i][at.column];
        square = c == '-' ? 0 : c;
    }
    return false;
}

std::int16_t ClsPlateau::SubTrouverLigne(std::string_view place) const {
    return static_cast<std::int16_t>(ReadPlace(place).row);
}

std::int16_t ClsPlateau::SubColumn(std::string_view place) const {
    return static_cast<std::int16_t>(ReadPlace(place).column);
}

std::string ClsPlateau::GetMot(std::string_view place) const {
    const Coordinates at = ReadLoosePlace(place);
    if (!at.Valid()) return "";
    std::string word;
    // Reading stops at the first empty square or at the board's edge.
    for (int col = at.column, row = at.row; OnBoard(col, row) && board_[row][col];
         at.across ? ++col : ++row) {
        const char c = board_[row][col];
        word += AsciiUpper(c);
    }
    return word;
}

std::string ClsPlateau::SubTurnPlace(std::string_view place) {
    const Coordinates at = ReadPlace(place);
    if (!at.Valid()) return "";
    // Row and column swap and the direction flips, so square (c, r) across becomes (r, c) down.
    return WritePlace(at.row, at.column, !at.across);
}

// The rules that the player's tiles must meet to make a move, checked in a fixed order on
// copies of the board, and the move's points from the engine's own scoring.
#include "game/LiveCheck.h"

#include "engine/ClsPlateau.h"
#include "engine/Place.h"
#include "lexicon/Letters.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

using Grid = BoardSquares::Grid; // [row][column]

constexpr int kSize = BoardSquares::kSize;
constexpr int kCentre = 7;
// The longest word of the dictionary: a longer run of letters is never a word.
constexpr std::size_t kLongestWord = 12;

bool OnBoard(int col, int row) {
    return col >= 0 && col < kSize && row >= 0 && row < kSize;
}

char At(const Grid& cells, int col, int row) {
    return OnBoard(col, row) ? cells[row][col] : 0;
}

bool HoldsLetter(const Grid& cells) {
    return cells != Grid{};
}

// At most a rack of tiles, each a letter on a free square of the board, no two on one square.
bool CanLie(const std::vector<LaidTile>& laid, const Grid& cells) {
    if (laid.size() > static_cast<std::size_t>(ClsPlateau::kRackTiles)) return false;
    Grid taken = cells;
    for (const LaidTile& t : laid) {
        if (AsciiLetterCode(t.letter) == 0 || !OnBoard(t.column, t.row) || taken[t.row][t.column])
            return false;
        taken[t.row][t.column] = t.letter;
    }
    return true;
}

bool LetterAcross(const LaidTile& t, const Grid& cells) {
    return At(cells, t.column + 1, t.row) || At(cells, t.column - 1, t.row);
}

bool LetterAboveOrBelow(const LaidTile& t, const Grid& cells) {
    return At(cells, t.column, t.row + 1) || At(cells, t.column, t.row - 1);
}

bool CoversCentre(const std::vector<LaidTile>& laid) {
    return std::any_of(laid.begin(), laid.end(),
                       [](const LaidTile& t) { return t.column == kCentre && t.row == kCentre; });
}

bool TouchesLetter(const std::vector<LaidTile>& laid, const Grid& cells) {
    return std::any_of(laid.begin(), laid.end(), [&](const LaidTile& t) {
        return LetterAcross(t, cells) || LetterAboveOrBelow(t, cells);
    });
}

// Whether the move runs down; nothing when the tiles are not in one line, or when a single
// tile touches no letter to give it a direction.
std::optional<bool> RunsDown(const std::vector<LaidTile>& laid, const Grid& cells) {
    const LaidTile& ref = laid.front();
    if (laid.size() == 1) {
        // Touching letters both ways, it is read down and its across word is a cross word.
        if (LetterAboveOrBelow(ref, cells)) return true;
        if (LetterAcross(ref, cells)) return false;
        return std::nullopt;
    }
    const bool down = laid[1].column == ref.column;
    if (!down && laid[1].row != ref.row) return std::nullopt;
    for (const LaidTile& t : laid)
        if (down ? t.column != ref.column : t.row != ref.row) return std::nullopt;
    return down;
}

Grid Transposed(const Grid& cells) {
    Grid transposed;
    for (int row = 0; row < kSize; ++row)
        for (int col = 0; col < kSize; ++col)
            transposed[col][row] = cells[row][col];
    return transposed;
}

bool IsWord(const ClsExpressions& expr, const std::string& word) {
    return word.size() <= kLongestWord && expr.SubWordIsTrue(word);
}

} // namespace

ClsWord SubVerifPose(const std::vector<LaidTile>& laid, const BoardSquares& board,
                     const std::shared_ptr<const ClsDico>& dico,
                     const std::vector<int>& letterValues, bool gameOpened) {
    const ClsWord refused;
    if (laid.empty() || !CanLie(laid, board.cells)) return refused;
    // As the move search decides: a board without letters always takes a first move.
    const bool firstMove = !HoldsLetter(board.cells) || (board.firstWord && !gameOpened);
    if (firstMove && laid.size() == 1) return refused;
    const std::optional<bool> down = RunsDown(laid, board.cells);
    if (!down) return refused;
    if (firstMove ? !CoversCentre(laid) : !TouchesLetter(laid, board.cells)) return refused;

    // From here the move is read across: a move that runs down is read on the transposed board.
    ClsPlateau scratch(dico, letterValues);
    scratch.SetSquares({*down ? Transposed(board.cells) : board.cells, board.firstWord});
    Grid tiles{};
    for (const LaidTile& t : laid)
        (*down ? tiles[t.column][t.row] : tiles[t.row][t.column]) = t.letter;
    const int row = *down ? laid.front().column : laid.front().row;
    const auto occupied = [&](int col) { return tiles[row][col] || scratch.Cell(col, row); };

    int start = *down ? laid.front().row : laid.front().column;
    while (start > 0 && occupied(start - 1))
        --start;
    std::string word;
    std::size_t met = 0;
    for (int col = start; col < kSize && occupied(col); ++col) {
        met += tiles[row][col] != 0;
        word += tiles[row][col] ? tiles[row][col] : scratch.Cell(col, row);
    }
    // A tile that the word does not reach lies beyond an empty square.
    if (met < laid.size() || !IsWord(scratch.Expr, word)) return refused;

    for (int col = start; col < start + static_cast<int>(word.size()); ++col) {
        if (!tiles[row][col]) continue;
        scratch.SubCase(col, row, std::string(1, tiles[row][col]));
        int top = row;
        while (top > 0 && scratch.Cell(col, top - 1))
            --top;
        const std::string cross = scratch.GetMot(WritePlace(col, top, false));
        scratch.SubCase(col, row, "");
        if (cross.size() > 1 && !IsWord(scratch.Expr, cross)) return refused;
    }
    return scratch.SubScoreH(word, WritePlace(start, row, true), *down);
}

std::vector<LaidTile> TilesOfMove(const ClsWord& move, const BoardSquares& board) {
    const Coordinates at = ReadPlace(move.Place);
    std::vector<LaidTile> tiles;
    if (!at.Valid()) return tiles;
    for (int k = 0; k < static_cast<int>(move.Express.size()); ++k) {
        const int col = at.column + (at.across ? k : 0), row = at.row + (at.across ? 0 : k);
        if (OnBoard(col, row) && !board.Cell(col, row))
            tiles.push_back({col, row, move.Express[k]});
    }
    return tiles;
}

// The row generators: for one anchor, the moves laid in the row above it, in its own row and
// in the row below it.
#include "engine/ClsPlateau.h"
#include "lexicon/ClsDico.h"
#include "lexicon/Letters.h"

#include <algorithm>
#include <bit>

void ClsPlateau::SubRowMarks(int column, int row, int count, int offset, Marks& marks) const {
    marks.fill(0);
    if (row < 0 || row >= kSize) return;
    int counter = count;
    // Marks one square; false when the scan stops there.
    const auto mark = [&](int col) {
        if (board_[row][col]) {
            marks[col] = kMarkF;
            return true;
        }
        if (--counter == 0) return false;
        std::uint8_t m = 0;
        if (row >= 1 && board_[row - 1][col]) m |= kMarkH;
        if (row <= kSize - 2 && board_[row + 1][col]) m |= kMarkB;
        marks[col] = m ? m : kMarkL;
        return true;
    };
    for (int col = std::min(column - 1 + offset, kSize - 1); col >= 0; --col)
        if (!mark(col)) break;
    counter = count + 1 - offset;
    for (int col = std::max(column + offset, 0); col < kSize; ++col)
        if (!mark(col)) break;
}

void ClsPlateau::SubRowAbove(int col, int row) {
    if (row == 0 || board_[row - 1][col]) return;
    Marks marks;
    SubRowMarks(col, row - 1, static_cast<int>(walk_.letters.size()), 0, marks);
    RowStarts(Generator::Above, col, row - 1, marks);
}

void ClsPlateau::SubRowBelow(int col, int row) {
    if (row == kSize - 1 || board_[row + 1][col]) return;
    Marks marks;
    SubRowMarks(col, row + 1, static_cast<int>(walk_.letters.size()), 0, marks);
    RowStarts(Generator::Below, col, row + 1, marks);
}

// A run of letters in a row is handled once, from its first letter: the anchor right after
// the one just handled in the same row is skipped.
void ClsPlateau::SubRowSame(int col, int row) {
    if (sameValid_ && row == sameRow_ && col == sameCol_ + 1) {
        sameCol_ = static_cast<std::int16_t>(col);
        return;
    }
    sameValid_ = false;
    Marks marks;
    SubRowMarks(col - 1, row, static_cast<int>(walk_.letters.size()) + 1, 1, marks);
    marks[col] = kMarkF;
    RowStarts(Generator::Same, col, row, marks);
    sameCol_ = static_cast<std::int16_t>(col);
    sameRow_ = static_cast<std::int16_t>(row);
    sameValid_ = true;
}

// Stores, start by start from the window's first square up to the anchor's column, the moves
// of the pattern search from that start that reach far enough to touch the anchor. No start
// has a board letter directly to its left: a run of board letters is entered from its first
// letter, and the free square right after it is no start.
//
// A start whose moves would all have to lay a tile on a free square where no letter of the
// rack makes a cross word gives no move: it is passed over without searching.
void ClsPlateau::RowStarts(Generator kind, int anchorCol, int targetRow, const Marks& marks) {
    const auto& row = board_[targetRow];
    const auto dead = [&](int col) { return !row[col] && Check(col, targetRow).allowed == 0; };
    int start = 0;
    while (start < kSize && !marks[start])
        ++start;
    int run = 0; // the anchor's run of letters, for the same-row generator
    while (kind == Generator::Same && anchorCol + run < kSize && row[anchorCol + run])
        ++run;
    // Every move from a start left of the anchor covers the squares up to the anchor's
    // column (above, below) or the one before it (same row).
    const int reach = kind == Generator::Same ? anchorCol - 1 : anchorCol;
    int lastDead = -1;
    for (int col = start; col <= reach; ++col)
        if (dead(col)) lastDead = col;
    while (start <= anchorCol) {
        bool searched = start > lastDead || start == anchorCol;
        std::size_t minLength = static_cast<std::size_t>(anchorCol - start + 1);
        if (kind == Generator::Same) {
            minLength = start < anchorCol ? static_cast<std::size_t>(anchorCol - start)
                                          : static_cast<std::size_t>(run + 1);
            // From the anchor the move goes beyond its run.
            if (start == anchorCol) searched = anchorCol + run < kSize && !dead(anchorCol + run);
        }
        std::uint32_t begin = 0, end = 0;
        if (searched) {
            const StartMoves& moves = MovesFrom(targetRow, start);
            if (moves.hasFreeSquare) {
                begin = moves.begin;
                end = moves.end;
            }
        }
        Pace();
        for (std::uint32_t i = begin; i < end; ++i)
            if (found_[i].wordPart >= minLength) Store(i);

        if (!row[start]) {
            ++start;
            continue;
        }
        while (start < kSize && row[start])
            ++start;
        start += 1;
    }
}

// The moves of the pattern search from (start, row): the same for every anchor of the pass,
// so searched once.
const ClsPlateau::StartMoves& ClsPlateau::MovesFrom(int row, int start) {
    StartMoves& moves = starts_[row][start];
    if (moves.known) return moves;
    moves.known = true;
    BuildPattern(row, start);
    moves.hasFreeSquare = false;
    for (int p = 0; p < walk_.length; ++p)
        if (walk_.pattern[p] == 0) moves.hasFreeSquare = true;
    moves.begin = static_cast<std::uint32_t>(found_.size());
    if (moves.hasFreeSquare) RunWalk();
    moves.end = static_cast<std::uint32_t>(found_.size());
    return moves;
}

// The pattern from (start, row): a letter code per board letter, 0 per free square, ending
// after as many free squares as the rack has tiles and the board letters that directly follow
// the last of them. Returns its length.
int ClsPlateau::BuildPattern(int row, int start) {
    Walk& w = walk_;
    w.row = row;
    w.start = start;
    w.length = 0;
    w.crossing = 0;
    const std::size_t tiles = w.letters.size();
    std::size_t free = 0;
    for (int col = start; col < kSize; ++col) {
        const char c = board_[row][col];
        if (c) {
            w.pattern[w.length] = static_cast<std::uint8_t>(AsciiLetterCode(c));
            w.allowed[w.length++] = 0;
            continue;
        }
        if (free == tiles) break;
        const SquareCheck& check = Check(col, row);
        if (check.crosses) w.crossing |= 1u << w.length;
        w.pattern[w.length] = 0;
        w.allowed[w.length++] = check.allowed;
        ++free;
    }
    return w.length;
}

// What a new tile on the free square (col, row) meets in its column, worked out once a pass,
// for the letters that the rack can play there.
const ClsPlateau::SquareCheck& ClsPlateau::ComputeCheck(int col, int row) {
    SquareCheck& check = checks_[row][col];
    check.known = true;
    check.allowed = kAllLetters;
    int top = row, bottom = row;
    while (top > 0 && board_[top - 1][col])
        --top;
    while (bottom < kSize - 1 && board_[bottom + 1][col])
        ++bottom;
    check.crosses = top != bottom;
    int crossPoints = 0;
    for (int r = top; r <= bottom; ++r)
        if (r != row) crossPoints += CellPoints(board_[r][col]);
    check.crossPoints = static_cast<std::int16_t>(crossPoints);
    if (!check.crosses) return check;

    const auto code = [&](int r) { return AsciiLetterCode(board_[r][col]); };
    check.allowed = 0;
    std::int32_t above = ClsDico::kRoot; // the trie node of the letters above
    for (int r = top; r < row; ++r)
        if ((above = dico_->Follow(above, code(r)).node) == 0) return check;
    for (std::uint32_t letters = rackLetters_ & dico_->LetterMask(above); letters;
         letters &= letters - 1) {
        const int k = std::countr_zero(letters);
        ClsDico::Step step = dico_->StepOn(above, k);
        for (int r = row + 1; r <= bottom && step.node; ++r)
            step = dico_->Follow(step.node, code(r));
        if (step.word) check.allowed |= 1u << k;
    }
    return check;
}

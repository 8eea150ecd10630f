/*
 * Replays the move search on its own ClsPlateau member built from the given board, so a test can
 * compare the order of the stored moves with what the board's own search stored (StoredMoves)
 * through FirstDifference. Run makes two passes, the second after SubPlat and scored with the turn
 * flag set. For each occupied cell it tries the row above, the cell's own row and the row below.
 * Each try builds a pattern of board letters and '*' squares, asks ClsExpressions for rack words
 * that match it, and drops any word whose cross words or whole word fail the dictionary.
 */
#pragma once

// The move search written plainly, step by step as the row generators are described, on the
// board's public operations and the word search's own pattern search: slow, but the order in
// which it stores moves is the contract that the engine must keep.

#include "common/ProgramState.h"
#include "engine/ClsPlateau.h"
#include "lexicon/ClsExpressions.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

// Equality covers the pass too, so the same move found in the other pass counts as a difference.
struct ReferenceMove {
    ClsWord move;
    int pass = 0;
    bool operator==(const ReferenceMove&) const = default;
};

inline void PrintTo(const ReferenceMove& m, std::ostream* os) {
    *os << m.move.Place << ' ' << m.move.Express << ' ' << m.move.CountP << ' ' << m.pass;
}

// "" when both lists are the same, else where they first differ.
inline std::string FirstDifference(const std::vector<ReferenceMove>& got,
                                   const std::vector<ReferenceMove>& expected) {
    // Only the common prefix is compared; if it matches, the lengths decide: 3 equal moves against
    // 4 expected gives "3 moves instead of 4".
    const std::size_t n = std::min(got.size(), expected.size());
    for (std::size_t i = 0; i < n; ++i)
        if (!(got[i] == expected[i]))
            return "move " + std::to_string(i + 1) + ": " + ::testing::PrintToString(got[i]) +
                   " instead of " + ::testing::PrintToString(expected[i]);
    if (got.size() == expected.size()) return "";
    return std::to_string(got.size()) + " moves instead of " + std::to_string(expected.size());
}

// The moves that the board's last search stored, in storage order.
inline std::vector<ReferenceMove> StoredMoves(const ClsPlateau& board) {
    std::vector<ReferenceMove> stored;
    // Reads indexes 1 to SolutionCount() - 1; index 0 is never read.
    for (std::int32_t i = 1; i < board.SolutionCount(); ++i)
        stored.push_back({board.Solution(i), board.SolutionPass(i)});
    return stored;
}

class ReferenceSearch {
public:
    ReferenceSearch(const ClsPlateau& board, std::string rack)
        : board_(board), rack_(std::move(rack)) {
        expr_.SubDico(State().Dictionnaire);
    }

    std::vector<ReferenceMove> Run() {
        // Storage order is pass, then cell in row-major order, then above, same row, below;
        // FirstDifference checks exactly this order.
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) board_.SubPlat();
            // Without this reset, pass 0's last same-row run could make pass 1 skip a cell.
            memoryValid_ = false;
            for (int row = 0; row < 15; ++row)
                for (int col = 0; col < 15; ++col)
                    if (board_.Cell(col, row)) {
                        Above(col, row, pass);
                        Same(col, row, pass);
                        Below(col, row, pass);
                    }
        }
        return moves_;
    }

private:
    static char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
    static char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
    int Tiles() const { return static_cast<int>(rack_.size()); }

    void Above(int col, int row, int pass) {
        if (row == 0 || board_.Cell(col, row - 1)) return;
        ClsPlateau::Marks marks;
        board_.SubRowMarks(col, row - 1, Tiles(), 0, marks);
        Generate(col, row, row - 1, marks, pass, 0);
    }
    void Below(int col, int row, int pass) {
        if (row == 14 || board_.Cell(col, row + 1)) return;
        ClsPlateau::Marks marks;
        board_.SubRowMarks(col, row + 1, Tiles(), 0, marks);
        Generate(col, row, row + 1, marks, pass, 0);
    }
    void Same(int col, int row, int pass) {
        // A horizontal run of board letters is searched once, from its leftmost cell: with letters
        // at columns 4, 5 and 6, column 4 generates while 5 and 6 only move the memory on. A gap
        // breaks the chain, because memoryCol_ only follows occupied cells.
        if (memoryValid_ && memoryRow_ == row && memoryCol_ + 1 == col) {
            memoryCol_ = col;
            return;
        }
        memoryValid_ = false;
        ClsPlateau::Marks marks;
        board_.SubRowMarks(col - 1, row, Tiles() + 1, 1, marks);
        // The anchor is marked kMarkF, so Result appends the board letters from it onwards to the
        // word.
        marks[col] = ClsPlateau::kMarkF;
        Generate(col, row, row, marks, pass, 1);
        memoryCol_ = col;
        memoryRow_ = row;
        memoryValid_ = true;
    }

    void Generate(int anchorCol, int anchorRow, int target, const ClsPlateau::Marks& marks,
                  int pass, int same) {
        // Words are tried only in the first run of marked squares: first is where that run starts
        // and last is where it ends.
        int first = 0;
        while (first < 15 && !marks[first])
            ++first;
        int last = first;
        while (last + 1 < 15 && marks[last + 1])
            ++last;
        for (int s = first; s <= anchorCol;) {
            int minLen = anchorCol - s + 1;
            if (same) {
                int run = 0;
                while (anchorCol + run < 15 && board_.Cell(anchorCol + run, anchorRow))
                    ++run;
                // In the same row, a start left of the anchor must reach just before it (start 5,
                // anchor 7 gives 2). A start on the anchor must pass the whole board run by one
                // square (a run of 3 gives 4).
                minLen = s < anchorCol ? anchorCol - s : run + 1;
            }
            std::string pattern;
            int stars = 0;
            // The pattern stops at the first free square beyond the rack: with 2 tiles and the
            // squares free, free, a, free, the pattern is "**A".
            for (int c = s; c <= last; ++c) {
                const char onBoard = board_.Cell(c, target);
                if (onBoard) {
                    pattern += Upper(onBoard);
                    continue;
                }
                if (stars == Tiles()) break;
                pattern += '*';
                ++stars;
            }
            if (same && pattern.size() == 1) pattern += Upper(board_.Cell(anchorCol, anchorRow));
            // A same-row pattern with no '*' would lay no tile, so it is skipped.
            if (!same || pattern.find('*') != std::string::npos) {
                std::string letters = rack_;
                const std::int32_t n =
                    expr_.SubSuivant(pattern, letters, static_cast<std::int16_t>(minLen));
                for (std::int32_t i = 1; i <= n; ++i)
                    Result(expr_.GetMot(i), s, target, marks, pass);
            }
            if (!board_.Cell(s, target)) {
                ++s;
                continue;
            }
            // A start on a board letter jumps past the whole run and the square after it: letters
            // at 3 and 4 move s from 3 to 6.
            while (s < 15 && board_.Cell(s, target))
                ++s;
            ++s;
        }
    }

    void Result(const std::string& result, int s, int target, const ClsPlateau::Marks& marks,
                int pass) {
        const std::string word = ClsPlateau::SubWordPart(result);
        const int length = static_cast<int>(word.size());
        int from = 0;
        // Leading kMarkL squares get no cross-word check.
        while (from < length && marks[s + from] == ClsPlateau::kMarkL)
            ++from;
        for (const std::uint8_t side : {ClsPlateau::kMarkB, ClsPlateau::kMarkH})
            for (int p = from; p < length; ++p)
                if ((marks[s + p] & side) && !CrossWordIsWord(s + p, target, word[p])) return;
        std::string suffix;
        // Board letters on kMarkF squares right after the word join it, and only the joined whole
        // must be a dictionary word.
        for (int c = s + length; c < 15 && marks[c] == ClsPlateau::kMarkF; ++c)
            suffix += board_.Cell(c, target);
        std::string whole = word + suffix;
        if (!expr_.SubWordIsTrue(whole)) return;
        std::string text;
        for (const char c : whole + ClsPlateau::SubJokerPart(result))
            text += Lower(c);
        const std::string place =
            std::string(1, static_cast<char>('A' + target)) + std::to_string(s + 1);
        moves_.push_back({board_.SubScoreH(text, place, pass == 1), pass});
    }

    bool CrossWordIsWord(int col, int row, char letter) {
        // The letter is set only for the read and cleared before returning. The place gives the
        // column number, then the top row's letter: column 7 with letters at rows 5 and 6 reads
        // "8F".
        board_.SubCase(col, row, std::string(1, letter));
        int top = row;
        while (top > 0 && board_.Cell(col, top - 1))
            --top;
        const std::string cross =
            board_.GetMot(std::to_string(col + 1) + static_cast<char>('A' + top));
        board_.SubCase(col, row, "");
        return expr_.SubWordIsTrue(cross);
    }

    ClsPlateau board_;
    std::string rack_;
    ClsExpressions expr_;
    std::vector<ReferenceMove> moves_;
    // The last cell whose same-row run was searched.
    bool memoryValid_ = false;
    int memoryCol_ = 0;
    int memoryRow_ = 0;
};

/*
 * Builds, by trying every possibility, the set of moves a word search should find, so tests can
 * compare it with the real search. The constructor indexes the dictionary twice: as a set, to
 * check cross words, and by length, to pick candidates for a stretch. Moves scans the board twice,
 * across and then down, each time copying it into a grid whose rows are the scanned lines, so
 * Stretch, CrossParts, Best and Points handle only one direction. Each result is a place, the word
 * as laid with new jokers in upper case, and its points.
 */
#pragma once

// Every legal move of a rack on a board, found by trying every word of the dictionary on
// every stretch of every row and column, and scored by counting the points afresh: it knows
// nothing of the search's anchors, patterns or cached checks.

#include "engine/ClsPlateau.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

// A move as the search stores it: place, word as laid, points.
using MoveKey = std::tuple<std::string, std::string, int>;

class BruteForceMoves {
public:
    // values holds a letter's points at index letter - 'a'; words are expected in upper case, as
    // Stretch compares them with upper-cased board letters and rack tiles.
    BruteForceMoves(const std::vector<std::string>& words, const std::vector<int>& values)
        : values_(values) {
        for (const std::string& w : words) {
            dictionary_.insert(w);
            byLength_[w.size()].push_back(w);
        }
    }

    // The moves that lay at least one tile, form only dictionary words of two letters or
    // more, and touch a letter of the board.
    std::set<MoveKey> Moves(const ClsPlateau& board, const std::string& rack) const {
        // Tiles has 128 slots indexed by character code, so rack characters must be ASCII.
        Tiles tiles{};
        for (const char c : rack)
            ++tiles[static_cast<unsigned char>(c)];
        std::set<MoveKey> moves;
        for (int down = 0; down < 2; ++down) {
            Grid grid{};
            // For the down scan, grid row r is board column r; the across scan copies
            // board.Cell(c, r), which takes column then row, unchanged.
            for (int r = 0; r < 15; ++r)
                for (int c = 0; c < 15; ++c)
                    grid[r][c] = down ? board.Cell(r, c) : board.Cell(c, r);
            Crosses crosses;
            // Cross parts depend only on the board, so they are computed once per direction,
            // before any stretch.
            for (int r = 0; r < 15; ++r)
                for (int c = 0; c < 15; ++c)
                    crosses[r][c] = CrossParts(grid, r, c);
            // e starts at s + 1, so every stretch is at least two squares long, the shortest word
            // allowed.
            for (int row = 0; row < 15; ++row)
                for (int s = 0; s < 15; ++s)
                    for (int e = s + 1; e < 15; ++e)
                        Stretch(board, grid, crosses, row, s, e, down == 1, tiles, moves);
        }
        return moves;
    }

private:
    using Grid = std::array<std::array<char, 15>, 15>; // [row][column] as searched
    // The board's letters above and below a square, as searched.
    using CrossPart = std::pair<std::string, std::string>;
    using Crosses = std::array<std::array<CrossPart, 15>, 15>;
    // The rack's tiles by character, "?" the jokers.
    using Tiles = std::array<int, 128>;

    static char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

    int Value(char c) const { return c >= 'a' && c <= 'z' ? values_[c - 'a'] : 0; }

    void Stretch(const ClsPlateau& board, const Grid& grid, const Crosses& crosses, int row, int s,
                 int e, bool down, const Tiles& rack, std::set<MoveKey>& moves) const {
        // A letter just before or after the stretch would make a longer word, so the stretch is
        // skipped; the longer stretch is tried on its own.
        if ((s > 0 && grid[row][s - 1]) || (e < 14 && grid[row][e + 1])) return;
        const auto found = byLength_.find(static_cast<std::size_t>(e - s + 1));
        if (found == byLength_.end()) return;
        for (const std::string& w : found->second) {
            // Each word starts from a fresh copy of the rack, as each one spends tiles on its own.
            Tiles tiles = rack;
            int& jokers = tiles['?'];
            bool fits = true, touches = false, laysTile = false;
            std::string jokerLetters;
            for (int c = s; c <= e && fits; ++c) {
                const char onBoard = grid[row][c];
                const char letter = w[c - s];
                if (onBoard) {
                    fits = Upper(onBoard) == letter;
                    touches = true;
                    continue;
                }
                laysTile = true;
                int& left = tiles[static_cast<unsigned char>(letter)];
                // A real tile is used before a joker: with rack AB? and word ABA, A and B come
                // from the rack and the joker makes the second A.
                if (left > 0)
                    --left;
                else if (jokers-- > 0)
                    jokerLetters += letter;
                else
                    fits = false;
                const auto& [above, below] = crosses[row][c];
                // A new tile with letters above or below it forms a cross word, which must be in
                // the dictionary; a tile with none forms no cross word and needs no check.
                if (!above.empty() || !below.empty()) {
                    touches = true;
                    fits = fits && dictionary_.count(above + letter + below);
                }
            }
            // touches comes only from a board letter in the stretch or a cross word, so an empty
            // board yields no moves.
            if (!fits || !touches || !laysTile) continue;
            moves.insert(Best(board, grid, row, s, w, jokerLetters, down));
        }
    }

    static CrossPart CrossParts(const Grid& grid, int row, int col) {
        int top = row, bottom = row;
        // Walks up and down from the square while letters continue, so only the unbroken run
        // touching it counts.
        while (top > 0 && grid[top - 1][col])
            --top;
        while (bottom < 14 && grid[bottom + 1][col])
            ++bottom;
        CrossPart parts;
        for (int r = top; r < row; ++r)
            parts.first += Upper(grid[r][col]);
        for (int r = row + 1; r <= bottom; ++r)
            parts.second += Upper(grid[r][col]);
        return parts;
    }

    // The word laid with the jokers where it scores most, ties going to the last squares
    // tried, as the scoring of a move places them.
    MoveKey Best(const ClsPlateau& board, const Grid& grid, int row, int s, const std::string& w,
                 const std::string& jokers, bool down) const {
        std::string laid;
        for (std::size_t i = 0; i < w.size(); ++i) {
            const char onBoard = grid[row][s + static_cast<int>(i)];
            // Board letters keep their case; new letters are lowered by adding 32, the ASCII case
            // offset.
            laid += onBoard ? onBoard : static_cast<char>(w[i] + 32);
        }
        // With row 7 and start 3, a down move is written 8D and an across move H4.
        const std::string place = down ? std::to_string(row + 1) + static_cast<char>('A' + s)
                                       : static_cast<char>('A' + row) + std::to_string(s + 1);
        const auto freeAt = [&](std::size_t i) { return !grid[row][s + static_cast<int>(i)]; };
        if (jokers.empty()) return {place, laid, Points(board, grid, row, s, laid)};
        // Starting at -1 lets a placing worth 0 points still replace the empty key.
        MoveKey best{"", "", -1};
        const char x = static_cast<char>(jokers[0] + 32);
        for (std::size_t i = 0; i < laid.size(); ++i) {
            // A joker can stand only on a newly laid square holding its letter; with two jokers,
            // each pair of such squares is tried.
            if (laid[i] != x || !freeAt(i)) continue;
            std::string withX = laid;
            withX[i] = jokers[0];
            if (jokers.size() == 1) {
                const int points = Points(board, grid, row, s, withX);
                // >= keeps the later placing on a tie.
                if (points >= std::get<2>(best)) best = {place, withX, points};
                continue;
            }
            for (std::size_t j = 0; j < laid.size(); ++j) {
                // Comparing with withX means a square the first joker already made upper case
                // cannot be chosen again when both jokers are the same letter.
                if (withX[j] != jokers[1] + 32 || !freeAt(j)) continue;
                std::string withBoth = withX;
                withBoth[j] = jokers[1];
                const int points = Points(board, grid, row, s, withBoth);
                if (points >= std::get<2>(best)) best = {place, withBoth, points};
            }
        }
        return best;
    }

    // Premiums are read on the real board: the layout is the same both ways.
    int Points(const ClsPlateau& board, const Grid& grid, int row, int s,
               const std::string& laid) const {
        int sum = 0, factor = 1, crosses = 0, tiles = 0;
        for (std::size_t i = 0; i < laid.size(); ++i) {
            const int col = s + static_cast<int>(i);
            if (grid[row][col]) {
                // A letter already on the board counts its plain value with no premium; a joker on
                // the board, being upper case, counts 0 through Value.
                sum += Value(grid[row][col]);
                continue;
            }
            ++tiles;
            // Only newly laid tiles collect premiums: '1' and '2' multiply the letter by 2 and 3,
            // '3' and '4' multiply the word.
            const char premium = board.PremiumAt(col, row);
            const int letter = Value(laid[i]) * (premium == '1' ? 2 : premium == '2' ? 3 : 1);
            const int wordFactor = premium == '3' ? 2 : premium == '4' ? 3 : 1;
            sum += letter;
            factor *= wordFactor;
            int top = row, bottom = row;
            while (top > 0 && grid[top - 1][col])
                --top;
            while (bottom < 14 && grid[bottom + 1][col])
                ++bottom;
            // A lone square forms no cross word and adds nothing more.
            if (top == bottom) continue;
            int cross = letter;
            for (int r = top; r <= bottom; ++r)
                if (r != row) cross += Value(grid[r][col]);
            crosses += cross * wordFactor;
        }
        // Example: a new a worth 1 on a double-word square beside a board b worth 3, with nothing
        // above or below, gives (1 + 3) * 2 = 8; laying all seven tiles adds 50.
        return sum * factor + crosses + (tiles == 7 ? 50 : 0);
    }

    std::vector<int> values_;
    std::unordered_set<std::string> dictionary_;
    // Keyed by length, so a stretch looks only at the words that fill it exactly.
    std::map<std::size_t, std::vector<std::string>> byLength_;
};

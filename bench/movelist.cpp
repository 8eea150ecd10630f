// Development tool: every move that the engine stores for a board and a rack, in storage
// order, then the move chosen at each strength.
//
//   movelist BOARD RACK
//
// BOARD is the 225-character board string of saved games: "-" an empty square, a..z a tile,
// A..Z a joker, row A first and column 1 first. RACK is the rack in upper case with "?" for
// jokers. A board without letters is searched as a first move, whose directions are drawn
// from a fixed seed so that the output can be compared from run to run.
#include "ShippedWordList.h"
#include "common/ProgramState.h"
#include "common/Random.h"
#include "engine/ClsPlateau.h"

#include <chrono>
#include <iostream>

namespace {

constexpr std::size_t kSquares = ClsPlateau::kSize * ClsPlateau::kSize;

bool ValidBoard(const std::string& board) {
    if (board.size() != kSquares) return false;
    for (const char c : board)
        if (c != '-' && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z')) return false;
    return true;
}

bool ValidRack(const std::string& rack) {
    for (const char c : rack)
        if (c != '?' && !(c >= 'A' && c <= 'Z')) return false;
    return true;
}

void PrintMove(const ClsWord& move) {
    std::cout << move.Place << ' ' << move.Express << ' ' << move.CountP;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || !ValidBoard(argv[1]) || !ValidRack(argv[2])) {
        std::cerr << "usage: movelist BOARD RACK\n"
                     "  BOARD: 225 characters, '-' empty, a..z a tile, A..Z a joker, row A "
                     "first\n"
                     "  RACK: upper-case letters, '?' for a joker\n";
        return 2;
    }
    if (!ClsPlateau::PlayableRack(argv[2])) {
        std::cerr << "Chevalet refusé : sept jetons au plus, dont deux jokers au plus.\n";
        return 2;
    }
    LoadShippedDictionary();
    Randomize(1);

    ClsPlateau board(State().Dictionnaire, State().ValeurLettre);
    const std::string squares = argv[1];
    bool holdsLetter = false;
    for (std::size_t i = 0; i < kSquares; ++i) {
        if (squares[i] == '-') continue;
        holdsLetter = true;
        board.SubCase(static_cast<int>(i % ClsPlateau::kSize),
                      static_cast<int>(i / ClsPlateau::kSize), std::string(1, squares[i]));
    }
    board.SubWordFirst(!holdsLetter);

    std::string rack = argv[2];
    const auto start = std::chrono::steady_clock::now();
    const std::int32_t count = board.TrouveSolution(rack);
    const auto elapsed = std::chrono::steady_clock::now() - start;

    for (std::int32_t i = 1; i <= count; ++i) {
        PrintMove(board.Solution(i));
        std::cout << ' ' << static_cast<int>(board.SolutionPass(i)) << '\n';
    }
    for (std::int16_t level = 1; level <= 5; ++level) {
        std::cout << "level " << level << ' ';
        const std::optional<ClsWord> chosen = board.SubSortie(level);
        if (chosen)
            PrintMove(*chosen);
        else
            std::cout << "none";
        std::cout << '\n';
    }
    std::cout << "time_us "
              << std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() << '\n';
    return 0;
}

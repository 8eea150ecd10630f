/*
 * Holds fixed mid-game boards and racks for benchmarks, and turns them into engine input. Each
 * Position's board string is read row by row, 15 squares a row. BoardOf builds a ClsPlateau from
 * it square by square, and WithJokers turns a rack's trailing letters into "?" jokers. A benchmark
 * builds its board with BoardOf and gives it a rack, taken as it is or through WithJokers.
 */
#pragma once

#include "common/ProgramState.h"
#include "engine/ClsPlateau.h"

#include <string>

// Positions of engine games after 6 to 12 moves, for the benchmarks of the computer's search
// and turn.
struct Position {
    const char* name;
    // Every board here is 15 rows of 15 characters, 225 in all, which BoardOf reads as columns
    // within rows.
    const char* board; // the board string of saved games: "-" empty, row A first
    // Seven upper-case letters in each position shown.
    const char* rack;
};

// clang-format off
inline const Position kPositions[] = {
    {"game1",
     "---------------"
     "---------------"
     "---------------"
     "---------------"
     "---------------"
     "m--------------"
     "o---b--fremira-"
     "y--dilua-------"
     "es--pinne------"
     "-k--a----------"
     "-I--n----------"
     "volat----------"
     "on-------------"
     "us-------------"
     "s--------------",
     "DVSORSE"},
    {"game2",
     "psy------------"
     "-e-----d-------"
     "-raphide-------"
     "-o-----vagir---"
     "-t-azobes------"
     "li-c---t-------"
     "on-i--wu-------"
     "ve-d--as-------"
     "a--u--t--------"
     "m--l--e--------"
     "e--a--r--------"
     "s--i-----------"
     "--eteuf--------"
     "---------------"
     "---------------",
     "NUEEREN"},
    {"game3",
     "-------f-------"
     "-----w-o----f--"
     "-teraohm----r--"
     "-----n-e---li--"
     "----v--n---oc--"
     "----i--t---g---"
     "----b--ajuts---"
     "---honnies-----"
     "----r--tuee----"
     "--l-d----------"
     "-diesee--------"
     "--k------------"
     "--e------------"
     "bazar----------"
     "---------------",
     "POQUAOT"},
    {"game4",
     "--------------b"
     "---d----------i"
     "---e----------d"
     "---m----------e"
     "---oc--crevants"
     "-kilo--aux-----"
     "---il--p-------"
     "----o--e-------"
     "--fanages------"
     "----i----------"
     "----e----------"
     "---------------"
     "---------------"
     "---------------"
     "---------------",
     "QJRUPLA"},
    {"game5",
     "---------------"
     "---------------"
     "----------troll"
     "-----------e---"
     "----calumets---"
     "-----k-----s---"
     "----va-----a---"
     "---gents--gyrin"
     "----x--o---a---"
     "-zibat-u-------"
     "----i--f-------"
     "-------I-------"
     "-------s-------"
     "-------m-------"
     "-------e-------",
     "PRHDEUF"},
};
// clang-format on

// The racks with their last letters turned to jokers.
inline std::string WithJokers(std::string rack, int jokers) {
    for (int i = 0; i < jokers; ++i)
        rack[rack.size() - 1 - static_cast<std::size_t>(i)] = '?';
    return rack;
}

// The board of a board string ("-" empty, row A first), bound to the program's dictionary.
inline ClsPlateau BoardOf(const std::string& squares) {
    // Takes the dictionary and letter values held in the program's state at the time of the call.
    ClsPlateau board(State().Dictionnaire, State().ValeurLettre);
    bool holdsLetter = false;
    for (std::size_t i = 0; i < squares.size(); ++i)
        if (squares[i] != '-') {
            holdsLetter = true;
            // String index i is column i % 15 of row i / 15: index 97 lands on column 7 of row 6.
            board.SubCase(static_cast<int>(i % 15), static_cast<int>(i / 15),
                          std::string(1, squares[i]));
        }
    // Passes true only when every square of the string was '-'.
    board.SubWordFirst(!holdsLetter);
    return board;
}

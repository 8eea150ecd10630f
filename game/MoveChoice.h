#pragma once

#include "engine/ClsWord.h"

#include <cstdint>
#include <optional>

class ClsPlateau;
struct ProgramState;

// The move of `board`'s last search chosen for `strength` (ClsPlateau::SubSortie). A strength-5
// choice that finds no move scoring more than 0 clears the opened-game flag `PartieOuverte`.
std::optional<ClsWord> ChooseMove(const ClsPlateau& board, std::int16_t strength,
                                  ProgramState& state);

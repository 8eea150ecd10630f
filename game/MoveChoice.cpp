/*
 * Hands the choice to the board's SubSortie unchanged; the state changes only for strength 5 with
 * no move, when PartieOuverte goes from 1 to 0.
 */
#include "game/MoveChoice.h"

#include "common/ProgramState.h"
#include "engine/ClsPlateau.h"

std::optional<ClsWord> ChooseMove(const ClsPlateau& board, std::int16_t strength,
                                  ProgramState& state) {
    std::optional<ClsWord> move = board.SubSortie(strength);
    if (strength == 5 && !move && state.PartieOuverte == 1) state.PartieOuverte = 0;
    return move;
}

#include "common/ProgramState.h"

#include "lexicon/ClsDico.h"

ProgramState& State() {
    static ProgramState state;
    return state;
}

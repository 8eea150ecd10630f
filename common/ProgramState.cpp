/*
 * Keeps the one program record as a function-local static, built on the first call to State().
 */
#include "common/ProgramState.h"

ProgramState& State() {
    static ProgramState state;
    return state;
}

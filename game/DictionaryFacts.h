#pragma once

#include <memory>

class ClsDico;
struct ProgramState;

// Keeps the loaded `dico` in the program's record with what its word list tells: its last word
// and that word's index, the letters' points and the bag's make-up.
void KeepDictionary(ProgramState& state, std::shared_ptr<ClsDico> dico);

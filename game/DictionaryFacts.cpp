/*
 * Stores a loaded dictionary in the program's record with the letter values, the bag's make-up,
 * and its last word and index.
 */
#include "game/DictionaryFacts.h"

#include "common/ProgramState.h"
#include "lexicon/ClsDico.h"

void KeepDictionary(ProgramState& state, std::shared_ptr<ClsDico> dico) {
    state.ValeurLettre.assign(kLetterValues.begin(), kLetterValues.end());
    state.Distribution = kDistribution;
    state.MaxMots = dico->LastIndex();
    state.NbMots = state.MaxMots;
    state.DernierMot = dico->LastWord();
    // Moved last, because the lines above still read `dico`.
    state.Dictionnaire = std::move(dico);
}

/*
 * Test helpers that build a board over the program's dictionary and letter values, and load a word
 * list into a fresh trie that becomes the program's dictionary.
 */
#include "support/FixtureDictionary.h"

#include "common/ProgramState.h"
#include "game/DictionaryFacts.h"
#include "lexicon/ClsDico.h"

ClsPlateau ProgramBoard() {
    return ClsPlateau(State().Dictionnaire, State().ValeurLettre);
}

std::shared_ptr<ClsDico> LoadFixtureDictionary(MemoryResources& resources,
                                               const std::vector<std::string>& words) {
    resources.Add("DICTIONNAIRE2A12", 102, WordListResource(words));
    auto dico = std::make_shared<ClsDico>();
    // Reads the resource added just above, so the Add must come first.
    dico->DictionaryOrg();
    KeepDictionary(State(), dico);
    return dico;
}

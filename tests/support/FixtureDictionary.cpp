#include "support/FixtureDictionary.h"

#include "common/ProgramState.h"
#include "lexicon/ClsDico.h"

std::shared_ptr<ClsDico> LoadFixtureDictionary(MemoryResources& resources,
                                               const std::vector<std::string>& words) {
    resources.Add("DICTIONNAIRE2A12", 102, WordListResource(words));
    auto dico = std::make_shared<ClsDico>();
    dico->DictionaryOrg();
    State().Dictionnaire = dico;
    return dico;
}

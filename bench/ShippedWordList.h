#pragma once

#include "common/ProgramState.h"
#include "common/Resources.h"
#include "game/DictionaryFacts.h"
#include "lexicon/ClsDico.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

// The shipped word list of the source tree served as the resource "DICTIONNAIRE2A12" 102.
class ShippedWordList : public ResourceProvider {
public:
    ShippedWordList() {
        std::ifstream in(TAVELUNE_SOURCE_DIR "/resources/DICTIONNAIRE2A12.txt", std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        data_ = bytes.str();
    }
    std::optional<std::string_view> Find(std::string_view type, int number) override {
        if (type != "DICTIONNAIRE2A12" || number != 102) return std::nullopt;
        return std::string_view(data_);
    }

private:
    std::string data_;
};

// Loads the shipped word list as the program's dictionary, which also sets the letter values
// and the bag distribution.
inline void LoadShippedDictionary() {
    ShippedWordList words;
    SetResourceProvider(&words);
    auto dico = std::make_shared<ClsDico>();
    dico->DictionaryOrg();
    KeepDictionary(State(), std::move(dico));
    SetResourceProvider(nullptr);
}

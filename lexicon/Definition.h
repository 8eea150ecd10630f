#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class TextLines;

// The board window's controls that the definition look-up writes; the board window
// implements it.
class DefinitionLabels {
public:
    virtual ~DefinitionLabels() = default;
    virtual void LblDef(const std::string& caption) = 0;
    virtual void LblResult(const std::string& caption) = 0;
    virtual void LblNumLigne(const std::string& caption) = 0;
    // Shows the button that offers a web look-up of the word.
    virtual void ShowCmdVerifInternet() = 0;
    // Whether the look-up panel of the side panel is the page shown.
    virtual bool LookUpPanelVisible() const = 0;
};

// A part-of-speech code of the definitions and what the look-up shows for it.
struct PartOfSpeech {
    std::string_view code;
    std::string_view expansion;
};
// The 35 codes the definitions use, in their table order (UTF-8).
const std::array<PartOfSpeech, 35>& PartsOfSpeech();

// The lists a look-up reads: the sorted word list, whose words are 0 to `lastWord`, and the
// definitions, line k + 1 that of word k (Windows-1252).
struct DefinitionLists {
    const TextLines& words;
    std::int32_t lastWord;
    const TextLines& definitions;
};

// What a look-up answers (UTF-8).
struct DefinitionAnswer {
    std::string nature;
    std::string text;
    std::string message;
};

// The definition of `word`, written exactly as in the word list: its part of speech in
// `nature` (the code's expansion and " - "), its text in `text`, with the text of the word it
// refers to when it is only a short "Voir X." reference; both go to the labels too. A word not
// in the list leaves them and shows the not-found state. Definitions or word list not loaded:
// only `message` says the word does not exist. A malformed definition: the
// "Erreur interne 116" report, and `LblDef` is emptied.
void ShowDefinition(DefinitionLabels& labels, const DefinitionLists& lists, const std::string& word,
                    DefinitionAnswer& answer);

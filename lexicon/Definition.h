#pragma once

#include <array>
#include <string>
#include <string_view>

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

// The definition of `State().MotDef`, a word written exactly as in the word list: its part
// of speech in `NatureDef` (the code's expansion and " - "), its text in `TexteDef`, with the
// text of the word it refers to when it is only a short "Voir X." reference; both go to the
// labels too. A word not in the list leaves them and shows the not-found state. Definitions
// or word list not loaded: only `Message` says the word does not exist. A malformed
// definition: the "Erreur interne 116" report, and `LblDef` is emptied.
void ShowDefinition(DefinitionLabels& labels);

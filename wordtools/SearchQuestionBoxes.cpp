/*
 * Writes the word finder's warnings about very large result counts into the program state's
 * message, in French with its line breaks, and shows them in a message box.
 */
#include "wordtools/SearchQuestionBoxes.h"

#include "common/MessageBox.h"
#include "common/ProgramState.h"

#include <string>

bool SearchQuestionBoxes::KeepAll(std::int32_t) {
    ProgramState& s = State();
    const std::string& br = s.SautLigne;
    s.Message = "Attention ! " + br + "Le nombre de solutions est supérieur à " +
                std::to_string(ClsExpressions::kQuestionThreshold) + "." + br +
                "Le système risque d'être fortement ralenti." + br + br +
                "Continuer la recherche ?      ";
    // Any answer but No returns true and the search goes on; No is the preselected button.
    return MsgBox(kBoxYesNo + kBoxNoByDefault) != kAnswerNo;
}

void SearchQuestionBoxes::TooManyToSort(std::int32_t count) {
    ProgramState& s = State();
    const std::string& br = s.SautLigne;
    s.Message = "Résultat de la recherche: " + std::to_string(count) + " mots" + br + br +
                "Le nombre de possibilités est trop important." + br +
                "Veuillez affiner votre recherche.";
    MsgBox(kBoxOk);
}

/*
 * Copies the record's lists and its current answer into ShowDefinition's structs, lets the call
 * fill in the answer, then moves the three fields back into `state`.
 */
#include "game/RecordDefinition.h"

#include "common/ProgramState.h"
#include "lexicon/Definition.h"

void ShowRecordDefinition(ProgramState& state, DefinitionLabels& labels) {
    const DefinitionLists lists{state.ListeMots, state.MaxMots, state.LignesDef};
    DefinitionAnswer answer{state.NatureDef, state.TexteDef, state.Message};
    ShowDefinition(labels, lists, state.MotDef, answer);
    state.NatureDef = std::move(answer.nature);
    state.TexteDef = std::move(answer.text);
    state.Message = std::move(answer.message);
}

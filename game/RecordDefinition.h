#pragma once

class DefinitionLabels;
struct ProgramState;

// The definition of `state.MotDef` looked up in the record's word and definition lists; its
// answer goes to the record's `NatureDef`, `TexteDef` and `Message` (see ShowDefinition).
void ShowRecordDefinition(ProgramState& state, DefinitionLabels& labels);

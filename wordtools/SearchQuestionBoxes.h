#pragma once

#include "lexicon/ClsExpressions.h"

// The word finder's questions about very many results, asked in message boxes.
class SearchQuestionBoxes : public SearchQuestions {
public:
    bool KeepAll(std::int32_t count) override;
    void TooManyToSort(std::int32_t count) override;
};

#include "lexicon/ClsEtager.h"

#include "common/ErrorReport.h"

std::int32_t ClsEtager::RazEtager(std::int32_t n) {
    items_.assign(static_cast<std::size_t>(n < 0 ? 1 : n + 1), 0);
    hauteur_ = 0;
    return 0;
}

void ClsEtager::SubTirer(std::int32_t v) {
    ++hauteur_;
    // The walk pushes one node per board letter of a word, so this never grows a stack of 50
    // places on a board of 15 squares; a longer pattern still stays inside the table.
    if (static_cast<std::size_t>(hauteur_) >= items_.size()) items_.resize(hauteur_ + 1u);
    items_[hauteur_] = v;
}

std::int32_t ClsEtager::SubMuse() {
    if (hauteur_ <= 0) ReportStackFailure();
    return items_[hauteur_--];
}

// The anagram search and the sorting of its results.
#include "lexicon/ClsDico.h"
#include "lexicon/ClsExpressions.h"
#include "lexicon/Letters.h"

#include <algorithm>

std::int32_t ClsExpressions::SubCombinaisons(std::string& letters) {
    StartSearch(letters);
    if (dico_ && left_ > 0) SubAnagramNode(0);

    std::int32_t count = nextResult_ - 1;
    if (count > kQuestionThreshold && questions_ && !questions_->KeepAll(count))
        count = kQuestionThreshold;
    count_ = count;
    // The results are sorted in two passes, longest first and then byte order, each refusing
    // above the limit with its own notice, so the player sees it twice. Byte order overwrites
    // the first order completely (the results are distinct), so only that sort runs.
    TooManyToSort(count);
    if (!TooManyToSort(count)) SubRange(count);
    return count;
}

bool ClsExpressions::TooManyToSort(std::int32_t n) {
    if (n <= kSortLimit) return false;
    if (questions_) questions_->TooManyToSort(n);
    return true;
}

// Byte order: " " comes before the letters, so "ABC (D)" comes before "ABCD".
void ClsExpressions::SubRange(std::int32_t n) {
    std::sort(results_.begin() + 1, results_.begin() + 1 + n);
}

// One level per letter of the word being built.
void ClsExpressions::SubAnagramNode(std::int32_t node) {
    std::uint32_t tried = 0;
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        if (placed_[i]) continue;
        const bool joker = letters_[i] == '?';
        const int first = joker ? 1 : AsciiLetterCode(letters_[i]);
        const int last = joker ? ClsDico::kLetters : first;
        for (int k = first; k <= last; ++k) {
            const std::uint32_t bit = 1u << k;
            if (tried & bit) continue;
            tried |= bit;
            // Without an edge no word ends with this letter and none goes on.
            const std::int32_t child = dico_->FindNode(node, static_cast<std::int16_t>(k));
            if (child == 0) continue;
            prefix_.push_back(LetterOfCode(k));
            if (joker) jokers_.push_back(LetterOfCode(k));
            if (dico_->IsWordInNode(node, static_cast<std::int16_t>(k))) SubAddResult();
            if (left_ > 1) {
                placed_[i] = 1;
                --left_;
                SubAnagramNode(child);
                ++left_;
                placed_[i] = 0;
            }
            prefix_.pop_back();
            if (joker) jokers_.pop_back();
        }
    }
}

#include "lexicon/ClsExpressions.h"

#include "lexicon/ClsDico.h"
#include "lexicon/Letters.h"

#include <algorithm>

ClsExpressions::ClsExpressions() {
    stack_.RazEtager(kStackPlaces);
    prefix_.reserve(32);
    jokers_.reserve(8);
}

void ClsExpressions::SubDico(std::shared_ptr<const ClsDico> dico) {
    refDico_ = std::move(dico);
    dico_ = refDico_.get();
}

bool ClsExpressions::SubWordIsTrue(std::string_view word, std::int32_t& node) const {
    if (!dico_ || word.empty()) return false;
    if (node == 0) node = dico_->FindNode(0, AsciiLetterCode(word[0]));
    if (node == 0) return false;
    // The end mark sits on the last edge, so the node before the last letter is kept; for a
    // word of one letter that is the root, whose edges end no word.
    std::int32_t previous = 0;
    for (std::size_t i = 1; i < word.size(); ++i) {
        const std::int32_t child = dico_->FindNode(node, AsciiLetterCode(word[i]));
        if (child == 0) return false;
        previous = node;
        node = child;
    }
    return dico_->IsWordInNode(previous, AsciiLetterCode(word.back()));
}

bool ClsExpressions::SubWordIsTrue(std::string_view word) const {
    std::int32_t node = 0;
    return SubWordIsTrue(word, node);
}

const std::string& ClsExpressions::GetMot(std::int32_t i) const {
    return i >= 1 && i <= count_ ? results_[static_cast<std::size_t>(i)] : results_[0];
}

// Empties the results and takes the search's letters: the caller's "?" go to the end of its
// string (the rest keeping their order), and the search works on the upper case of the
// letters, without the characters that are neither letters nor "?".
void ClsExpressions::StartSearch(std::string& letters) {
    nextResult_ = 1;
    count_ = 0;
    jokers_.clear();
    prefix_.clear();

    std::size_t kept = 0;
    for (const char c : letters)
        if (c != '?') letters[kept++] = c;
    std::fill(letters.begin() + static_cast<std::ptrdiff_t>(kept), letters.end(), '?');

    letters_.clear();
    for (const char c : letters)
        if (c == '?' || AsciiLetterCode(c) != 0) letters_.push_back(AsciiUpper(c));
    placed_.assign(letters_.size(), 0);
    left_ = letters_.size();
}

void ClsExpressions::SubAddResult() {
    if (static_cast<std::size_t>(nextResult_) == results_.size()) results_.emplace_back();
    std::string& result = results_[static_cast<std::size_t>(nextResult_++)];
    result.assign(prefix_);
    if (!jokers_.empty()) {
        result += " (";
        result += jokers_;
        result += ')';
    }
}

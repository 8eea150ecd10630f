// The pattern search: the words that fit a stretch of a board row with a rack.
#include "common/Events.h"
#include "lexicon/ClsDico.h"
#include "lexicon/ClsExpressions.h"
#include "lexicon/Letters.h"

namespace {
constexpr char kFree = '*';
}

std::int32_t ClsExpressions::SubSuivant(std::string_view pattern, std::string& letters,
                                        std::int16_t minLen) {
    StartSearch(letters);
    // A character that is neither "*" nor a letter stays as it is: no edge of the trie takes
    // it, so no word crosses its square.
    pattern_.clear();
    for (const char c : pattern)
        pattern_.push_back(AsciiUpper(c));
    minLen_ = minLen;
    if (dico_ && !pattern_.empty()) SubPatternNode(0);
    count_ = nextResult_ - 1;
    return count_;
}

// One level per free square filled. Between steps the prefix holds one letter per pattern
// square consumed, so its length is the position in the pattern.
void ClsExpressions::SubPatternNode(std::int32_t node) {
    const std::size_t length = pattern_.size();
    if (left_ == 0) {
        // The rack is used up: the word can still go on through the board letters that end
        // the pattern. It is given without them.
        if (RackUsedUpMakesWord(node)) SubAddResult();
        return;
    }
    std::uint32_t tried = 0;
    // Once a board letter has no edge, or board letters fill the pattern to its end, no
    // later candidate of this level can place a letter.
    bool blocked = false;
    for (std::size_t i = 0; i < letters_.size() && !blocked; ++i) {
        if (placed_[i]) continue;
        const bool joker = letters_[i] == '?';
        const int first = joker ? 1 : AsciiLetterCode(letters_[i]);
        const int last = joker ? ClsDico::kLetters : first;
        for (int k = first; k <= last && !blocked; ++k) {
            if (joker) LetEventsRun();
            const std::uint32_t bit = 1u << k;
            if (tried & bit) continue;
            // The board letters before the free square, taken once for the whole level by its
            // first candidate; each is recorded when it ends a word.
            while (pattern_[prefix_.size()] != kFree) {
                const char board = pattern_[prefix_.size()];
                const std::int16_t code = AsciiLetterCode(board);
                const std::int32_t child = dico_->FindNode(node, code);
                if (child == 0) {
                    blocked = true;
                    break;
                }
                prefix_.push_back(board);
                if (dico_->IsWordInNode(node, code) && prefix_.size() >= Least()) SubAddResult();
                stack_.SubTirer(node);
                node = child;
                if (prefix_.size() == length) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) break;

            // The free square.
            tried |= bit;
            const std::int32_t child = dico_->FindNode(node, static_cast<std::int16_t>(k));
            if (child == 0) continue; // no word ends with this letter and none goes on
            prefix_.push_back(LetterOfCode(k));
            if (joker) jokers_.push_back(LetterOfCode(k));
            if (dico_->IsWordInNode(node, static_cast<std::int16_t>(k)) &&
                prefix_.size() >= Least())
                SubAddResult();
            if (prefix_.size() < length) {
                placed_[i] = 1;
                --left_;
                SubPatternNode(child);
                ++left_;
                placed_[i] = 0;
            }
            prefix_.pop_back();
            if (joker) jokers_.pop_back();
        }
    }
    // Give back the board letters this level took.
    while (!prefix_.empty() && pattern_[prefix_.size() - 1] != kFree) {
        prefix_.pop_back();
        node = stack_.SubMuse();
    }
}

// Whether the prefix followed by the rest of the pattern, all board letters, is a word of at
// least the least length counted on the prefix alone.
bool ClsExpressions::RackUsedUpMakesWord(std::int32_t node) const {
    const std::size_t length = pattern_.size();
    if (prefix_.empty() || prefix_.size() >= length || prefix_.size() < Least()) return false;
    if (pattern_.find(kFree, prefix_.size()) != std::string::npos) return false;
    // The node reached by the prefix is where a walk from the first letter would be.
    for (std::size_t p = prefix_.size(); p + 1 < length; ++p) {
        node = dico_->FindNode(node, AsciiLetterCode(pattern_[p]));
        if (node == 0) return false;
    }
    return dico_->IsWordInNode(node, AsciiLetterCode(pattern_.back()));
}

#include "lexicon/ClsDico.h"

#include "common/ErrorReport.h"
#include "common/Events.h"
#include "common/Resources.h"
#include "common/TextLines.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kProgressStep = 10000;
constexpr std::uint32_t kAllLetters = ((1u << ClsDico::kLetters) - 1) << 1;

float ProgressPercent(std::int64_t j, std::int64_t n) {
    return static_cast<float>(static_cast<double>(j) * 100.0 / static_cast<double>(n) - 6.0);
}

int LetterCode(char c) {
    return static_cast<unsigned char>(c) - 64;
}
bool IsLetterCode(int k) {
    return k >= 1 && k <= ClsDico::kLetters;
}

// How many leading letters of `word` are already in the trie when the words so far came in
// byte order and `word` follows `previous`: the letters the two share, and at least the
// first one, whose node always exists. 1 when `word` does not follow `previous`.
std::size_t KnownLetters(std::string_view word, std::string_view previous, bool& inOrder) {
    const std::size_t common = std::min(word.size(), previous.size());
    std::size_t i = 0;
    while (i < common && word[i] == previous[i])
        ++i;
    const bool after =
        i < common ? static_cast<unsigned char>(word[i]) > static_cast<unsigned char>(previous[i])
                   : word.size() > previous.size();
    inOrder = inOrder && after;
    return after ? std::max<std::size_t>(1, i) : 1;
}

// The number of nodes beyond the first-letter nodes that loading `lines` creates, or more:
// exact for a sorted list, where a word adds only the prefixes longer than the part it
// shares with the word before; a word out of order counts all its prefixes. The count stops
// where the load will stop: at the first element that is not a word of A..Z.
std::int64_t CountNewNodes(const TextLines& lines) {
    std::int64_t count = 0;
    std::string_view previous;
    bool inOrder = true;
    for (std::size_t j = 0; j < lines.size(); ++j) {
        const std::string_view word = lines[j];
        if (word.empty()) continue;
        if (!std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            break;
        count += static_cast<std::int64_t>(word.size() - KnownLetters(word, previous, inOrder));
        previous = word;
    }
    return count;
}

} // namespace

std::string DicoProgressCaption(std::int64_t j, std::int64_t n) {
    const float p = ProgressPercent(j, n);
    if (p < 0) return "1 %";
    char text[16];
    std::snprintf(text, sizeof text, "%02d %%", static_cast<int>(std::nearbyint(p)));
    return text;
}

// Builds the trie in order of creation, then hands it over in the compact form. While the
// words come in byte order, a word adds nodes only below the part it shares with the word
// before, and none of them exists yet; a list out of order falls back to looking each
// letter up in the children lists.
class ClsDico::Builder {
public:
    Builder(ClsDico& dico, std::int32_t tableSize)
        : dico_(dico), size_(tableSize), parent_(tableSize), letter_(tableSize),
          firstChild_(tableSize), nextSibling_(tableSize), endMarks_(tableSize) {}

    // Inserts one word; false when the insertion failed.
    bool Insert(std::string_view word) {
        if (path_.size() < word.size()) path_.resize(word.size());
        const std::size_t start = KnownLetters(word, previous_, inOrder_);
        if (start == 1) {
            path_[0] = LetterCode(word[0]);
            if (!IsLetterCode(path_[0])) return false;
        }
        std::int32_t node = path_[start - 1];
        for (std::size_t i = start; i < word.size(); ++i) {
            const int k = LetterCode(word[i]);
            if (!IsLetterCode(k)) return false;
            std::int32_t child = inOrder_ ? 0 : Child(node, k);
            if (child == 0) {
                if (dico_.NextFree + 1 >= size_) return false;
                child = ++dico_.NextFree;
                parent_[child] = node;
                letter_[child] = static_cast<std::uint8_t>(k);
                nextSibling_[child] = firstChild_[node];
                firstChild_[node] = child;
            }
            if (i + 1 == word.size()) endMarks_[node] |= 1u << k;
            node = path_[i] = child;
        }
        previous_ = word;
        return true;
    }

    void Compact() {
        const std::int32_t count = dico_.NextFree + 1;
        std::vector<Node> nodes(count);
        std::vector<std::uint32_t> edges(count - 1);
        nodes[0].letters = kAllLetters;
        for (std::int32_t c = kLetters + 1; c < count; ++c)
            nodes[parent_[c]].letters |= 1u << letter_[c];
        std::uint32_t next = 0;
        for (Node& node : nodes) {
            node.firstEdge = next;
            next += static_cast<std::uint32_t>(std::popcount(node.letters));
        }
        for (std::int32_t c = 1; c < count; ++c) {
            const std::int32_t parent = c <= kLetters ? 0 : parent_[c];
            const std::uint32_t bit = 1u << (c <= kLetters ? c : letter_[c]);
            const Node& node = nodes[parent];
            const std::uint32_t mark = (endMarks_[parent] & bit) ? kEndMark : 0;
            edges[node.firstEdge + std::popcount(node.letters & (bit - 1))] =
                static_cast<std::uint32_t>(c) | mark;
        }
        dico_.nodes_ = std::move(nodes);
        dico_.edges_ = std::move(edges);
    }

private:
    std::int32_t Child(std::int32_t node, int k) const {
        std::int32_t c = firstChild_[node];
        while (c != 0 && letter_[c] != k)
            c = nextSibling_[c];
        return c;
    }

    ClsDico& dico_;
    std::int32_t size_;
    std::vector<std::int32_t> parent_;
    std::vector<std::uint8_t> letter_;
    std::vector<std::int32_t> firstChild_;
    std::vector<std::int32_t> nextSibling_;
    std::vector<std::uint32_t> endMarks_;
    bool inOrder_ = true;            // every word so far came after the one before
    std::string_view previous_;      // the last word inserted
    std::vector<std::int32_t> path_; // its nodes, letter by letter
};

bool ClsDico::DictionaryOrg() {
    LetEventsRun();
    AbortLoad = false;
    const std::string_view bytes = LoadResource("DICTIONNAIRE2A12", 102).value_or("");
    const TextLines lines = TextLines::View(bytes);
    tableSize_ = forcedTableSize_ > 0
                     ? std::max(forcedTableSize_, kLetters + 1)
                     : static_cast<std::int32_t>(kLetters + 1 + CountNewNodes(lines));
    Builder builder(*this, tableSize_);
    if (progress_) progress_->LblInfo2("Chargement des mots du dictionnaire...");

    NextFree = kLetters;
    LetEventsRun();
    const auto n = static_cast<std::int64_t>(lines.size());
    lastIndex_ = static_cast<std::int32_t>(n - 2);
    for (std::int64_t j = 0; j < n; ++j) {
        if (j != 0 && j % kProgressStep == 0) {
            LetEventsRun();
            if (progress_) {
                progress_->LblCharge(DicoProgressCaption(j, n));
            }
        }
        const std::string_view word = lines[static_cast<std::size_t>(j)];
        // An empty element is no word, and neither is one letter alone.
        if (word.size() < 2 && (word.empty() || IsLetterCode(LetterCode(word[0])))) continue;
        if (!builder.Insert(word)) {
            if (reportsFailures_) ReportInternalError(102, Failure::IndexOutOfRange());
            AbortLoad = true;
            break;
        }
    }
    builder.Compact();

    LetEventsRun();
    lastWord_ = lastIndex_ >= 0 ? std::string(lines[static_cast<std::size_t>(lastIndex_)]) : "";
    return true;
}

bool ClsDico::InTable(std::int32_t node, std::int16_t letter) const {
    return node >= 0 && node < static_cast<std::int32_t>(nodes_.size()) && IsLetterCode(letter);
}

std::int32_t ClsDico::FindNode(std::int32_t node, std::int16_t letter) const {
    return InTable(node, letter) ? Follow(node, letter).node : 0;
}

bool ClsDico::IsWordInNode(std::int32_t node, std::int16_t letter) const {
    return InTable(node, letter) && Follow(node, letter).word;
}

std::size_t ClsDico::MemoryBytes() const {
    return nodes_.capacity() * sizeof(Node) + edges_.capacity() * sizeof(std::uint32_t);
}

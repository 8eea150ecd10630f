// The board-pattern search of one first square of a row, with the checks that the row
// generators make on each of its results: the cross word of every new tile, the board
// letters that complete the word, the whole word. It visits the trie as the word search's
// own pattern search does and finds its results in the same order; a letter whose cross
// word is no word is simply not tried on its square, since every result through it would
// be refused.
#include "engine/ClsPlateau.h"
#include "engine/MoveScore.h"
#include "lexicon/ClsDico.h"
#include "lexicon/Letters.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::uint8_t kFree = 0;
constexpr int kLetterCount = 26;

} // namespace

void ClsPlateau::BuildRackTree() {
    rackTree_.clear();
    rackLevels_.clear();
    if (!dico_ || walk_.letters.empty()) return;
    const ClsDico& dico = *dico_;
    const std::vector<std::uint8_t>& letters = walk_.letters;
    rackTree_.push_back(
        {ClsDico::kRoot, dico.LetterMask(ClsDico::kRoot), -1, 0, 0, 0, 0, 0, false, false});
    rackLevels_.push_back(0);
    const std::size_t depthLimit = std::min<std::size_t>(letters.size(), kSize);
    for (std::size_t depth = 0; depth < depthLimit; ++depth) {
        const std::uint32_t levelBegin = rackLevels_.back();
        const auto levelEnd = static_cast<std::uint32_t>(rackTree_.size());
        rackLevels_.push_back(levelEnd);
        for (std::uint32_t n = levelBegin; n < levelEnd; ++n) {
            rackTree_[n].firstChild = static_cast<std::uint32_t>(rackTree_.size());
            const RackNode parent = rackTree_[n];
            std::uint32_t tried = 0;
            for (std::size_t i = 0; i < letters.size(); ++i) {
                if (parent.placed & (1u << i)) continue;
                const bool joker = letters[i] == 0;
                std::uint32_t candidates = (joker ? kAllLetters : 1u << letters[i]) & ~tried;
                if (joker) Pace();
                tried |= candidates;
                for (candidates &= parent.leads; candidates; candidates &= candidates - 1) {
                    const int k = std::countr_zero(candidates);
                    const ClsDico::Step step = dico.StepOn(parent.trie, k);
                    rackTree_.push_back({step.node, dico.LetterMask(step.node),
                                         static_cast<std::int32_t>(n), 0, 0,
                                         parent.placed | (1u << i), static_cast<std::uint8_t>(k),
                                         static_cast<std::uint8_t>(depth + 1), joker, step.word});
                }
            }
            rackTree_[n].endChild = static_cast<std::uint32_t>(rackTree_.size());
        }
    }
    const std::uint32_t lastBegin = rackLevels_.back();
    for (std::uint32_t n = lastBegin; n < rackTree_.size(); ++n)
        rackTree_[n].firstChild = rackTree_[n].endChild = 0;
    rackLevels_.push_back(static_cast<std::uint32_t>(rackTree_.size()));

    // Each level's nodes grouped by their last letter, each group in the level's order.
    const std::size_t levels = rackLevels_.size() - 1;
    rackLetterStart_.assign(levels * (kLetterCount + 1) + 1, 0);
    rackByLetter_.resize(rackTree_.size());
    for (std::size_t d = 0; d < levels; ++d) {
        std::array<std::uint32_t, kLetterCount + 2> counts{};
        for (std::uint32_t n = rackLevels_[d]; n < rackLevels_[d + 1]; ++n)
            ++counts[rackTree_[n].letter + 1u];
        std::uint32_t at = rackLevels_[d];
        for (int k = 0; k <= kLetterCount; ++k) {
            rackLetterStart_[d * (kLetterCount + 1) + k] = at;
            at += counts[static_cast<std::size_t>(k) + 1];
            counts[static_cast<std::size_t>(k) + 1] = rackLetterStart_[d * (kLetterCount + 1) + k];
        }
        for (std::uint32_t n = rackLevels_[d]; n < rackLevels_[d + 1]; ++n)
            rackByLetter_[counts[rackTree_[n].letter + 1u]++] = n;
    }
    rackLetterStart_.back() = static_cast<std::uint32_t>(rackTree_.size());
}

// The walk of the pattern built for one start. Its first free squares that take any letter
// (as many as the rack can fill) hold, in the search's order, every path of the rack tree
// of that depth: the walk starts from each of them. The words that end on those squares
// touch nothing, and no generator keeps them, unless a board letter follows them.
void ClsPlateau::RunWalk() {
    Walk& w = walk_;
    const int tiles = static_cast<int>(w.letters.size());
    int open = 0;
    while (open < w.length && open < tiles && w.pattern[open] == kFree &&
           !(w.crossing & (1u << open)))
        ++open;
    const int next = w.start + open;
    const bool letterFollows = next < kSize && board_[w.row][next];
    if (open < w.length && w.pattern[open] == kFree) {
        // A square with a cross word follows: only the paths one longer whose last letter
        // makes a word there go on, taken in the search's order.
        if (open + 2 >= static_cast<int>(rackLevels_.size())) return;
        std::vector<std::uint32_t>& paths = pathBuffer_;
        paths.clear();
        const std::size_t letters = static_cast<std::size_t>(open + 1) * (kLetterCount + 1);
        for (int k = 1; k <= kLetterCount; ++k)
            if (w.allowed[open] & (1u << k))
                paths.insert(paths.end(), rackByLetter_.begin() + rackLetterStart_[letters + k],
                             rackByLetter_.begin() + rackLetterStart_[letters + k + 1]);
        std::sort(paths.begin(), paths.end());
        for (const std::uint32_t n : paths) {
            LoadRackPath(n);
            if (rackTree_[n].word) RecordEnding(rackTree_[n].trie);
            TreeWalk(n);
        }
        return;
    }
    if (open == w.length && !letterFollows) return; // the pattern holds nothing more
    for (std::uint32_t n = rackLevels_[open]; n < rackLevels_[open + 1]; ++n) {
        const RackNode& path = rackTree_[n];
        // Most paths have no edge for the board letter that follows.
        if (open < w.length ? !(path.leads & (1u << w.pattern[open])) : !path.word) continue;
        LoadRackPath(n);
        if (open > 0 && path.word && letterFollows) RecordEnding(path.trie);
        TreeWalk(n);
    }
}

// Puts the walk in the state of the rack path `index`.
void ClsPlateau::LoadRackPath(std::uint32_t index) {
    Walk& w = walk_;
    w.prefixLength = rackTree_[index].depth;
    w.jokers.clear();
    for (auto n = static_cast<std::int32_t>(index); rackTree_[n].parent >= 0;
         n = rackTree_[n].parent) {
        const RackNode& path = rackTree_[n];
        w.prefix[path.depth - 1] = path.letter;
        if (path.joker) w.jokers.push_back(static_cast<char>('a' + path.letter - 1));
    }
    std::reverse(w.jokers.begin(), w.jokers.end());
}

// Goes on from the rack path `index` (the walk in its state): along the rack tree while the
// next square is free, with the general walk from the first board letter on.
void ClsPlateau::TreeWalk(std::uint32_t index) {
    Walk& w = walk_;
    const RackNode& path = rackTree_[index];
    const int at = path.depth;
    if (at == w.length) return;
    if (w.pattern[at] != kFree) {
        // Nothing is found when the board letter does not lead on from the path.
        if (!(path.leads & (1u << w.pattern[at]))) return;
        w.placed = path.placed;
        w.left = static_cast<int>(w.letters.size()) - at;
        WalkNode(path.trie);
        return;
    }
    const std::uint32_t allowed = w.allowed[at];
    for (std::uint32_t c = path.firstChild; c < path.endChild; ++c) {
        const RackNode& child = rackTree_[c];
        if (!(allowed & (1u << child.letter))) continue;
        w.prefix[at] = child.letter;
        w.prefixLength = at + 1;
        if (child.joker) w.jokers.push_back(static_cast<char>('a' + child.letter - 1));
        if (child.word) RecordEnding(child.trie);
        TreeWalk(c);
        w.prefixLength = at;
        if (child.joker) w.jokers.pop_back();
    }
}

// One level per free square filled; `node` is the trie node of the word so far.
void ClsPlateau::WalkNode(std::int32_t node) {
    Walk& w = walk_;
    const ClsDico& dico = *dico_;
    if (w.left == 0) {
        // The rack is used up: the word may still go on through the board letters that end
        // the pattern, and is given without them.
        const int next = w.start + w.length;
        const bool restIsSuffix = next >= kSize || !board_[w.row][next];
        if (RackUsedUp(node) && (restIsSuffix || SuffixMakesWord(node, w.start + w.prefixLength)))
            Record();
        return;
    }
    const int entryLength = w.prefixLength;
    // The board letters before the free square, taken once for the whole level (by its
    // first candidate); each is recorded when it ends a word. Once one has no edge, or they
    // fill the pattern to its end, no candidate of this level can place a letter.
    while (w.pattern[w.prefixLength] != kFree) {
        const std::uint8_t code = w.pattern[w.prefixLength];
        const ClsDico::Step step = dico.Follow(node, code);
        if (step.node == 0) break;
        w.prefix[w.prefixLength++] = code;
        if (step.word) RecordEnding(step.node);
        node = step.node;
        if (w.prefixLength == w.length) break;
    }
    const int at = w.prefixLength;
    if (at < w.length && w.pattern[at] == kFree) {
        // The free square: each letter once, from the first tile that has it, tiles in rack
        // order; then, from the first joker, "A" to "Z" but the letters that tiles gave.
        // Letters whose cross word is no word, or that lead nowhere, are passed over.
        const std::uint32_t allowed = w.allowed[at] & dico.LetterMask(node);
        const std::uint32_t unplaced = ~w.placed & w.rackMask;
        std::uint32_t firstTiles = 0; // the first unplaced tile of each allowed letter
        std::uint32_t byTiles = 0;    // the allowed letters that those tiles play
        for (std::uint32_t letters = allowed & w.plainLetters; letters; letters &= letters - 1) {
            const int k = std::countr_zero(letters);
            const std::uint32_t tiles = w.tilesOf[k] & unplaced;
            if (!tiles) continue;
            firstTiles |= tiles & (~tiles + 1);
            byTiles |= 1u << k;
        }
        for (std::uint32_t tiles = firstTiles; tiles; tiles &= tiles - 1) {
            const int i = std::countr_zero(tiles);
            const ClsDico::Step step = dico.StepOn(node, w.letters[i]);
            PlayOnFreeSquare(i, w.letters[i], step.node, step.word);
        }
        if (const std::uint32_t jokers = unplaced & w.jokerTiles) {
            Pace();
            const int i = std::countr_zero(jokers);
            for (std::uint32_t letters = allowed & ~byTiles; letters; letters &= letters - 1) {
                const int k = std::countr_zero(letters);
                const ClsDico::Step step = dico.StepOn(node, k);
                PlayOnFreeSquare(i, k, step.node, step.word);
            }
        }
    }
    w.prefixLength = entryLength;
}

// Puts rack letter `tile` on the free square after the word so far as `letter`, which
// reaches the trie node `child` and ends a word there when `word`: records the word when it
// is one, and walks on.
void ClsPlateau::PlayOnFreeSquare(int tile, int letter, std::int32_t child, bool word) {
    Walk& w = walk_;
    const bool joker = w.letters[tile] == 0;
    w.prefix[w.prefixLength++] = static_cast<std::uint8_t>(letter);
    if (joker) w.jokers.push_back(static_cast<char>('a' + letter - 1));
    if (word) RecordEnding(child);
    if (w.prefixLength < w.length) {
        w.placed |= 1u << tile;
        --w.left;
        WalkNode(child);
        ++w.left;
        w.placed &= ~(1u << tile);
    }
    --w.prefixLength;
    if (joker) w.jokers.pop_back();
}

// Whether the word so far followed by the rest of the pattern, all board letters, is a word.
bool ClsPlateau::RackUsedUp(std::int32_t node) const {
    const Walk& w = walk_;
    if (w.prefixLength == 0 || w.prefixLength >= w.length) return false;
    for (int p = w.prefixLength; p < w.length; ++p)
        if (w.pattern[p] == kFree) return false;
    for (int p = w.prefixLength; p + 1 < w.length; ++p)
        if ((node = dico_->Follow(node, w.pattern[p]).node) == 0) return false;
    return dico_->Follow(node, w.pattern[w.length - 1]).word;
}

// Whether the word whose trie node is `node`, followed by the board letters of its row from
// column `col` (one at least) up to the next free square, is a word.
bool ClsPlateau::SuffixMakesWord(std::int32_t node, int col) const {
    const auto& row = board_[walk_.row];
    for (;; ++col) {
        const ClsDico::Step step = dico_->Follow(node, AsciiLetterCode(row[col]));
        if (col + 1 == kSize || !row[col + 1]) return step.word;
        if ((node = step.node) == 0) return false;
    }
}

// A result of the pattern search that is a word by itself (`child` the trie node it reaches):
// kept when the board letters that directly follow it still make a word with it.
void ClsPlateau::RecordEnding(std::int32_t child) {
    const int next = walk_.start + walk_.prefixLength;
    if (next < kSize && board_[walk_.row][next] && !SuffixMakesWord(child, next)) return;
    Record();
}

// Keeps the word so far, completed with the board letters that follow it, as a found move,
// scored as it is laid out.
void ClsPlateau::Record() {
    const Walk& w = walk_;
    const auto& row = board_[w.row];
    FoundMove move{};
    move.column = static_cast<std::uint8_t>(w.start);
    move.row = static_cast<std::uint8_t>(w.row);
    move.pass = pass_;
    move.wordPart = static_cast<std::uint8_t>(w.prefixLength);
    MoveScore score;
    int length = 0;
    for (int i = 0; i < w.prefixLength; ++i) {
        const int col = w.start + i;
        if (const char onBoard = row[col]) {
            move.express[length++] = onBoard;
            score.BoardLetter(CellPoints(onBoard));
        } else {
            const std::uint8_t code = w.prefix[i];
            move.express[length++] = static_cast<char>('a' + code - 1);
            const SquareCheck& check = checks_[w.row][col];
            score.NewTile(points_[code], kPremiums[w.row][col], check.crosses, check.crossPoints);
        }
    }
    for (int col = w.start + w.prefixLength; col < kSize && row[col]; ++col) {
        move.express[length++] = row[col];
        score.BoardLetter(CellPoints(row[col]));
    }
    move.length = static_cast<std::uint8_t>(length);
    move.score = PlaceJokers(move, score);
    found_.push_back(move);
}

// The score of a found move that scores `score` with tiles only, with its jokers (those of
// the walk) on the squares where the move scores most, ties going to the last squares
// tried, as the scoring of a move places them.
std::int16_t ClsPlateau::PlaceJokers(FoundMove& move, const MoveScore& score) const {
    const int row = move.row, first = move.column;
    const std::string& jokers = walk_.jokers;
    if (jokers.empty()) return static_cast<std::int16_t>(score.Total());

    const auto freeSquare = [&](int i) { return !board_[row][first + i]; };
    const auto loss = [&](int i, char letter) {
        const int col = first + i;
        return score.JokerLoss(CellPoints(letter), kPremiums[row][col], checks_[row][col].crosses);
    };
    int best = 0, bestI = -1, bestJ = -1;
    const char x = jokers[0];
    for (int i = 0; i < move.length; ++i) {
        if (move.express[i] != x || !freeSquare(i)) continue;
        const int withX = score.Total() - loss(i, x);
        if (jokers.size() == 1) {
            if (withX >= best) best = withX, bestI = i, bestJ = i;
            continue;
        }
        const char y = jokers[1];
        for (int j = 0; j < move.length; ++j) {
            if (j == i || move.express[j] != y || !freeSquare(j)) continue;
            const int withBoth = withX - loss(j, y);
            if (withBoth >= best) best = withBoth, bestI = i, bestJ = j;
        }
    }
    // Every joker of the walk stands on a free square of its letter, so one is chosen.
    if (bestI < 0) return static_cast<std::int16_t>(score.Total());
    move.express[bestI] = AsciiUpper(move.express[bestI]);
    move.express[bestJ] = AsciiUpper(move.express[bestJ]);
    return static_cast<std::int16_t>(best);
}

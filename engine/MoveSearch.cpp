// The computer's move search on a board and the choice of a move by strength.
#include "common/Events.h"
#include "common/Random.h"
#include "engine/ClsPlateau.h"
#include "engine/Place.h"
#include "engine/StrengthChoice.h"
#include "lexicon/Letters.h"

#include <algorithm>

namespace {

// Window events are offered a turn every this many steps of a search; the seam itself lets
// them run only when enough time has passed, so the steps must be cheap, not rare.
constexpr int kStepsBetweenEvents = 256;
constexpr char kJoker = '?';

} // namespace

std::int32_t ClsPlateau::TrouveSolution(std::string& rack, bool openedGame) {
    // Window events run inside a search, and one of them may ask for another search of this
    // board: it would find the board transposed and mix its moves with the running one's.
    if (Searching) return 0;
    solutions_.clear();
    found_.clear();
    SearchDone = false;
    Searching = true;
    Abort = false;
    paceCountdown_ = 1;

    // A third joker or an eighth tile has no place in the scoring: nothing is searched.
    if (PlayableRack(rack)) {
        const bool holdsLetter = HoldsLetter();
        if (openedGame && holdsLetter) FirstWord = false;
        if (FirstWord || !holdsLetter) {
            SubFirstMove(rack);
        } else {
            TakeRack(rack);
            BuildRackTree();
            SearchPass(0);
            SubPlat();
            SearchPass(1);
            SubPlat();
        }
    }
    SearchDone = true;
    Searching = false;
    return SolutionCount() - 1;
}

bool ClsPlateau::PlayableRack(std::string_view rack) {
    int tiles = 0, jokers = 0;
    for (const char c : rack) {
        jokers += c == kJoker;
        tiles += c == kJoker || AsciiLetterCode(c) != 0;
    }
    return tiles <= kRackTiles && jokers <= kRackJokers;
}

bool ClsPlateau::HoldsLetter() const {
    for (const auto& row : board_)
        for (const char c : row)
            if (c) return true;
    return false;
}

// The rack's "?" go to its end, the other characters keeping their order; the search plays
// its letters in that order, in upper case, without the characters that are not letters.
void ClsPlateau::TakeRack(std::string& rack) {
    std::stable_partition(rack.begin(), rack.end(), [](char c) { return c != kJoker; });

    walk_.letters.clear();
    for (const char c : rack)
        if (c == kJoker || AsciiLetterCode(c) != 0)
            walk_.letters.push_back(c == kJoker ? 0
                                                : static_cast<std::uint8_t>(AsciiLetterCode(c)));
    walk_.tilesOf.fill(0);
    walk_.plainLetters = 0;
    for (std::size_t i = 0; i < walk_.letters.size(); ++i) {
        const std::uint8_t code = walk_.letters[i];
        walk_.tilesOf[code] |= 1u << i;
        if (code != 0) walk_.plainLetters |= 1u << code;
    }
    walk_.jokerTiles = walk_.tilesOf[0];
    walk_.placed = 0;
    walk_.left = static_cast<int>(walk_.letters.size());
    walk_.rackMask = (1u << walk_.letters.size()) - 1;
    // Cross words are worked out only for the letters that the rack can play.
    rackLetters_ = 0;
    for (const std::uint8_t code : walk_.letters)
        rackLetters_ |= code == 0 ? kAllLetters : 1u << code;
    for (int code = 1; code <= 26; ++code)
        points_[static_cast<std::size_t>(code)] = LetterPoints(static_cast<char>('a' + code - 1));
}

// One pass over the board as it stands: every occupied square, row by row, is the anchor of
// the three row generators. A stop request ends the pass after the generator that saw it.
void ClsPlateau::SearchPass(std::uint8_t pass) {
    pass_ = pass;
    sameValid_ = false;
    for (auto& row : checks_)
        row.fill(SquareCheck{});
    for (auto& row : starts_)
        row.fill(StartMoves{});
    if (walk_.letters.empty() || !dico_) return;
    for (int row = 0; row < kSize && !Abort; ++row)
        for (int col = 0; col < kSize && !Abort; ++col) {
            if (!board_[row][col]) continue;
            SubRowAbove(col, row);
            if (Abort) break;
            SubRowSame(col, row);
            if (Abort) break;
            SubRowBelow(col, row);
        }
}

// Every word that the rack makes, laid in row "H" on each square from which it covers the
// centre, across or down at random: the board is empty, so no other check is needed.
std::int32_t ClsPlateau::SubFirstMove(std::string& rack) {
    const std::int32_t results = Expr.SubCombinaisons(rack);
    constexpr int kCentreRow = 7;
    for (std::int32_t i = 1; i <= results; ++i) {
        Pace();
        std::string word = LowerCased(Expr.GetMot(i));
        const int length =
            SubJokerPart(word).empty() ? static_cast<int>(word.size()) : SubJokerFix(word, rack);
        // Columns numbered from 1: the word covers the centre, and a word too long for the
        // row is never laid past its edge.
        for (int c = std::max(9 - length, 1); c <= std::min(8, kSize + 1 - length); ++c) {
            const bool down = RndInt(2) == 1;
            std::string laid = word;
            const ClsWord move = SubScoreH(laid, WritePlace(c - 1, kCentreRow, true), down);
            FoundMove found{};
            const std::size_t size = std::min(move.Express.size(), found.express.size());
            move.Express.copy(found.express.data(), size);
            found.length = static_cast<std::uint8_t>(size);
            found.wordPart = found.length;
            found.column = static_cast<std::uint8_t>(c - 1);
            found.row = kCentreRow;
            found.pass = down ? 1 : 0;
            found.score = move.CountP;
            found_.push_back(found);
            Store(static_cast<std::uint32_t>(found_.size() - 1));
        }
    }
    return SolutionCount() - 1;
}

void ClsPlateau::Store(std::uint32_t found) {
    if (solutions_.size() < static_cast<std::size_t>(kMaxSolutions)) solutions_.push_back(found);
    Pace();
}

void ClsPlateau::LetEventsRunNow() {
    paceCountdown_ = kStepsBetweenEvents;
    LetEventsRun();
}

ClsWord ClsPlateau::Solution(std::int32_t i) const {
    if (i < 1 || i >= SolutionCount()) return {};
    const FoundMove& m = found_[solutions_[static_cast<std::size_t>(i - 1)]];
    ClsWord word;
    word.Express.assign(m.express.data(), m.length);
    word.Place = m.pass ? WritePlace(m.row, m.column, false) : WritePlace(m.column, m.row, true);
    word.CountP = m.score;
    return word;
}

std::uint8_t ClsPlateau::SolutionPass(std::int32_t i) const {
    if (i < 1 || i >= SolutionCount()) return 0;
    return found_[solutions_[static_cast<std::size_t>(i - 1)]].pass;
}

std::optional<ClsWord> ClsPlateau::SubSortie(std::int16_t level) const {
    std::vector<std::int16_t> scores;
    scores.reserve(solutions_.size());
    for (const std::uint32_t i : solutions_)
        scores.push_back(found_[i].score);
    const StrengthChoice choice = ChooseByStrength(scores, level);
    if (choice.chosen == 0) return std::nullopt;
    return Solution(choice.chosen);
}

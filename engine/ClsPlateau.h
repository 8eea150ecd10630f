#pragma once

#include "common/Events.h"
#include "engine/BoardSquares.h"
#include "engine/ClsWord.h"
#include "lexicon/ClsExpressions.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ClsDico;
class MoveScore;

// A 15×15 board of letters with its premium squares: laying and reading words by place,
// scoring moves, and finding every move that a rack allows. A square holds no letter, an
// ordinary tile "a".."z" or a joker "A".."Z" standing for that letter. Squares are
// (column, row), both 0..14.
class ClsPlateau {
public:
    static constexpr int kSize = BoardSquares::kSize;
    // The most moves that one search stores; later ones are dropped.
    static constexpr std::int32_t kMaxSolutions = 100000;
    // The most tiles of a rack, and the most jokers among them.
    static constexpr int kRackTiles = 7;
    static constexpr int kRackJokers = 2;

    // Marks of the squares of a row (SubRowMarks): a board letter, a free square with no
    // letter above or below, with a letter above, with a letter below; 0 outside the window.
    using Marks = std::array<std::uint8_t, kSize + 1>;
    static constexpr std::uint8_t kMarkF = 1;
    static constexpr std::uint8_t kMarkL = 2;
    static constexpr std::uint8_t kMarkH = 4;
    static constexpr std::uint8_t kMarkB = 8;

    // An empty board searching `dico`, whose letters "a" to "z" score `letterValues`.
    ClsPlateau(std::shared_ptr<const ClsDico> dico, std::vector<int> letterValues);

    // The board's letters in its normal orientation (also while a search has it transposed)
    // and its first-move flag.
    BoardSquares Squares() const;
    // Lays `squares` over the whole board, in its normal orientation, and takes their
    // first-move flag; ignored while a search of this board runs.
    void SetSquares(const BoardSquares& squares);

    // The next occupied square, row by row from "A", as "H8"; "" once every square has been
    // passed, until a reset (which also answers "").
    std::string SubFindLet(bool reset);
    // Transposes the board: the letter at (c, r) goes to (r, c).
    void SubPlat();

    bool SubWordFirst() const { return FirstWord; }
    void SubWordFirst(bool first) { FirstWord = first; }

    // The cell letter of a square: "", "a".."z" or "A".."Z"; "" outside the board.
    std::string SubCase(int col, int row) const;
    // Sets a square to "", "a".."z" or "A".."Z"; anything else, or a square outside the board,
    // is ignored.
    void SubCase(int col, int row, std::string_view letter);

    // Lays a move: each character of Express on its square, "-" emptying it. A move whose
    // place cannot be read, that does not fit, or that holds other characters lays nothing.
    // Always answers false.
    bool SubCaserWord(const ClsWord& word);
    std::int16_t SubTrouverLigne(std::string_view place) const;
    std::int16_t SubColumn(std::string_view place) const;
    // The letters from the place's square onwards in its direction up to an empty square,
    // in upper case.
    std::string GetMot(std::string_view place) const;
    // The place of the transposed square with the other direction: H3 <-> 8C.
    static std::string SubTurnPlace(std::string_view place);

    // The points of a letter: its value for "a".."z", 0 for anything else (jokers, "?").
    std::int16_t SubScoreLetters(std::string_view letter) const;
    std::int16_t LetterPoints(char letter) const;
    // Scores the move `word` read across from `place` (a horizontal place of the board as it
    // stands) and places its jokers, if it names any as " (xy)", where they score most, ties
    // going to the last squares tried. With `turn` the board is transposed and the move's
    // place is given for the real board. Without a joker part, `word` takes the board's
    // letters where it passes over them. Lets no window events run: the live check of the
    // player's tiles scores with it from inside a drop.
    ClsWord SubScoreH(std::string& word, std::string_view place, bool turn);

    // Finds every move of `rack` (letters, "?" for jokers; other characters are ignored) and
    // stores them in this order: across moves before down moves; then by anchor, the occupied
    // squares row by row; for an anchor, the moves of the row above, of its own row, of the
    // row below; then by first square from left to right; then in the order of the board
    // pattern search. A move reachable from several anchors is stored each time. A board
    // without letters, or whose first move is still to be played, gets the moves of a first
    // word across the centre instead; with `openedGame` (a game opened from a save), a board
    // holding letters has its first move played. The "?" of `rack` are moved to its end. The board
    // must stand in its normal orientation, and is so again on return. Returns the number stored.
    // A rack that the search cannot play (PlayableRack) stores nothing. While a search of
    // this board runs (SubCherche), answers 0 at once and changes nothing.
    std::int32_t TrouveSolution(std::string& rack, bool openedGame = false);
    // Whether the search can play `rack`: seven tiles at most ("A".."Z", "a".."z" or "?";
    // other characters are no tiles), two of them jokers at most.
    static bool PlayableRack(std::string_view rack);
    // The move of the last search chosen for a strength 1 to 5: at 5 the first stored move of
    // the highest score, none when no move scores more than 0; below 5 the first stored move
    // whose score is closest to a fifth of the way per level up to the best less 2, none when
    // nothing was stored. The move's place tells its direction.
    std::optional<ClsWord> SubSortie(std::int16_t level) const;
    // Whether the last search has finished (also after a stop request).
    bool SubResult() const { return SearchDone; }
    // Asks a running search to stop after the row generator that is running; the moves found
    // so far are kept. A first-move search does not stop.
    void SubLaisseBTon(bool stop) { Abort = stop; }
    // Whether a search is running.
    bool SubCherche() const { return Searching; }

    // The index the next stored move would take: the number stored is one less.
    std::int32_t SolutionCount() const { return static_cast<std::int32_t>(solutions_.size()) + 1; }
    // Stored move i, 1 to SolutionCount() - 1; an empty move outside that range.
    ClsWord Solution(std::int32_t i) const;
    // The pass that stored move i: 0 across, 1 down; 0 outside the range.
    std::uint8_t SolutionPass(std::int32_t i) const;

    // Marks the row `row` around column `column` for a rack of `count` tiles: leftwards from
    // column - 1 + offset with a counter of `count`, rightwards from column + offset with a
    // counter of count + 1 - offset; each free square takes one off its counter, and the
    // scan stops, leaving that square unmarked, when the counter reaches 0.
    void SubRowMarks(int column, int row, int count, int offset, Marks& marks) const;

    // The text of a search result before its first blank (the word), or all of it.
    static std::string SubWordPart(std::string_view s);
    // The text of a search result from its first blank (" (xy)"), or "".
    static std::string SubJokerPart(std::string_view s);
    // Rewrites a search result with a joker part as its word, " (", the joker letters that
    // stay, ")", and returns the length of its word. A joker letter stays when `rack` holds
    // none of that letter (case-sensitive) or fewer than the word.
    static int SubJokerFix(std::string& word, std::string_view rack);

    // The letter of a square, 0 when empty; the square must be on the board.
    char Cell(int col, int row) const { return board_[row][col]; }
    // The premium digit of a square: "0" plain, "1" letter ×2, "2" letter ×3, "3" word ×2,
    // "4" word ×3; "0" outside the board.
    static char Premium(int col, int row);
    // The same for a square on the board.
    char PremiumAt(int col, int row) const { return kPremiums[row][col]; }

    std::int16_t ScanCol = 0;
    std::int16_t ScanRow = 0;
    bool FirstWord = true;
    std::string Direction = "H";
    // The board's own word search, bound to the board's dictionary; it asks no question, as
    // the board's searches are the computer's.
    ClsExpressions Expr;

private:
    using Grid = BoardSquares::Grid;                                     // [row][column]
    static constexpr std::uint32_t kAllLetters = ((1u << 27) - 1) & ~1u; // bits of codes 1..26

    // A move found by the search, on the board as it was searched: its letters from its first
    // square (column, row) rightwards, the number of them that the pattern search gave
    // before the board letters that complete it, its score, and its pass (1 when found on
    // the transposed board, whose place is then turned).
    struct FoundMove {
        std::array<char, kSize> express;
        std::uint8_t length;
        std::uint8_t wordPart;
        std::uint8_t column;
        std::uint8_t row;
        std::uint8_t pass;
        std::int16_t score;
    };
    // What a new tile on a free square of the searched board meets in its column: whether it
    // has letters above or below, their points, and which of the letters that the rack can
    // play make their cross word a word (every letter when it has none).
    struct SquareCheck {
        bool known = false;
        bool crosses = false;
        std::int16_t crossPoints = 0;
        std::uint32_t allowed = 0;
    };
    // The moves that the pattern search from one first square gives, as a range of found_;
    // the same for every anchor of a pass.
    struct StartMoves {
        bool known = false;
        bool hasFreeSquare = false;
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
    };
    // The pattern search of one start: the pattern (a letter code per board letter, 0 for a
    // free square) with the letters each free square allows, the rack (codes, 0 for a joker,
    // jokers last) with the tiles already placed, and the word built so far with the letters
    // played by jokers.
    struct Walk {
        int row = 0;
        int start = 0;
        int length = 0;
        std::array<std::uint8_t, kSize + 1> pattern{};
        std::array<std::uint32_t, kSize + 1> allowed{};
        std::uint32_t crossing = 0; // bit p: the free square p of the pattern has a cross word
        std::vector<std::uint8_t> letters;
        std::uint32_t rackMask = 0; // a bit per rack letter
        // The tiles of each letter code (bit i for rack letter i), the jokers' tiles, and the
        // letters of the tiles that are no jokers: a free square takes its letters from them.
        std::array<std::uint32_t, 27> tilesOf{};
        std::uint32_t jokerTiles = 0;
        std::uint32_t plainLetters = 0;
        std::uint32_t placed = 0; // bit i: rack letter i is on the board
        int left = 0;
        int prefixLength = 0;
        std::array<std::uint8_t, kSize + 1> prefix{};
        std::string jokers; // lower case
    };
    // The words, and fronts of words, that the rack alone spells, in the order in which the
    // pattern search tries them on free squares: a node per trie path, its children in the
    // order of the rack's letters, jokers last trying "A" to "Z". Built once per search, it
    // spares every pattern the trie look-ups of its free squares before its first board
    // letter. Nodes are stored level by level, each level in the search's order.
    struct RackNode {
        std::int32_t trie;   // the trie node reached
        std::uint32_t leads; // its letter mask, kept here to spare the walks a trie look-up
        std::int32_t parent; // -1 for the root
        std::uint32_t firstChild;
        std::uint32_t endChild;
        std::uint32_t placed; // the rack letters used
        std::uint8_t letter;  // code of the last letter
        std::uint8_t depth;
        bool joker; // the last letter is played by a joker
        bool word;  // the path is a word
    };
    enum class Generator { Above, Same, Below };

    std::int16_t SubScoreWord(std::string& word, std::string_view place) const;
    MoveScore LayAcross(std::string& word, int col, int row) const;
    // Whether a new tile on (col, row) has letters above or below it, and their points.
    bool Crosses(int col, int row, int& neighbourPoints) const;

    // Search (MoveSearch.cpp).
    bool HoldsLetter() const;
    void TakeRack(std::string& rack);
    void SearchPass(std::uint8_t pass);
    std::int32_t SubFirstMove(std::string& rack);
    void Store(std::uint32_t found);
    // Offers window events a turn every so many steps of a search (a first square, a stored
    // move, a joker tried); the seam decides by time whether they run.
    void Pace() {
        if (--paceCountdown_ <= 0) LetEventsRunNow();
    }
    void LetEventsRunNow();

    // Row generators (RowGenerators.cpp); each move records the pass being searched.
    void SubRowAbove(int col, int row);
    void SubRowSame(int col, int row);
    void SubRowBelow(int col, int row);
    void RowStarts(Generator kind, int anchorCol, int targetRow, const Marks& marks);
    const StartMoves& MovesFrom(int row, int start);
    int BuildPattern(int row, int start);
    const SquareCheck& Check(int col, int row) {
        const SquareCheck& check = checks_[row][col];
        return check.known ? check : ComputeCheck(col, row);
    }
    const SquareCheck& ComputeCheck(int col, int row);

    // Pattern search with the generators' checks (RowWalk.cpp).
    void BuildRackTree();
    void RunWalk();
    void LoadRackPath(std::uint32_t index);
    void TreeWalk(std::uint32_t index);
    void WalkNode(std::int32_t node);
    void PlayOnFreeSquare(int tile, int letter, std::int32_t child, bool word);
    bool RackUsedUp(std::int32_t node) const;
    bool SuffixMakesWord(std::int32_t node, int col) const;
    void RecordEnding(std::int32_t child);
    void Record();
    std::int16_t PlaceJokers(FoundMove& move, const MoveScore& score) const;
    // The points of a letter of the searched board or of a found move: 0 for a joker.
    int CellPoints(char c) const {
        return c >= 'a' && c <= 'z' ? points_[static_cast<std::size_t>(c - 'a' + 1)] : 0;
    }

    // The premium digits: the same on every board, and unchanged by a transposition.
    static const Grid kPremiums;

    Grid board_{};

    std::shared_ptr<const ClsDico> dico_;
    std::vector<int> letterValues_; // of "a" to "z"
    bool SearchDone = false;
    bool Abort = false;
    bool Searching = false;
    // SubRowSame's memory: the last anchor it handled, while valid.
    std::int16_t sameCol_ = 0;
    std::int16_t sameRow_ = 0;
    bool sameValid_ = false;

    // The moves of the last search: every move found, and the stored ones as indexes into it.
    std::vector<FoundMove> found_;
    std::vector<std::uint32_t> solutions_;
    // Per pass: the checks of free squares and the moves of each first square.
    std::array<std::array<SquareCheck, kSize>, kSize> checks_{};
    std::array<std::array<StartMoves, kSize>, kSize> starts_{};
    std::uint8_t pass_ = 0;
    std::array<std::int16_t, 27> points_{}; // letter values by code, 1..26
    std::uint32_t rackLetters_ = 0;         // the letters the rack can play (all with a joker)
    int paceCountdown_ = 1;
    Walk walk_;
    std::vector<RackNode> rackTree_;
    std::vector<std::uint32_t> rackLevels_; // index of the first node of each depth, then the end
    // The nodes of each depth grouped by last letter: group (depth, letter) is
    // rackByLetter_[rackLetterStart_[depth * 27 + letter] .. rackLetterStart_[... + 1]).
    std::vector<std::uint32_t> rackByLetter_;
    std::vector<std::uint32_t> rackLetterStart_;
    std::vector<std::uint32_t> pathBuffer_;
};

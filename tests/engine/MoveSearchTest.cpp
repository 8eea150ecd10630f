#include "ReferenceSearch.h"
#include "common/Events.h"
#include "common/ProgramState.h"
#include "common/Random.h"
#include "engine/ClsPlateau.h"
#include "engine/Place.h"
#include "engine/StrengthChoice.h"
#include "support/FixtureDictionary.h"
#include "support/WordSearchOracle.h"

#include <algorithm>
#include <random>

namespace {

// Draws from a fixed list, over and over.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> draws) : draws_(std::move(draws)) {}
    double Next() override { return draws_[next_++ % draws_.size()]; }

private:
    std::vector<double> draws_;
    std::size_t next_ = 0;
};

class MoveSearchTest : public SeamsTest {
protected:
    void TearDown() override {
        SetEventsHook({});
        SetRandomSource(nullptr);
        SeamsTest::TearDown();
    }

    void Load(const std::vector<std::string>& words) { LoadFixtureDictionary(resources, words); }

    // A board made after the dictionary is loaded, with the given moves laid.
    static ClsPlateau Board(const std::vector<ClsWord>& laid) {
        ClsPlateau board = ProgramBoard();
        for (const ClsWord& w : laid)
            board.SubCaserWord(w);
        board.SubWordFirst(laid.empty());
        return board;
    }

    static std::vector<ReferenceMove> Search(ClsPlateau& board, std::string rack,
                                             bool openedGame = false) {
        board.TrouveSolution(rack, openedGame);
        return StoredMoves(board);
    }

    static bool Stores(const std::vector<ReferenceMove>& moves, const ClsWord& move) {
        for (const ReferenceMove& m : moves)
            if (m.move == move) return true;
        return false;
    }
};

std::string Cells(const ClsPlateau& board) {
    std::string cells;
    for (int r = 0; r < 15; ++r)
        for (int c = 0; c < 15; ++c)
            cells += board.Cell(c, r) ? board.Cell(c, r) : '-';
    return cells;
}

// Every word of the rack across the centre, from each square that lets it cover "H8", across
// or down as the random source says, with the same points either way.
TEST_F(MoveSearchTest, FirstMoveLaysEveryWordAcrossTheCentre) {
    Load({"AB", "ABC", "ABCDEFG", "ZZ"});
    ScriptedRandom random({0.25, 0.75, 0.5});
    SetRandomSource(&random);
    ClsPlateau board = Board({});
    const std::vector<ReferenceMove> stored = Search(board, "GFEDCBA");

    const std::vector<std::pair<std::string, int>> words = {
        {"ab", 7}, {"ab", 8}, {"abc", 6}, {"abc", 7}, {"abc", 8}};
    ASSERT_EQ(stored.size(), 2u + 3u + 7u);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const std::string word = i < 2 ? "ab" : i < 5 ? "abc" : "abcdefg";
        const int column = i < 5 ? words[i].second : static_cast<int>(i) - 5 + 2;
        const int pass = i % 3 == 0 ? 0 : 1; // draws 0.25, 0.75, 0.5
        const std::string across = "H" + std::to_string(column);
        std::string text = word;
        ClsPlateau empty = Board({});
        const ClsWord scored = empty.SubScoreH(text, across, false);
        SCOPED_TRACE(i);
        EXPECT_EQ(stored[i].pass, pass);
        EXPECT_EQ(stored[i].move.Express, word);
        EXPECT_EQ(stored[i].move.Place, pass ? ClsPlateau::SubTurnPlace(across) : across);
        EXPECT_EQ(stored[i].move.CountP, scored.CountP);
    }
    EXPECT_EQ(stored.back().move.CountP, (1 + 3 + 3 + 2 + 1 * 2 + 4 + 2) * 2 + 50); // from H8
    EXPECT_TRUE(board.SubResult());
    EXPECT_FALSE(board.SubCherche());
}

// A board with letters is searched by anchors once a game was opened, even on a new board
// object; a board without letters always gets the first-move rules.
TEST_F(MoveSearchTest, OpenedGamesAndEmptyBoards) {
    Load({"AB", "BA"});
    const struct {
        const char* name;
        std::uint8_t opened;
        bool withLetter;
        bool firstWord;
        bool expectFirstMoves;
    } cases[] = {
        {"opened, letters, new board", 1, true, true, false},
        {"opened, no letter", 1, false, false, true},
        {"not opened, no letter, first move played", 0, false, false, true},
        {"not opened, letters, first move played", 0, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClsPlateau board = ProgramBoard();
        if (c.withLetter) board.SubCase(3, 3, "a");
        board.SubWordFirst(c.firstWord);
        const std::vector<ReferenceMove> stored = Search(board, "AB", c.opened);
        ASSERT_FALSE(stored.empty());
        if (c.expectFirstMoves) {
            EXPECT_EQ(stored.size(), 4u); // AB and BA, each from H7 and H8
        } else {
            EXPECT_FALSE(board.SubWordFirst());
            EXPECT_TRUE(Stores(stored, {"ab", "D4", 4}) || Stores(stored, {"ab", "4D", 4}));
        }
    }
}

TEST_F(MoveSearchTest, NoMoveStoresNothingAndChoosesNothing) {
    Load({"AB", "BA"});
    for (const std::string rack : {"Z", "", "1-é"}) {
        ClsPlateau board = Board({{"ab", "H8", 0}});
        std::string letters = rack;
        EXPECT_EQ(board.TrouveSolution(letters), 0) << rack;
        EXPECT_TRUE(board.SubResult());
        EXPECT_FALSE(board.SubCherche());
        for (std::int16_t level = 1; level <= 5; ++level)
            EXPECT_FALSE(board.SubSortie(level).has_value());
    }
}

TEST(StrengthChoiceTest, ChoosesByStrength) {
    const struct {
        std::vector<std::int16_t> scores;
        std::array<std::int32_t, 5> chosen; // at levels 1 to 5
        std::int32_t best;
    } cases[] = {
        // Targets 6, 11, 17, 22: the move worth 10, the first of equal distances, 12, 30.
        {{10, 30, 30, 12}, {1, 1, 4, 2, 2}, 2},
        // Best of 52: targets 10, 20, 30, 40.
        {{52, 10, 20, 30, 40}, {2, 3, 4, 5, 1}, 1},
        // Nothing above 0: no best move, and the first move below 5.
        {{0, 0, 0}, {1, 1, 1, 1, 0}, 0},
        // Best of 1: targets round to 0, 0, -1, -1.
        {{1, -1, 0}, {3, 3, 2, 2, 1}, 1},
        {{}, {0, 0, 0, 0, 0}, 0},
    };
    for (const auto& c : cases)
        for (std::int16_t level = 1; level <= 5; ++level) {
            const StrengthChoice choice = ChooseByStrength(c.scores, level);
            EXPECT_EQ(choice.chosen, c.chosen[level - 1]) << "level " << level;
            EXPECT_EQ(choice.best, c.best);
        }
}

// The choice reads the moves of the board's own last search; the chosen move's place tells its
// direction.
TEST_F(MoveSearchTest, TheChosenMovesPlaceTellsItsDirection) {
    Load({"AB", "ABC", "CAB"});
    ClsPlateau board = Board({{"ab", "8H", 0}}); // down through the centre
    ClsPlateau other = Board({{"ab", "H8", 0}});
    Search(board, "C");
    const std::vector<ReferenceMove> otherMoves = Search(other, "C");
    const std::optional<ClsWord> best = board.SubSortie(5);
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(best->Place, "8G"); // CAB down from G8, before ABC down from H8
    EXPECT_EQ(best->Express, "cab");
    EXPECT_FALSE(ReadPlace(best->Place).across);
    const std::optional<ClsWord> otherBest = other.SubSortie(5);
    EXPECT_EQ(*otherBest, otherMoves.front().move);
    EXPECT_TRUE(ReadPlace(otherBest->Place).across);
}

// A word extended by the letters of a board word, which count without
// their premiums, and a one-tile rack beside a single letter.
TEST_F(MoveSearchTest, StoresMovesAnchorByAnchorInOrder) {
    Load({"AB", "BA", "AA", "ABA", "BAA", "ZOO", "ZOOS"});
    ClsPlateau zoo = Board({{"zoo", "H8", 0}});
    EXPECT_TRUE(Stores(Search(zoo, "S"), {"zoos", "H8", 10 + 1 + 1 + 1}));

    ClsPlateau ab = Board({{"ab", "H8", 0}});
    const std::vector<ReferenceMove> expected = {
        {{"aba", "H8", 1 + 3 + 1}, 0}, {{"aa", "8G", 1 + 1}, 1},     {{"aa", "8H", 1 + 1}, 1},
        {{"ab", "9G", 1 * 2 + 3}, 1},  {{"ba", "9H", 3 + 1 * 2}, 1},
    };
    EXPECT_EQ(FirstDifference(Search(ab, "A"), expected), "");
}

// A move that uses the whole rack and runs on into board letters is found, also when its rack
// part is no word.
TEST_F(MoveSearchTest, PatternsGoThroughTheLettersAfterTheLastFreeSquare) {
    Load({"APRE", "PRE", "RE", "ABCDEFGZ", "BA", "BAST", "ST"});
    const struct {
        std::vector<ClsWord> laid;
        std::string rack;
        ClsWord move;
    } cases[] = {
        {{{"re", "H8", 0}}, "AP", {"apre", "H6", 1 + 3 + 1 + 1}},
        {{{"re", "H8", 0}}, "P", {"pre", "H7", 3 + 1 + 1}},
        {{{"z", "H9", 0}},
         "GFEDCBA",
         {"abcdefgz", "H2", (1 + 3 + 3 * 2 + 2 + 1 + 4 + 2 + 10) * 2 + 50}},
        {{{"st", "H8", 0}}, "AB", {"bast", "H6", 3 + 1 + 1 + 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.move.Express);
        ClsPlateau board = Board(c.laid);
        EXPECT_TRUE(Stores(Search(board, c.rack), c.move));
    }
}

// A stop request ends the search after the generator that is running: the board is back in
// its normal orientation, the moves found so far are kept (the first ones of a full search),
// and after a stop in the across pass the down pass has stored nothing. A later search on the
// same board finds what a new board finds.
TEST_F(MoveSearchTest, StopRequestKeepsTheMovesFoundSoFar) {
    std::mt19937 random(3);
    const std::vector<std::string> words = RandomWords(random, "ABCDE", 200, 2, 5);
    Load(words);
    ClsPlateau start = Board({});
    for (const auto& [word, place] : std::vector<std::pair<std::string, std::string>>{
             {"abc", "H6"}, {"bad", "6F"}, {"cab", "K7"}, {"dab", "9J"}, {"ede", "C3"}}) {
        std::string w = word;
        start.SubCaserWord({w, place, 0});
    }
    start.SubWordFirst(false);
    const std::string rack = "AB?C?DE";
    ClsPlateau full = start;
    const std::vector<ReferenceMove> all = Search(full, rack);
    ASSERT_GT(all.size(), 100u);

    // Stop points spread over the whole search.
    int calls = 0;
    SetEventsHook([&] { ++calls; }, 0);
    ClsPlateau counted = start;
    Search(counted, rack);
    ASSERT_GT(calls, 20);
    int stopsInAcross = 0, stopsInDown = 0;
    for (int stopAt = 1; stopAt <= calls; stopAt += 1 + calls / 20) {
        SCOPED_TRACE(stopAt);
        ClsPlateau board = start;
        int seen = 0;
        bool stoppedAcross = false;
        SetEventsHook(
            [&] {
                EXPECT_TRUE(board.SubCherche());
                EXPECT_FALSE(board.SubResult());
                if (++seen != stopAt) return;
                stoppedAcross =
                    board.Direction == "H" && board.SolutionPass(board.SolutionCount() - 1) == 0;
                board.SubLaisseBTon(true);
            },
            0);
        const std::vector<ReferenceMove> kept = Search(board, rack);
        SetEventsHook({});
        EXPECT_TRUE(board.SubResult());
        EXPECT_FALSE(board.SubCherche());
        EXPECT_EQ(Cells(board), Cells(start));
        EXPECT_EQ(board.Direction, "H");
        ASSERT_LE(kept.size(), all.size());
        EXPECT_TRUE(std::equal(kept.begin(), kept.end(), all.begin()));
        if (stoppedAcross) {
            ++stopsInAcross;
            for (const ReferenceMove& m : kept)
                EXPECT_EQ(m.pass, 0);
        } else {
            ++stopsInDown;
        }
        EXPECT_EQ(FirstDifference(Search(board, rack), all), "");
    }
    EXPECT_GT(stopsInAcross, 2);
    EXPECT_GT(stopsInDown, 2);
}

// Window events that ask for another search of a board being searched, at any depth, get 0
// and change nothing: the running search stores what it stores without them.
TEST_F(MoveSearchTest, ASearchOfABoardBeingSearchedIsRefused) {
    std::mt19937 random(3);
    Load(RandomWords(random, "ABCDE", 200, 2, 5));
    const ClsPlateau start = Board({{"abc", "H6", 0}, {"bad", "6F", 0}, {"cab", "K7", 0}});
    const std::string rack = "AB?CDE";
    ClsPlateau plain = start;
    const std::vector<ReferenceMove> all = Search(plain, rack);
    ASSERT_GT(all.size(), 100u);

    ClsPlateau board = start;
    int depth = 0, refusedAcross = 0, refusedDown = 0;
    SetEventsHook(
        [&] {
            if (depth == 3) return; // how deep the events would nest without the refusal
            ++depth;
            const std::string cells = Cells(board), direction = board.Direction;
            const std::int32_t stored = board.SolutionCount();
            std::string nested = "?AB";
            EXPECT_EQ(board.TrouveSolution(nested), 0);
            EXPECT_EQ(nested, "?AB");
            EXPECT_EQ(Cells(board), cells);
            EXPECT_EQ(board.Direction, direction);
            EXPECT_EQ(board.SolutionCount(), stored);
            EXPECT_TRUE(board.SubCherche());
            EXPECT_FALSE(board.SubResult());
            ++(direction == "H" ? refusedAcross : refusedDown);
            --depth;
        },
        0);
    EXPECT_EQ(FirstDifference(Search(board, rack), all), "");
    SetEventsHook({});
    EXPECT_GT(refusedAcross, 0);
    EXPECT_GT(refusedDown, 0);
    EXPECT_EQ(Cells(board), Cells(start));
    EXPECT_EQ(board.Direction, "H");
    EXPECT_EQ(board.SolutionCount() - 1, static_cast<std::int32_t>(all.size()));
}

// The first-move search cannot be stopped.
TEST_F(MoveSearchTest, FirstMoveSearchIgnoresAStopRequest) {
    Load({"AB", "ABC", "BA", "CAB"});
    Randomize(5);
    ClsPlateau board = Board({});
    const std::size_t all = Search(board, "ABC").size();
    Randomize(5);
    SetEventsHook([&] { board.SubLaisseBTon(true); }, 0);
    EXPECT_EQ(Search(board, "ABC").size(), all);
}

// A search stopped in its down pass leaves its board no memory that would skip an anchor of
// the next search: a vertical word in column 8 over rows F to J and an across word G6-G8.
TEST_F(MoveSearchTest, AStoppedSearchDoesNotSkipAnchorsOfTheNext) {
    Load({"ABCDE", "CAB", "CABA", "ABCDEA", "AA", "BA", "EA", "DA", "AB"});
    const std::vector<ClsWord> laid = {{"abcde", "8F", 0}, {"cab", "G6", 0}};
    ClsPlateau fresh = Board(laid);
    const std::vector<ReferenceMove> all = Search(fresh, "A??");
    for (int stopAt = 1; stopAt < 40; ++stopAt) {
        ClsPlateau board = Board(laid);
        int calls = 0;
        SetEventsHook(
            [&] {
                if (board.Direction == "V" && ++calls == stopAt) board.SubLaisseBTon(true);
            },
            0);
        Search(board, "A??");
        SetEventsHook({});
        EXPECT_EQ(FirstDifference(Search(board, "A??"), all), "") << stopAt;
    }
}

TEST_F(MoveSearchTest, RackLettersInEitherCaseAndJokersLast) {
    Load({"AB", "BA", "ABC", "CAB"});
    ClsPlateau upper = Board({{"ab", "H8", 0}});
    ClsPlateau lower = Board({{"ab", "H8", 0}});
    std::string rack = "?C";
    const std::vector<ReferenceMove> stored = Search(upper, rack);
    upper.TrouveSolution(rack);
    EXPECT_EQ(rack, "C?");
    EXPECT_EQ(FirstDifference(Search(lower, "c?"), stored), "");
    EXPECT_EQ(FirstDifference(Search(lower, "c-?1"), stored), "");
}

// Every ordering of the letters of each of `sets`, sorted.
std::vector<std::string> Orderings(const std::vector<std::string>& sets) {
    std::vector<std::string> words;
    for (std::string letters : sets) {
        std::sort(letters.begin(), letters.end());
        do
            words.push_back(letters);
        while (std::next_permutation(letters.begin(), letters.end()));
    }
    std::sort(words.begin(), words.end());
    return words;
}

// The first move of a rack making thousands of words: no question, every word laid (a word of
// n letters n times), in byte order up to 10,000 words; no more than 100,000 moves are stored,
// the first ones kept.
TEST_F(MoveSearchTest, FirstMoveKeepsEveryWordWithoutAQuestion) {
    Load(Orderings({"ABCDEFG", "ABCDEFH", "ABCDEGH", "ABCDEF", "ABCDEG"}));
    const struct {
        std::string rack;
        std::int32_t words7, words6;
        bool sorted;
    } cases[] = {
        {"ABCDEFG", 5040, 2 * 720, true},
        {"ABCDEF?", 2 * 5040, 2 * 720, false},
        {"ABCDE??", 3 * 5040, 2 * 720, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rack);
        messages.answers = {kAnswerNo, kAnswerNo, kAnswerNo};
        ClsPlateau board = Board({});
        const std::vector<ReferenceMove> stored = Search(board, c.rack);
        EXPECT_TRUE(messages.shown.empty());
        const std::int32_t moves = std::min(c.words7 * 7 + c.words6 * 6, ClsPlateau::kMaxSolutions);
        EXPECT_EQ(static_cast<std::int32_t>(stored.size()), moves);
        EXPECT_EQ(board.SolutionCount() - 1, moves);
        EXPECT_EQ(board.Solution(moves + 1), ClsWord{});
        const bool sorted =
            std::is_sorted(stored.begin(), stored.end(), [](const auto& a, const auto& b) {
                return a.move.Express < b.move.Express;
            });
        EXPECT_EQ(sorted, c.sorted);
    }
}

// The search refuses a rack of more than seven tiles or more than two jokers, on a board with
// letters and on an empty one, also after a search that stored moves; only letters and "?"
// are tiles.
TEST_F(MoveSearchTest, RefusesRacksItCannotScore) {
    Load({"AB", "BA"});
    const struct {
        std::string rack;
        bool playable;
    } cases[] = {
        {"ABCDE??", true},
        {"abcde??", true},
        {"AB", true},
        {"A-B1C?D?E", true},
        {"ABCDE\xC3\xA9"
         "F?",
         true},
        {"ABCDEFGH", false},
        {"abcdefg?", false},
        {"AB???", false},
        {"A-B1C?D?E?", false},
        {"AB-C1D?E?F", false},
    };
    for (const auto& c : cases)
        for (const bool empty : {false, true}) {
            SCOPED_TRACE(c.rack + (empty ? " on an empty board" : ""));
            EXPECT_EQ(ClsPlateau::PlayableRack(c.rack), c.playable);
            ClsPlateau board =
                Board(empty ? std::vector<ClsWord>{} : std::vector<ClsWord>{{"ab", "H8", 0}});
            ASSERT_FALSE(Search(board, "AB").empty());
            std::string rack = c.rack;
            const std::int32_t stored = board.TrouveSolution(rack);
            if (c.playable) {
                EXPECT_GT(stored, 0);
            } else {
                EXPECT_EQ(stored, 0);
                EXPECT_EQ(rack, c.rack);
            }
            EXPECT_EQ(board.SolutionCount(), stored + 1);
            EXPECT_TRUE(board.SubResult());
            EXPECT_FALSE(board.SubCherche());
        }
}

TEST_F(MoveSearchTest, RowMarks) {
    Load({"AB"});
    // Row H: letters at columns 5 and 6; row G letters at columns 3 and 4, row I at 4 and 9.
    ClsPlateau board = Board({{"ab", "H5", 0}, {"cf", "G3", 0}, {"e", "I4", 0}, {"d", "I9", 0}});
    const auto text = [&](int column, int row, int count, int offset) {
        ClsPlateau::Marks marks;
        board.SubRowMarks(column, row, count, offset, marks);
        std::string s;
        for (const std::uint8_t m : marks)
            s += m == 0                    ? '.'
                 : m == ClsPlateau::kMarkF ? 'F'
                 : m == ClsPlateau::kMarkL ? 'L'
                 : m == ClsPlateau::kMarkH ? 'H'
                 : m == ClsPlateau::kMarkB ? 'B'
                                           : 'X'; // both
        return s;
    };
    // Columns 0 to 15: each free square takes one off its side's counter, and the square
    // where it reaches 0 stays unmarked.
    EXPECT_EQ(text(7, 7, 3, 0), "...XFFLLBL......");
    EXPECT_EQ(text(3, 7, 7, 0), "LLHXFFLLBLLL....");
    EXPECT_EQ(text(4, 7, 3, 1), "..HXFFLL........"); // as the same-row generator marks
    EXPECT_EQ(text(8, 6, 2, 0), ".......LLL......");
    EXPECT_EQ(text(7, 14, 0, 0), "LLLLLLL........."); // a counter of 0 never reaches 0
    EXPECT_EQ(text(7, 15, 3, 0), "................");
}

TEST(WordPartsTest, SplitsSearchResults) {
    EXPECT_EQ(ClsPlateau::SubWordPart("ZOO (O)"), "ZOO");
    EXPECT_EQ(ClsPlateau::SubWordPart("ZOO"), "ZOO");
    EXPECT_EQ(ClsPlateau::SubJokerPart("ZOO (O)"), " (O)");
    EXPECT_EQ(ClsPlateau::SubJokerPart("ZOO"), "");
    const struct {
        std::string word;
        std::string rack;
        int length;
        std::string fixed;
    } cases[] = {
        {"zoo (o)", "ZO?", 3, "zoo (o)"}, // the rack holds no lower-case o
        {"zoo (o)", "zo?", 3, "zoo (o)"}, // more o in the word than in the rack
        {"zoo (z)", "zo?", 3, "zoo ()"},  // enough z in the rack
        {"ab (ab)", "??", 2, "ab (ab)"},
    };
    for (const auto& c : cases) {
        std::string word = c.word;
        EXPECT_EQ(ClsPlateau::SubJokerFix(word, c.rack), c.length) << c.word;
        EXPECT_EQ(word, c.fixed);
    }
}

} // namespace

// Speed of the computer's move search on the shipped word list: full searches on fixed
// mid-game positions with racks of no joker, one joker and two jokers, and the first move on
// an empty board (goals: 100 µs, 1.5 ms and 5 ms at the median of the mid-game positions),
// and greedy games of the engine against itself (goal: 300 games a second on one thread).
//
// Before timing it prints the number of moves stored by each fixed search and their total:
// a fingerprint of the engine's behaviour, which must change only on purpose.
#include "MidgamePositions.h"
#include "SelfPlay.h"
#include "ShippedWordList.h"
#include "common/Events.h"
#include "common/Random.h"
#include "engine/ClsPlateau.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const char* const kEmptyBoardRack = "ESARTIN";

void Search(benchmark::State& state, const std::string& squares, const std::string& rack,
            bool eventsHook) {
    // In the program a hook lets window events run; the seam throttles it by time.
    if (eventsHook) SetEventsHook([] {});
    ClsPlateau board = BoardOf(squares);
    std::int32_t count = 0;
    for (auto _ : state) {
        Randomize(1);
        std::string letters = rack;
        count = board.TrouveSolution(letters);
        benchmark::DoNotOptimize(count);
    }
    state.counters["moves"] = count;
    SetEventsHook({});
}

void SelfPlayGames(benchmark::State& state) {
    std::uint64_t seed = 0;
    int turns = 0;
    for (auto _ : state) {
        Randomize(++seed);
        SelfPlay game;
        while (game.Turn()) {
        }
        turns += game.Turns();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["turns_per_game"] =
        benchmark::Counter(turns, benchmark::Counter::kAvgIterations);
}

void RegisterBenchmarks() {
    const char* const kinds[] = {"no_joker", "one_joker", "two_jokers"};
    for (int jokers = 0; jokers < 3; ++jokers)
        for (const Position& p : kPositions)
            benchmark::RegisterBenchmark(
                (std::string("TrouveSolution/") + kinds[jokers] + "/" + p.name).c_str(), Search,
                std::string(p.board), WithJokers(p.rack, jokers), false)
                ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("TrouveSolution/no_joker_events_hook/game1", Search,
                                 std::string(kPositions[0].board), std::string(kPositions[0].rack),
                                 true)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("TrouveSolution/empty_board", Search, std::string(225, '-'),
                                 std::string(kEmptyBoardRack), false)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SelfPlay/greedy_games", SelfPlayGames)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
}

// The moves stored by each fixed search, and their total.
void PrintFingerprint() {
    long total = 0;
    const auto count = [&](const std::string& name, const std::string& squares,
                           const std::string& rack) {
        Randomize(1);
        ClsPlateau board = BoardOf(squares);
        std::string letters = rack;
        const std::int32_t n = board.TrouveSolution(letters);
        std::printf("moves %-24s %-8s %6d\n", name.c_str(), rack.c_str(), n);
        total += n;
    };
    for (int jokers = 0; jokers < 3; ++jokers)
        for (const Position& p : kPositions)
            count(p.name, p.board, WithJokers(p.rack, jokers));
    count("empty_board", std::string(225, '-'), kEmptyBoardRack);
    std::printf("moves total %ld\n\n", total);
}

} // namespace

int main(int argc, char** argv) {
    LoadShippedDictionary();
    PrintFingerprint();
    RegisterBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

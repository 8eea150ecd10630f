// Speed of the live check of the player's tiles on the shipped word list: the moves of three
// to seven tiles that the search finds in the middle of greedy games, with and without a
// joker, each laid as a proposal (goal: at most 1 ms a check).
#include "SelfPlay.h"
#include "ShippedWordList.h"
#include "common/Random.h"
#include "engine/ClsPlateau.h"
#include "game/LiveCheck.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Proposal {
    BoardSquares board;
    std::vector<LaidTile> tiles;
};

// Proposals by tile count and whether one of the tiles is a joker.
using Proposals = std::map<std::pair<int, bool>, std::vector<Proposal>>;

constexpr std::size_t kPerGroup = 200;
constexpr int kFirstTurn = 4; // the board holds a few words by then

bool HoldsJoker(const std::vector<LaidTile>& tiles) {
    for (const LaidTile& t : tiles)
        if (t.letter >= 'A' && t.letter <= 'Z') return true;
    return false;
}

// At most kPerGroup proposals of each group, from every move that the search stores for the
// player to move at each turn of seeded greedy games.
Proposals CollectProposals() {
    Proposals proposals;
    const auto full = [&] {
        for (int tiles = 3; tiles <= 7; ++tiles)
            for (const bool joker : {false, true})
                if (proposals[{tiles, joker}].size() < kPerGroup) return false;
        return true;
    };
    for (std::uint64_t seed = 1; seed <= 400 && !full(); ++seed) {
        Randomize(seed);
        SelfPlay game;
        do {
            if (game.Turns() < kFirstTurn) continue;
            ClsPlateau board = game.Board();
            const BoardSquares squares = board.Squares();
            std::string rack = game.Rack(game.Side());
            board.TrouveSolution(rack);
            for (std::int32_t i = 1; i < board.SolutionCount(); ++i) {
                std::vector<LaidTile> tiles = TilesOfMove(board.Solution(i), squares);
                const int count = static_cast<int>(tiles.size());
                if (count < 3) continue;
                std::vector<Proposal>& group = proposals[{count, HoldsJoker(tiles)}];
                if (group.size() < kPerGroup) group.push_back({squares, std::move(tiles)});
            }
        } while (game.Turn());
    }
    return proposals;
}

void Check(benchmark::State& state, const std::vector<Proposal>* proposals) {
    const std::shared_ptr<const ClsDico> dico = State().Dictionnaire;
    const std::vector<int>& values = State().ValeurLettre;
    std::size_t next = 0;
    int accepted = 0;
    for (auto _ : state) {
        const Proposal& p = (*proposals)[next++ % proposals->size()];
        const ClsWord move = SubVerifPose(p.tiles, p.board, dico, values, false);
        accepted += !move.Place.empty();
        benchmark::DoNotOptimize(move);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["accepted"] = benchmark::Counter(accepted, benchmark::Counter::kAvgIterations);
}

} // namespace

int main(int argc, char** argv) {
    LoadShippedDictionary();
    static const Proposals proposals = CollectProposals();
    for (const auto& [group, list] : proposals) {
        const auto& [tiles, joker] = group;
        std::printf("proposals %d tiles %-8s %4zu\n", tiles, joker ? "joker" : "no joker",
                    list.size());
        if (list.empty()) continue;
        benchmark::RegisterBenchmark(
            ("SubVerifPose/" + std::to_string(tiles) + "_tiles/" + (joker ? "joker" : "no_joker"))
                .c_str(),
            Check, &list)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

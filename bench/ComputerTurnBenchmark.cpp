// Speed of the computer's whole classic turn through the game layer (search, choice by
// strength, laying, refill, the player's turn opened) on fixed mid-game positions, at every
// strength, with racks of no joker, one and two jokers. Goal: 50 ms a turn at most.
#include "MidgamePositions.h"
#include "ShippedWordList.h"
#include "common/ProgramState.h"
#include "common/Random.h"
#include "game/Game.h"
#include "game/GameEffects.h"
#include "support/GameSetUp.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A window that shows nothing.
class NoWindow : public GameEffects {
public:
    void Refresh() override {}
    void ClearBoard() override {}
    void DrawGrille(const ClsPlateau&) override {}
    void SubDessineMot(const ClsWord&, const ClsPlateau&) override {}
    void BoardMessage(const std::string&) override {}
    void ShowHint(const HintView&) override {}
    std::string AskJokerLetter() override { return ""; }
    std::string AskExchange() override { return ""; }
    void LoadScoreSheet(const ScoreSheetView&) override {}
    void ShowScoreSheet() override {}
    void CheckBestScore(int) override {}
};

// The tiles a mid-game bag could still hold: enough for an exchange.
constexpr const char* kBag = "AAEEEIINNORSSTTUULM";

void ComputerTurn(benchmark::State& state, const Position& position, int jokers,
                  std::int16_t strength) {
    NoWindow window;
    Game game(State(), window);
    game.Load({{6, 6, 691, 691}, {706, 118, 325, 52}, {0, 0, 1036, 735}, 46, 46});
    State().TypePartie = GameType::Classique;
    State().ChronoPartie = "no";
    State().Difficulte = strength;
    const ClsPlateau start = BoardOf(position.board);
    for (auto _ : state) {
        state.PauseTiming();
        Randomize(1);
        auto board = std::make_shared<ClsPlateau>(State().Dictionnaire, State().ValeurLettre);
        board->SetSquares(start.Squares());
        GameSetUp::SetBoard(game, std::move(board));
        GameSetUp::SetComputerRack(game, WithJokers(position.rack, jokers));
        GameSetUp::SetBag(game, kBag);
        GameSetUp::SetStopShown(game, true);
        state.ResumeTiming();
        game.SubOrdiJoue();
    }
    game.Unload();
}

void RegisterAll() {
    for (const Position& p : kPositions)
        for (int jokers = 0; jokers <= 2; ++jokers)
            for (std::int16_t strength = 1; strength <= 5; ++strength)
                benchmark::RegisterBenchmark((std::string("ComputerTurn/") + p.name +
                                              "/jokers:" + std::to_string(jokers) +
                                              "/strength:" + std::to_string(strength))
                                                 .c_str(),
                                             [&p, jokers, strength](benchmark::State& state) {
                                                 ComputerTurn(state, p, jokers, strength);
                                             })
                    ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    LoadShippedDictionary();
    State().SautLigne = "\r\n";
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

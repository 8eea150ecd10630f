// Speed of the word searches on the shipped word list: the anagram search of the word
// finder (goal: 9 letters with 2 jokers in 20 ms at most) and pattern searches of the kind
// the computer's move search makes by the thousand (goal: microseconds).
#include "ShippedWordList.h"
#include "common/Events.h"
#include "common/MessageBox.h"
#include "common/ProgramState.h"
#include "lexicon/ClsDico.h"
#include "lexicon/ClsExpressions.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Answers Yes to the 6,000 question so that every result is kept and sorted.
class AnswerYes : public MessageService {
public:
    std::int16_t Show(const std::string&, int code, const std::string&) override {
        ++shown;
        return DescribeBox(code).buttons == BoxStyle::Buttons::YesNo ? kAnswerYes : kAnswerOk;
    }
    int shown = 0;
};

// The shipped dictionary, loaded once for every benchmark.
std::shared_ptr<ClsDico> ShippedDictionary() {
    if (!State().Dictionnaire) LoadShippedDictionary();
    return State().Dictionnaire;
}

void SubCombinaisons(benchmark::State& state, const std::string& letters) {
    ClsExpressions expr;
    expr.SubDico(ShippedDictionary());
    AnswerYes answers;
    SetMessageService(&answers);
    std::int32_t count = 0;
    for (auto _ : state) {
        std::string copy = letters;
        count = expr.SubCombinaisons(copy);
        benchmark::DoNotOptimize(count);
    }
    SetMessageService(nullptr);
    state.counters["results"] = count;
    state.counters["boxes"] = answers.shown;
}
BENCHMARK_CAPTURE(SubCombinaisons, nine_letters_two_jokers, std::string("ESARTIN??"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SubCombinaisons, nine_letters_two_jokers_sorted, std::string("CHEVALU??"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SubCombinaisons, nine_letters_one_joker, std::string("ESARTINL?"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SubCombinaisons, seven_letters, std::string("ESARTIN"))
    ->Unit(benchmark::kMillisecond);

void SubSuivant(benchmark::State& state, const std::string& pattern, const std::string& rack,
                std::int16_t minLen, bool eventsHook = false) {
    // In the program a hook lets window events run, and each joker letter asks for it.
    if (eventsHook) SetEventsHook([] {});
    ClsExpressions expr;
    expr.SubDico(ShippedDictionary());
    std::int32_t count = 0;
    std::string letters = rack;
    for (auto _ : state) {
        count = expr.SubSuivant(pattern, letters, minLen);
        benchmark::DoNotOptimize(count);
    }
    state.counters["results"] = count;
    SetEventsHook({});
}
// A start two squares left of a board letter, the rack reaching past it.
BENCHMARK_CAPTURE(SubSuivant, rack_around_one_letter, std::string("**E*****"),
                  std::string("ASRTNIL"), 3)
    ->Unit(benchmark::kMicrosecond);
// The same with a joker in the rack.
BENCHMARK_CAPTURE(SubSuivant, joker_around_one_letter, std::string("**E*****"),
                  std::string("ASRTNI?"), 3)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SubSuivant, joker_around_one_letter_events_hook, std::string("**E*****"),
                  std::string("ASRTNI?"), 3, true)
    ->Unit(benchmark::kMicrosecond);
// A start on a run of board letters.
BENCHMARK_CAPTURE(SubSuivant, after_a_run, std::string("MAIS****"), std::string("ONTREUL"), 5)
    ->Unit(benchmark::kMicrosecond);
// An open row with two jokers, the worst kind of call.
BENCHMARK_CAPTURE(SubSuivant, open_row_two_jokers, std::string("*******"), std::string("EAIRS??"),
                  2)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

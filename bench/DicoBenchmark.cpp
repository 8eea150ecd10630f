// Loading time and memory of the dictionary trie on the shipped word list.
#include "ShippedWordList.h"
#include "common/ProgramState.h"
#include "lexicon/ClsDico.h"

#include <benchmark/benchmark.h>

namespace {

void DictionaryOrg(benchmark::State& state) {
    ShippedWordList words;
    SetResourceProvider(&words);
    std::size_t bytes = 0;
    for (auto _ : state) {
        ClsDico dico;
        dico.DictionaryOrg();
        bytes = dico.MemoryBytes();
        benchmark::DoNotOptimize(dico.NextFree);
    }
    state.counters["trie_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["words"] = State().NbMots + 1;
    SetResourceProvider(nullptr);
}
BENCHMARK(DictionaryOrg)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

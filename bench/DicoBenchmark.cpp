// Loading time and memory of the dictionary trie on the shipped word list.
#include "ShippedWordList.h"
#include "lexicon/ClsDico.h"

#include <benchmark/benchmark.h>

namespace {

void DictionaryOrg(benchmark::State& state) {
    ShippedWordList words;
    SetResourceProvider(&words);
    std::size_t bytes = 0;
    std::int32_t wordCount = 0;
    for (auto _ : state) {
        ClsDico dico;
        dico.DictionaryOrg();
        bytes = dico.MemoryBytes();
        wordCount = dico.LastIndex() + 1;
        benchmark::DoNotOptimize(dico.NextFree);
    }
    state.counters["trie_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["words"] = wordCount;
    SetResourceProvider(nullptr);
}
BENCHMARK(DictionaryOrg)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

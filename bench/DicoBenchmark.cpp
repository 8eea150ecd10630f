// Loading time and memory of the dictionary trie on the shipped word list.
#include "common/ProgramState.h"
#include "common/Resources.h"
#include "lexicon/ClsDico.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <sstream>

namespace {

class WordListFile : public ResourceProvider {
public:
    WordListFile() {
        std::ifstream in(TAVELUNE_SOURCE_DIR "/resources/DICTIONNAIRE2A12.txt", std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        data_ = bytes.str();
    }
    std::optional<std::string_view> Find(std::string_view type, int number) override {
        if (type != "DICTIONNAIRE2A12" || number != 102) return std::nullopt;
        return std::string_view(data_);
    }

private:
    std::string data_;
};

void DictionaryOrg(benchmark::State& state) {
    WordListFile words;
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

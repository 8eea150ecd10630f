// The settings file at its largest: opening and saving on a file of 20,000 saved games (71 MB),
// the game's reading of it beside the settings library's own, the writes a player's actions make
// on a 50 MB file of saved games, and the trim of a hand-made table of 100,000 best scores. Each
// write is one checked rewrite.
#include "common/ProgramState.h"
#include "common/qt/SettingsFile.h"
#include "common/qt/SettingsStore.h"
#include "game/SavedGame.h"
#include "startup/OptionsCodec.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <limits>
#include <optional>

namespace {

// A store of about `megabytes` MB: saved games of twenty values of a hundred characters.
void WriteLargeStore(const QString& file, int megabytes) {
    QByteArray text = "[Options]\n01NomDuJoueur=Zo\xC3\xA9\n";
    for (int game = 0; text.size() < megabytes * 1'000'000; ++game) {
        const QByteArray name = "Partie" + QByteArray::number(game);
        text += "[Parties]\n" + name + "=" + name + "\n[Parties%5C" + name + "]\n";
        for (int k = 1; k <= 20; ++k)
            text += QByteArray::number(k) + "Valeur=" + QByteArray(100, char('A' + k)) + "\n";
    }
    QFile out(file);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(text);
}

// A saved game of about 3,500 bytes: its twelve values, the history the longest.
std::vector<SettingsChange> SavedGame(const std::string& name) {
    std::vector<SettingsChange> changes;
    for (std::size_t k = 0; k < kSavedGameKeys.size(); ++k) {
        const std::size_t size = k == 9 ? 225 : k == 11 ? 3000 : 20;
        changes.push_back({"Parties\\" + name, kSavedGameKeys[k], std::string(size, 'a' + k)});
    }
    changes.push_back({"Parties", name, name});
    return changes;
}

// A store of `games` saved games, written as the game writes it.
void WriteSavedGames(const QString& file, int games) {
    std::vector<SettingsChange> changes;
    for (int game = 0; game < games; ++game)
        for (SettingsChange& change : SavedGame("Partie" + std::to_string(game)))
            changes.push_back(std::move(change));
    SettingsStore(file).Apply(changes);
}

// The start reads the file; the player saves one more game.
void SaveOnTheLargestFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath("QXvane.ini");
    WriteSavedGames(file, static_cast<int>(state.range(0)));
    state.counters["megabytes"] = static_cast<double>(QFile(file).size()) / 1e6;
    int saves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SettingsStore store(file);
        state.ResumeTiming();
        store.Apply(SavedGame("Nouvelle" + std::to_string(++saves)));
    }
}
BENCHMARK(SaveOnTheLargestFile)
    ->Arg(20'000)
    ->Unit(benchmark::kSecond)
    ->Iterations(2)
    ->UseRealTime();

// Opening the same file at the start of the game.
void OpenTheLargestFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath("QXvane.ini");
    WriteSavedGames(file, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(SettingsStore(file).GetAllSettings("Parties").size());
}
BENCHMARK(OpenTheLargestFile)->Arg(20'000)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

// The game's reading of that file (the store opened) beside the settings library's reading of it,
// every key's value read, as the store needs them, in turns; "ratio" is the game's time over the
// library's, each the best of its turns, the least disturbed by whatever else the machine runs.
// Neither counts the freeing of what it read.
void ReadingBesideTheLibrary(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath("QXvane.ini");
    WriteSavedGames(file, static_cast<int>(state.range(0)));
    qint64 game = std::numeric_limits<qint64>::max(), library = game;
    int copies = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        std::optional<SettingsStore> store(std::in_place, file);
        benchmark::DoNotOptimize(store->GetSetting("Options", "01NomDuJoueur"));
        game = std::min(game, timer.nsecsElapsed());
        store.reset();

        // The library keeps what it read of a file name: a copy of its own each time.
        const QString copy = dir.filePath(QStringLiteral("copie%1.ini").arg(++copies));
        QFile::copy(file, copy);
        timer.restart();
        std::optional<QSettings> settings(std::in_place, copy, QSettings::IniFormat);
        for (const QString& key : settings->allKeys())
            benchmark::DoNotOptimize(settings->value(key));
        library = std::min(library, timer.nsecsElapsed());
        settings.reset();
        QFile::remove(copy);
    }
    state.counters["game_s"] = static_cast<double>(game) / 1e9;
    state.counters["library_s"] = static_cast<double>(library) / 1e9;
    state.counters["ratio"] = static_cast<double>(game) / static_cast<double>(library);
}
BENCHMARK(ReadingBesideTheLibrary)
    ->Arg(20'000)
    ->Unit(benchmark::kSecond)
    ->Iterations(5)
    ->UseRealTime();

int Writes() {
    static int writes = 0;
    SetSettingsDiskFaults({{}, [](const QString&) { ++writes; }});
    return writes;
}

// The board window's opening: the eleven options, once changed and once as stored.
void OptionsOnALargeFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath("QXvane.ini");
    WriteLargeStore(file, static_cast<int>(state.range(0)));
    SettingsStore store(file);
    State().Difficulte = 1;
    const int before = Writes();
    for (auto _ : state) {
        ++State().Difficulte;
        WriteOptions(store, "Zoé");
        WriteOptions(store, "Zoé");
    }
    state.counters["writes_per_opening"] =
        static_cast<double>(Writes() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(OptionsOnALargeFile)->Arg(50)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

// The best scores window trims a table of 100,000 entries to its thirty best.
void TrimHugeTable(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath("QXvane.ini");
    QByteArray text = "[Scores%5CClassique]\n";
    for (int i = 1; i <= state.range(0); ++i)
        text += QByteArray::number(i) + "=" + QByteArray::number(i % 997) + "    Joueur\n";
    std::vector<std::string> keys;
    for (int i = 31; i <= state.range(0); ++i)
        keys.push_back(std::to_string(i));
    const int before = Writes();
    for (auto _ : state) {
        state.PauseTiming();
        {
            QFile out(file);
            out.open(QIODevice::WriteOnly | QIODevice::Truncate);
            out.write(text);
        }
        SettingsStore store(file);
        state.ResumeTiming();
        store.DeleteSettings("Scores\\Classique", keys);
    }
    state.counters["writes_per_trim"] =
        static_cast<double>(Writes() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(TrimHugeTable)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

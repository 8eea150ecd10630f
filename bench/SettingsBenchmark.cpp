// The settings file at its largest: opening and saving on a file of 20,000 saved games (74 MB),
// the game's start on it beside the settings library's, the writes a player's actions make
// on a 50 MB file of saved games, and the trim of a hand-made table of 100,000 best scores. Each
// write is one checked rewrite.
#include "common/ProgramState.h"
#include "game/SavedGame.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "startup/OptionsCodec.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <malloc.h>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

// Runs `work` in a child process, a fork of this one with no memory left free in it, so that the
// work finds no heap warmed by an earlier one: what it allocates, it gets from the system, as at
// the start of the game. What it made is never freed. Its time and the peak of its memory in
// megabytes; none when it did not end well.
struct ChildRun {
    double seconds = 0, megabytes = 0;
};
std::optional<ChildRun> RunInAChild(const std::function<void()>& work) {
    ::malloc_trim(0);
    int ends[2];
    if (::pipe(ends) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        QElapsedTimer timer;
        timer.start();
        work();
        const qint64 nanoseconds = timer.nsecsElapsed();
        const bool told = ::write(ends[1], &nanoseconds, sizeof nanoseconds) == sizeof nanoseconds;
        ::_exit(told ? 0 : 1);
    }
    ::close(ends[1]);
    qint64 nanoseconds = -1;
    const bool told =
        child > 0 && ::read(ends[0], &nanoseconds, sizeof nanoseconds) == sizeof nanoseconds;
    ::close(ends[0]);
    int status = 0;
    struct rusage usage {};
    if (child > 0) ::wait4(child, &status, 0, &usage);
    if (!told || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return ChildRun{static_cast<double>(nanoseconds) / 1e9,
                    static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The start of the game on that file, with its options, beside the start of the program before
// this store, where the settings library read the file and the options' values: each in a process
// of its own (RunInAChild), in turns; "ratio" is the game's median time over the library's. For
// comparison, the library reading every value of the file, as this store does.
void ReadingBesideTheLibrary(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath("QXvane.ini");
    const QString copy = dir.filePath("copie.ini"); // the library keeps what it read of a name
    const auto write = [&] {
        WriteSavedGames(file, static_cast<int>(state.range(0)));
        SettingsStore store(file);
        WriteOptions(store, "Zoé");
    };
    const bool written = RunInAChild(write).has_value();
    if (!written || !QFile::copy(file, copy)) {
        state.SkipWithError("the file could not be written");
        return;
    }
    const auto game = [&] {
        SettingsStore store(file);
        benchmark::DoNotOptimize(ReadOptions(store));
    };
    const auto library = [&] {
        QSettings settings(copy, QSettings::IniFormat);
        settings.beginGroup(QString::fromLatin1(kOptionsSection));
        for (const QString& key : settings.childKeys())
            benchmark::DoNotOptimize(settings.value(key));
    };
    const auto libraryEveryValue = [&] {
        QSettings settings(copy, QSettings::IniFormat);
        for (const QString& key : settings.allKeys())
            benchmark::DoNotOptimize(settings.value(key));
    };
    const std::function<void()> readings[] = {game, library, libraryEveryValue};
    std::vector<double> seconds[std::size(readings)], megabytes[std::size(readings)];
    for (auto _ : state) {
        for (std::size_t turn = 0; turn < std::size(readings); ++turn) {
            const std::optional<ChildRun> run = RunInAChild(readings[turn]);
            if (!run) {
                state.SkipWithError("a reading did not end well");
                return;
            }
            seconds[turn].push_back(run->seconds);
            megabytes[turn].push_back(run->megabytes);
        }
    }
    state.counters["game_s"] = Median(seconds[0]);
    state.counters["library_s"] = Median(seconds[1]);
    state.counters["ratio"] = Median(seconds[0]) / Median(seconds[1]);
    state.counters["library_every_value_s"] = Median(seconds[2]);
    state.counters["game_MB"] = Median(megabytes[0]);
    state.counters["library_MB"] = Median(megabytes[1]);
}
BENCHMARK(ReadingBesideTheLibrary)
    ->Arg(20'000)
    ->Unit(benchmark::kSecond)
    ->Iterations(7)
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

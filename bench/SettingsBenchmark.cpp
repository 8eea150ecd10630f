// The settings file at its largest, made of the game's own saved games: 20,000 records of games
// played by the robot (PlayedGames.h), as the board window's save writes them, beside the index,
// best scores and the options. Opening and saving on it, the game's start on it beside the
// settings library's, the start on the same store with CR and CR LF line ends, the writes a
// player's actions make on it, and the trim of a hand-made table of 100,000 best scores. Each
// write is one checked rewrite.
#include "PlayedGames.h"
#include "common/ProgramState.h"
#include "game/BestScores.h"
#include "game/SavedGame.h"
#include "savedgames/SaveNames.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "startup/OptionsCodec.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <csignal>
#include <functional>
#include <malloc.h>
#include <map>
#include <optional>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs `work` in a child process, a fork of this one with no memory left free in it, so that the
// work finds no heap warmed by an earlier one: what it allocates, it gets from the system, as at
// the start of the game. What it made is never freed. Its time and the peak of its memory in
// megabytes; none when it did not end well. Work still running after `capMs` is ended there
// and told as cut, its time the cap.
struct ChildRun {
    double seconds = 0, megabytes = 0;
    bool cut = false;
};
std::optional<ChildRun> RunInAChild(const std::function<void()>& work, int capMs = -1) {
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
    pollfd answer{ends[0], POLLIN, 0};
    const bool late = child > 0 && ::poll(&answer, 1, capMs) == 0;
    if (late) ::kill(child, SIGKILL);
    qint64 nanoseconds = -1;
    const bool told = child > 0 && !late &&
                      ::read(ends[0], &nanoseconds, sizeof nanoseconds) == sizeof nanoseconds;
    ::close(ends[0]);
    int status = 0;
    struct rusage usage {};
    if (child > 0) ::wait4(child, &status, 0, &usage);
    const double megabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (late) return ChildRun{capMs / 1e3, megabytes, true};
    if (!told || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return ChildRun{static_cast<double>(nanoseconds) / 1e9, megabytes};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The store of `records` saved games "Partie1", "Partie2"...: each a record of a game played
// from seed 1 on, saved at every turn of the player, with its entry in the index; the best
// scores of the first games that ended, thirty a table at most; and the options. Written as the
// game writes it, the saved games and scores in one write and the options in another.
void WritePlayedStore(const QString& file, int records) {
    std::vector<SettingsChange> changes;
    std::array<BestScoreEntries, kBestScoreTables> best;
    int saves = 0;
    {
        PlayedGames played;
        played.saved = [&](const SavedGameRecord& record) {
            if (saves == records) return;
            const std::string name = "Partie" + std::to_string(++saves);
            const std::string section = SavedGameSection(name).value();
            for (std::size_t k = 0; k < kSavedGameValues; ++k)
                changes.push_back({section, kSavedGameKeys[k], record[k]});
            changes.push_back({kSavedGamesIndex, name, name});
        };
        int ends = 0;
        played.ended = [&](GameType type, int score) {
            BestScoreEntries& table = best[BestScoreTableOf(type)];
            const RecordMoment when{1 + ends % 28, 1 + ends % 12, 26, 8 + ends % 14, ends % 60};
            ++ends;
            if (score > 0 && table.size() < kBestScoreCount)
                table.emplace_back(NextBestScoreKey(table),
                                   BestScoreRecord(std::to_string(score), State().NomJoueur, when));
        };
        for (std::uint64_t seed = 1; saves < records; ++seed)
            played.Play(seed);
    }
    for (int table = 0; table < kBestScoreTables; ++table)
        for (const auto& [key, record] : best[table])
            changes.push_back({BestScoreSection(table), key, record});
    SettingsStore store(file);
    store.Apply(changes);
    WriteOptions(store, State().NomJoueur);
}

// The run's own folder, where each store is played once and kept for every case.
QTemporaryDir& RunFolder() {
    static QTemporaryDir folder;
    return folder;
}

// The store of `records` played saved games (WritePlayedStore), played in a child process so
// that no game stays in this one's memory; empty when it could not be written.
QString PlayedStore(int records) {
    static std::map<int, QString> played;
    if (const auto found = played.find(records); found != played.end()) return found->second;
    const QString file = RunFolder().filePath(QStringLiteral("parties%1.ini").arg(records));
    const bool written = RunInAChild([&] { WritePlayedStore(file, records); }).has_value();
    return played[records] = written ? file : QString();
}

// A copy of `file` in `dir` as `name`, for a case that writes it; empty when it failed.
QString CopyOf(const QString& file, const QTemporaryDir& dir, const QString& name) {
    const QString copy = dir.filePath(name);
    return !file.isEmpty() && QFile::copy(file, copy) ? copy : QString();
}

// The changes of saving again under `name` the saved game `from` of `store`, as the board
// window's save makes them.
std::vector<SettingsChange> SavedAgain(const SettingsStore& store, const std::string& from,
                                       const std::string& name) {
    std::vector<SettingsChange> changes;
    for (const auto& [key, value] : store.GetAllSettings(SavedGameSection(from).value()))
        changes.push_back({SavedGameSection(name).value(), key, value});
    changes.push_back({kSavedGamesIndex, name, name});
    return changes;
}

// The start reads the file; the player saves one more game, one of those played.
void SaveOnTheLargestFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file =
        CopyOf(PlayedStore(static_cast<int>(state.range(0))), dir, QStringLiteral("QXvane.ini"));
    if (file.isEmpty()) return state.SkipWithError("the file could not be written");
    state.counters["megabytes"] = static_cast<double>(QFile(file).size()) / 1e6;
    int saves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SettingsStore store(file);
        const std::vector<SettingsChange> save =
            SavedAgain(store, "Partie1", "Nouvelle" + std::to_string(++saves));
        state.ResumeTiming();
        store.Apply(save);
    }
}
BENCHMARK(SaveOnTheLargestFile)
    ->Arg(20'000)
    ->Unit(benchmark::kSecond)
    ->Iterations(2)
    ->UseRealTime();

// Opening the same file at the start of the game.
void OpenTheLargestFile(benchmark::State& state) {
    const QString file = PlayedStore(static_cast<int>(state.range(0)));
    if (file.isEmpty()) return state.SkipWithError("the file could not be written");
    for (auto _ : state)
        benchmark::DoNotOptimize(SettingsStore(file).GetAllSettings(kSavedGamesIndex).size());
}
BENCHMARK(OpenTheLargestFile)->Arg(20'000)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

// The start of the game on `file`: the store opened, the options read. A file that the store does
// not read whole is kept aside and written anew, which is no start to time: the child fails.
void GameStart(const QString& file) {
    SettingsStore store(file);
    benchmark::DoNotOptimize(ReadOptions(store));
    if (store.TakeNotice()) ::_exit(1);
}

// The start of the game on the played store beside the start of the program before this store,
// where the settings library read the file and the options' values: each in a process of its own
// (RunInAChild), in turns; "ratio" is the game's median time over the library's. For comparison,
// the library reading every value of the file, as this store does.
void ReadingBesideTheLibrary(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = PlayedStore(static_cast<int>(state.range(0)));
    // The library keeps what it read of a name: it reads a copy.
    const QString copy = CopyOf(file, dir, QStringLiteral("copie.ini"));
    if (copy.isEmpty()) return state.SkipWithError("the file could not be written");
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
    const std::function<void()> readings[] = {[&] { GameStart(file); }, library, libraryEveryValue};
    std::vector<double> seconds[std::size(readings)], megabytes[std::size(readings)];
    for (auto _ : state) {
        for (std::size_t turn = 0; turn < std::size(readings); ++turn) {
            const std::optional<ChildRun> run = RunInAChild(readings[turn]);
            if (!run) return state.SkipWithError("a reading did not end well");
            seconds[turn].push_back(run->seconds);
            megabytes[turn].push_back(run->megabytes);
        }
    }
    state.counters["megabytes"] = static_cast<double>(QFile(file).size()) / 1e6;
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

// `file`'s text with each "\n" made `lineEnd`, as `name` in `dir`; empty when it failed.
QString WithLineEnds(const QString& file, const QByteArray& lineEnd, const QTemporaryDir& dir,
                     const QString& name) {
    QFile in(file), out(dir.filePath(name));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return {};
    const QByteArray text = in.readAll().replace('\n', lineEnd);
    return out.write(text) == text.size() ? out.fileName() : QString();
}

// The start of the game (GameStart) on the played store with LF, CR LF and CR line ends, in
// turns; each ratio is that median over LF's. A file with CR alone can take the reading a time
// that grows with the square of its size: the store is a quarter of the largest, and all the
// readings of the case share kLineEndsBudgetMs, each cut at what is left of it (a cut reading
// counts as the time it was given), after which the rest are not made. CR goes last, so that
// the others are measured at least once.
void ReadingWithOtherLineEnds(benchmark::State& state) {
    constexpr int kLineEndsBudgetMs = 90'000;
    QTemporaryDir dir;
    const QString file = PlayedStore(static_cast<int>(state.range(0)));
    const QString files[] = {file, WithLineEnds(file, "\r\n", dir, QStringLiteral("crlf.ini")),
                             WithLineEnds(file, "\r", dir, QStringLiteral("cr.ini"))};
    if (std::count(std::begin(files), std::end(files), QString()))
        return state.SkipWithError("the files could not be written");
    std::vector<double> seconds[std::size(files)];
    int budgetMs = kLineEndsBudgetMs, cut = 0;
    for (auto _ : state) {
        for (std::size_t turn = 0; turn < std::size(files) && budgetMs > 0; ++turn) {
            const std::optional<ChildRun> run =
                RunInAChild([&] { GameStart(files[turn]); }, budgetMs);
            if (!run) return state.SkipWithError("a reading did not end well");
            seconds[turn].push_back(run->seconds);
            budgetMs -= static_cast<int>(run->seconds * 1000);
            cut += run->cut;
        }
    }
    state.counters["megabytes"] = static_cast<double>(QFile(file).size()) / 1e6;
    state.counters["lf_s"] = Median(seconds[0]);
    state.counters["crlf_s"] = Median(seconds[1]);
    state.counters["cr_s"] = Median(seconds[2]);
    state.counters["crlf_ratio"] = Median(seconds[1]) / Median(seconds[0]);
    state.counters["cr_ratio"] = Median(seconds[2]) / Median(seconds[0]);
    state.counters["readings_cut"] = cut;
}
BENCHMARK(ReadingWithOtherLineEnds)
    ->Arg(5'000)
    ->Unit(benchmark::kSecond)
    ->Iterations(5)
    ->UseRealTime();

int Writes() {
    static int writes = 0;
    SetSettingsDiskFaults({{}, [](const QString&) { ++writes; }});
    return writes;
}

// The board window's opening on the played store: the eleven options, once changed and once as
// stored.
void OptionsOnALargeFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file =
        CopyOf(PlayedStore(static_cast<int>(state.range(0))), dir, QStringLiteral("QXvane.ini"));
    if (file.isEmpty()) return state.SkipWithError("the file could not be written");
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
BENCHMARK(OptionsOnALargeFile)->Arg(20'000)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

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

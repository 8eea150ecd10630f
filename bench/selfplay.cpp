// Development tool: whole games played by a robot on the player's side, through the game's own
// handlers, with the game's invariants checked after every move and every wait.
//
//   selfplay [--type 0|1|2] [--games N] [--seed S] [--robot best|random|mixed] [--window]
//            [--timed] [--save-at K] [--trace]
//
// Game I is seeded S+I: its draws, its options and the robot's choices all come from that seed,
// and each game opens the board afresh, so "--seed X --games 1" replays the game of seed X.
// Without --type, a seed's type is seed % 3. --window plays in the board window offscreen instead
// of the game layer alone; --timed times every move. --save-at K (with --window only) saves each
// game once K words are laid, through the board window's save button, and plays it on from the
// saved record in a new board window (SaveReopen.h); the events go on as if nothing happened.
// Time is virtual: the robot's thinking, the boxes it holds open and the searches move it on.
// --trace tells on stderr what the robot does and which boxes open.
//
// One event a line on stdout: "game I type T seed S"; "lay SIDE PLACE WORD POINTS" (J the
// player, O the computer; WORD as the board holds it, a..z a tile, A..Z a joker); "gain SIDE
// POINTS" for points added during play (not the end's adjustments); "end I board BOARD rack
// RACK computer TILES bag BAG record RECORD" (RACK by rack place, "?" a joker, "-" a free place;
// TILES the computer's rack or the common draw; "-" for nothing; RECORD the eight values that
// the score sheet shows, names, scores before the count, adjustments and finals, joined by "|",
// or "-" without a sheet); then "summary games N lays L violations V ms_per_game X". Each
// violation is told on stderr with its game and seed; any makes the exit status 1.
#include "BoardProgram.h"
#include "BoxAnswers.h"
#include "GameInvariants.h"
#include "LayerTable.h"
#include "PlayBounds.h"
#include "PlayLog.h"
#include "SaveReopen.h"
#include "Trace.h"
#include "TurnRobot.h"
#include "Violations.h"
#include "WindowTable.h"
#include "common/MessageBox.h"
#include "common/Random.h"
#include "common/Resources.h"
#include "common/VirtualTime.h"
#include "common/qt/QtResources.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

struct Options {
    int type = -1;
    int games = 10;
    std::uint64_t seed = 1;
    RobotKind robot = RobotKind::Mixed;
    bool window = false;
    bool timed = false;
    int saveAt = 0;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--window") {
            o.window = true;
        } else if (arg == "--timed") {
            o.timed = true;
        } else if (arg == "--trace") {
            Tracing() = true;
        } else if (arg == "--type" && hasValue) {
            o.type = std::atoi(argv[++i]);
            if (o.type < 0 || o.type > 2) return false;
        } else if (arg == "--save-at" && hasValue) {
            o.saveAt = std::atoi(argv[++i]);
            if (o.saveAt < 1) return false;
        } else if (arg == "--games" && hasValue) {
            o.games = std::atoi(argv[++i]);
        } else if (arg == "--seed" && hasValue) {
            o.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--robot" && hasValue) {
            const std::string kind = argv[++i];
            if (kind == "best")
                o.robot = RobotKind::Best;
            else if (kind == "random")
                o.robot = RobotKind::Random;
            else if (kind == "mixed")
                o.robot = RobotKind::Mixed;
            else
                return false;
        } else {
            return false;
        }
    }
    return o.games >= 0;
}

class Run {
public:
    Run(const Options& options, PlayTable& table, VirtualTime& clock, BoxAnswers& boxes,
        Violations& violations)
        : options_(options), table_(table), clock_(clock), violations_(violations),
          log_(table, violations), robot_(options.robot, table, clock, boxes, kSearchStepMs) {
        boxes.holdMs = [this] { return robot_.HoldMs(); };
        if (options.saveAt)
            reopen_ = std::make_unique<SaveReopen>(options.saveAt, table, clock, boxes, violations);
        table.onBoardDrawn = [this] { log_.Look(); };
        clock.SearchesTakeTime(kSearchStepMs);
    }

    void Game(int index) {
        const std::uint64_t seed = options_.seed + static_cast<std::uint64_t>(index);
        const int type = options_.type >= 0 ? options_.type : static_cast<int>(seed % 3);
        violations_.Begin(index, seed);
        Randomize(seed);
        robot_.Seed(seed);
        robot_.ChooseOptions(seed, options_.timed);
        State().TypePartie = GameTypeOf(type);
        log_.Begin(index, type, seed);
        if (reopen_) reopen_->Begin(index, log_.Lays());
        table_.Open();
        Play(index);
    }

    int Lays() const { return log_.Lays(); }

private:
    ::Game& Partie() { return table_.Partie(); }
    bool Ended() { return GameEnded(Partie()); }
    bool Stopped() { return GameStopped(Partie()); }

    void Look() {
        table_.Settle();
        log_.Look();
        GameInvariants::Check(Partie(), !Ended(), Stopped(), violations_);
    }

    void Play(int index) {
        Look();
        for (int events = 0; !Ended(); ++events) {
            // A game that cannot go on is stopped, once what it did is told.
            if (events == kMaxEvents) {
                Look();
                violations_.Add("not ended after " + std::to_string(kMaxEvents) + " events");
                table_.ForceStop();
            } else if (robot_.CanAct()) {
                if (reopen_ && reopen_->Due(log_.Lays()))
                    reopen_->Run();
                else
                    robot_.Play();
            } else if (!clock_.Advance(kStuckMs, [this] { return robot_.CanAct() || Ended(); })) {
                Look();
                violations_.Add("the game waits with the player's input closed");
                table_.ForceStop();
            }
            Look();
        }
        clock_.Advance(kEndMs);
        table_.Finish();
        Look();
        const bool pointless =
            State().TypePartie == GameType::Entrainement && Partie().Fields().ScoreJoueur == 0;
        if (!Stopped() && !pointless && !table_.Sheet())
            violations_.Add("the game ended without a score sheet");
        log_.End(index);
    }

    const Options& options_;
    PlayTable& table_;
    VirtualTime& clock_;
    Violations& violations_;
    PlayLog log_;
    TurnRobot robot_;
    std::unique_ptr<SaveReopen> reopen_;
};

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fputs("Usage : selfplay [--type 0|1|2] [--games N] [--seed S] "
                   "[--robot best|random|mixed] [--window] [--timed] [--save-at K] [--trace]\n",
                   stderr);
        return 2;
    }
    if (options.saveAt && !options.window) {
        std::fputs("selfplay : --save-at n'a de sens qu'avec --window : la partie est enregistrée "
                   "et rouverte par la fenêtre du plateau.\n",
                   stderr);
        return 2;
    }
    // A trace reads in order with the events.
    if (Tracing()) std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::unique_ptr<QApplication> app;
    if (options.window) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    // The options the board window writes and the games saved go to a store of the run's own,
    // never the user's.
    QTemporaryDir store;
    UseSettingsFile(store.filePath(QStringLiteral("QXvane.ini")));
    QtResources resources;
    SetResourceProvider(&resources);
    SetUpBoardProgram();

    VirtualTime clock;
    Violations violations;
    BoxAnswers boxes(clock, violations);
    SetMessageService(&boxes);
    std::unique_ptr<PlayTable> table;
    if (options.window)
        table = std::make_unique<WindowTable>(boxes, clock);
    else
        table = std::make_unique<LayerTable>(boxes);

    Run run(options, *table, clock, boxes, violations);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < options.games; ++i)
        run.Game(i);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    table->Close();
    table.reset();
    SetMessageService(nullptr);
    std::printf("summary games %d lays %d violations %d ms_per_game %.1f\n", options.games,
                run.Lays(), violations.Count(), options.games ? ms / options.games : 0.0);
    return violations.Count() ? 1 : 0;
}

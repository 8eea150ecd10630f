// Development tool: the CPU time the board window takes, open on a game that nobody touches,
// next to a plain Qt window whose label shows the time each second. The two run side by side,
// each in a process of this tool of its own, for the same seconds after the same settling
// time; each also counts the pixels its widgets repaint (the paint events' regions, summed over
// every widget of the window).
//
//   idlecpu [--seconds N] [--timed]                          both, and their ratio
//   idlecpu --window board|clock [--seconds N] [--timed]     one alone, as the first runs it
//
// `--timed` plays a timed game, whose move clock counts down beside the game clock. The windows
// are drawn on the platform the environment names (QT_QPA_PLATFORM), offscreen when it names
// none.
#include "BoardProgram.h"
#include "board/BoardWindows.h"
#include "common/Random.h"
#include "common/qt/ModalLoop.h"
#include "common/qt/QtResources.h"
#include "common/qt/QtScheduler.h"
#include "settings/SettingsStore.h"
#include "startup/StartupWindows.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPaintEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTime>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

namespace {

constexpr int kSettleMs = 2000;

struct Options {
    int seconds = 20;
    bool timed = false;
    const char* window = nullptr; // "board" or "clock": this process runs that one alone
};

// What one window cost over the measured seconds.
struct Figures {
    double cpuMs = 0;
    long long pixels = 0;
    long long paints = 0;
};

double CpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](timeval t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Counts the paint events of the widgets of one window and the pixels they cover.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(const QWidget* window) : window_(window) {}
    long long pixels = 0;
    long long paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        if (static_cast<QWidget*>(watched)->window() != window_) return false;
        ++paints;
        for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
            pixels += static_cast<long long>(rect.width()) * rect.height();
        return false;
    }

private:
    const QWidget* window_;
};

// Lets events run for `ms` milliseconds of the wall clock.
void RunFor(int ms) {
    // A loop of its own: the application's quit() would close the windows first.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

Figures Measure(const QWidget* window, int seconds) {
    RunFor(kSettleMs);
    PaintCounter counter(window);
    qApp->installEventFilter(&counter);
    const double start = CpuMs();
    RunFor(seconds * 1000);
    const Figures figures{CpuMs() - start, counter.pixels, counter.paints};
    qApp->removeEventFilter(&counter);
    return figures;
}

// The board window on a classic game that the player begins, as a new game opens it.
Figures MeasureBoard(const Options& options) {
    QTemporaryDir store;
    UseSettingsFile(store.filePath(QStringLiteral("QXvane.ini")));
    QtResources resources;
    QtScheduler scheduler;
    SetResourceProvider(&resources);
    SetScheduler(&scheduler);
    // No box is expected; one that opens all the same closes at once.
    SetModalRunner([](QDialog& dialog) { dialog.reject(); });
    SetUpBoardProgram();
    ProgramState& s = State();
    s.AffichMessage = "Non";
    s.SetTimed(options.timed);
    // The move time lasts beyond the measure: no run-out, no blinking.
    s.Chronometrage = options.seconds + 600;
    FrmPlato& board = OpenBoard(GameType::Classique, 1);
    const Figures figures = Measure(board.Widget(), options.seconds);
    CloseBoard();
    return figures;
}

// A plain window whose label shows the time, set each second.
Figures MeasureClock(const Options& options) {
    QWidget window;
    window.resize(300, 80);
    QLabel label(&window);
    label.setGeometry(10, 10, 280, 60);
    label.setAlignment(Qt::AlignCenter);
    const auto showTime = [&] { label.setText(QTime::currentTime().toString(u"HH:mm:ss")); };
    showTime();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &label, showTime);
    tick.start(1000);
    window.show();
    return Measure(&window, options.seconds);
}

int RunOne(int& argc, char* argv[], const Options& options) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const bool board = std::strcmp(options.window, "board") == 0;
    const Figures f = board ? MeasureBoard(options) : MeasureClock(options);
    std::printf("%s %.1f %lld %lld\n", options.window, f.cpuMs, f.pixels, f.paints);
    return 0;
}

QStringList Arguments(const Options& options, const char* window) {
    QStringList arguments{QStringLiteral("--window"), QString::fromLatin1(window),
                          QStringLiteral("--seconds"), QString::number(options.seconds)};
    if (options.timed) arguments << QStringLiteral("--timed");
    return arguments;
}

bool Read(QProcess& process, Figures& figures) {
    if (!process.waitForFinished(-1) || process.exitCode() != 0) return false;
    char name[16];
    return std::sscanf(process.readAllStandardOutput().constData(), "%15s %lf %lld %lld", name,
                       &figures.cpuMs, &figures.pixels, &figures.paints) == 4;
}

void Print(const char* name, const Figures& f, int seconds) {
    std::printf("%-14s %10.1f %12.1f %16.0f %14.1f\n", name, f.cpuMs, f.cpuMs / seconds,
                static_cast<double>(f.pixels) / seconds, static_cast<double>(f.paints) / seconds);
}

int RunBoth(int& argc, char* argv[], const Options& options) {
    QCoreApplication app(argc, argv);
    QProcess board, clock;
    for (QProcess* process : {&board, &clock})
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString self = QCoreApplication::applicationFilePath();
    board.start(self, Arguments(options, "board"));
    clock.start(self, Arguments(options, "clock"));
    Figures b, c;
    if (!Read(board, b) || !Read(clock, c)) {
        std::fputs("idlecpu: a measuring process failed\n", stderr);
        return 1;
    }
    std::printf("platform %s, %d s side by side, %s game\n", qgetenv("QT_QPA_PLATFORM").constData(),
                options.seconds, options.timed ? "timed" : "untimed");
    std::printf("%-14s %10s %12s %16s %14s\n", "window", "cpu ms", "cpu ms/s", "pixels/s",
                "paints/s");
    Print("clock", c, options.seconds);
    Print("board", b, options.seconds);
    std::printf("ratio board/clock %.2f\n", c.cpuMs > 0 ? b.cpuMs / c.cpuMs : 0.0);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc)
            options.seconds = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--timed")
            options.timed = true;
        else if (arg == "--window" && i + 1 < argc &&
                 (std::strcmp(argv[i + 1], "board") == 0 || std::strcmp(argv[i + 1], "clock") == 0))
            options.window = argv[++i];
        else {
            std::fputs("Usage : idlecpu [--seconds N] [--timed] [--window board|clock]\n", stderr);
            return 2;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return options.window ? RunOne(argc, argv, options) : RunBoth(argc, argv, options);
}

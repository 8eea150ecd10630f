#include "common/qt/FittedStart.h"

#include "PlatoFixture.h"
#include "ScaledScreen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

// A desktop on the offscreen platform: a screen of `own` pixels whose scale comes from its
// dots per inch (as a desktop's display settings give it) and from QT_SCALE_FACTOR.
struct Desktop {
    QSize own;
    int dpi;
    const char* scaleFactor; // nullptr: not set
    qreal fitted;            // expected
};

class FittedStartTest : public PlatoTest {
protected:
    // Starts the probe on `desktop`, with the variables of `set` in its environment, and returns
    // what it printed.
    QStringList Probe(const Desktop& desktop,
                      const std::vector<std::pair<QString, QString>>& set = {}) {
        const QString config = dir.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        const QJsonObject screen{{"name", "s"},
                                 {"width", desktop.own.width()},
                                 {"height", desktop.own.height()},
                                 {"logicalDpi", desktop.dpi}};
        file.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{screen}}}).toJson());
        file.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           QStringLiteral("offscreen:configfile=") + config);
        environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
        if (desktop.scaleFactor)
            environment.insert(QStringLiteral("QT_SCALE_FACTOR"), desktop.scaleFactor);
        for (const auto& [name, value] : set)
            environment.insert(name, value);
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(SCREEN_SCALE_PROBE), {});
        EXPECT_TRUE(probe.waitForFinished(60'000));
        EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
        return QString::fromUtf8(probe.readAllStandardOutput())
            .trimmed()
            .split(' ', Qt::SkipEmptyParts);
    }
};

// Started on a screen whose scale leaves too little room for the board window, the program
// starts again, drawn smaller as one, and sees the screen as the board tests describe it;
// elsewhere it keeps the desktop's scale and starts once. Each start makes one application, the
// program's own. The programs it opens get the scale setting as it was. Whatever the scale, what
// is painted lands on the pixels the screen shows it from.
TEST_F(FittedStartTest, TheProgramIsDrawnSmallerFromItsStartWhereTheBoardWindowWouldNotFit) {
    const Desktop desktops[] = {
        {{1920, 1080}, 96, "2", 0.75}, {{1920, 1080}, 192, nullptr, 0.75},
        {{1920, 1080}, 96, "1.5", 1},  {{2560, 1440}, 96, "2", 1},
        {{3840, 2160}, 96, "3", 1},    {{1920, 1080}, 96, nullptr, 1},
        {{1024, 768}, 96, "2", 0.5},   {{1280, 720}, 96, "2", 1},
    };
    for (const Desktop& desktop : desktops) {
        const qreal scale =
            desktop.dpi / 96.0 * (desktop.scaleFactor ? atof(desktop.scaleFactor) : 1);
        SCOPED_TRACE(std::to_string(desktop.own.width()) + "x" +
                     std::to_string(desktop.own.height()) + " at " + std::to_string(scale));
        const QStringList seen = Probe(desktop);
        ASSERT_EQ(seen.size(), 12);
        const qreal fitted = seen[7].toDouble();
        EXPECT_NEAR(fitted, desktop.fitted, 0.0001);
        const ScreenMeasure expected = ScaledScreen(desktop.own, scale, 0, fitted);
        const ScreenMeasure program{
            QSize(seen[0].toInt(), seen[1].toInt()),
            QRect(seen[2].toInt(), seen[3].toInt(), seen[4].toInt(), seen[5].toInt()),
            seen[6].toDouble(), fitted};
        EXPECT_EQ(program.size, expected.size);
        EXPECT_EQ(program.available, expected.available);
        EXPECT_NEAR(program.scale, expected.scale, 0.0001);
        EXPECT_EQ(seen[8], desktop.scaleFactor ? desktop.scaleFactor : "-");
        EXPECT_EQ(seen[9], desktop.fitted < 1 ? "2" : "1");
        EXPECT_EQ(seen[10], "1");
        EXPECT_EQ(seen[11], "1") << "painted at another ratio than shown";

        // The board window on that screen lies inside it, frame included; drawn at the screen's
        // own pixels, which Qt paints no smaller than, its frame may stand a little beyond.
        if (desktop.own.height() < 768) continue;
        SetScreen(program);
        Open();
        const QWidget* window = frm.Widget();
        const bool ownPixels = fitted < 1 && program.scale == 1;
        EXPECT_TRUE(program.available.contains(
            QRect(window->pos(), window->size() + (ownPixels ? QSize() : WindowFrame(program)))));
        frm.NouvellePartieDemandee = true;
        frm.Unload();
        Windows().FrmPartie.Unload();
    }
}

// A program started again takes the factor it was given and never starts again, even where the
// screen would still ask for it; a factor that does not read leaves the desktop's scale.
TEST_F(FittedStartTest, AProgramStartedAgainNeverStartsAgain) {
    const QString startedAgain = QString::fromLatin1(FittedStart::kStartedAgain);
    const struct {
        const char* factor;
        const char* before; // nullptr: the scale setting was not set
        qreal fitted;
        const char* after;
    } cases[] = {
        {"0.7511", nullptr, 0.7511, "-"},
        {"0.7511", "2", 0.7511, "2"},
        {"grand", nullptr, 1, "-"},
        {"1.5", nullptr, 1, "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.factor) + " " + (c.before ? c.before : "-"));
        std::vector<std::pair<QString, QString>> set{{startedAgain, c.factor}};
        if (c.before) set.emplace_back(QString::fromLatin1(FittedStart::kScaleBefore), c.before);
        const QStringList seen = Probe({{1920, 1080}, 96, "2", 0}, set);
        ASSERT_EQ(seen.size(), 12);
        EXPECT_NEAR(seen[7].toDouble(), c.fitted, 0.0001);
        EXPECT_EQ(seen[8], c.after);
        EXPECT_EQ(seen[9], "1");
        EXPECT_EQ(seen[10], "1");
    }
}

// Rounded down to a 64th, which Qt carries whole in a widget's pixel ratio, and never below a
// pixel of the screen a logical one.
TEST(FittedStart, AsksQtForTheScaleSetBeforeTimesTheFactorInStepsQtCarriesWhole) {
    const struct {
        const char* before;
        qreal fitted;
        qreal scale; // the desktop's
        const char* asked;
    } cases[] = {
        {"", 0.75, 2, "0.75"},
        {"2", 0.75, 2, "1.5"},
        {"2", 0.75111773472429211, 2, "1.5"},
        {"1.5", 0.9717, 1.5, "1.453125"},
        {"1.25", 0.86140089418777945, 1.25, "1.0625"},
        // Drawn at the screen's own pixels where the fit would go below them.
        {"2", 0.49801, 2, "1"},
        {"", 0.6, 1.5, "0.671875"},
        {"", 0.7, 1.25, "0.8125"},
        // Qt takes 1 for a setting that is no number, or none above 0.
        {"grand", 0.5, 1, "1"},
        {"grand", 0.5, 2, "0.5"},
        {"-2", 0.5, 2, "0.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FittedStart::ScaleFactorSetting(c.before, c.fitted, c.scale), c.asked)
            << c.before << " " << c.fitted << " at " << c.scale;
}

} // namespace

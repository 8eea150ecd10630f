#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A window of the board's pictures moved across screens of 100 %, 200 %, 150 % and 125 % (as a
// desktop's display settings give them: by their dots per inch), then back to the first, shows
// them on each drawn for that screen's pixel ratio: the board, a tile over it, a picture in a
// label and an icon, pixel for pixel.
TEST(ScreenMove, AWindowMovedToAScreenOfAnotherRatioShowsItsPicturesDrawnForIt) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QJsonArray screens;
    int left = 0;
    for (const int dpi : {96, 192, 144, 120}) {
        const int width = 1920 * dpi / 96, height = 1080 * dpi / 96;
        screens.append(QJsonObject{{"name", QString::number(screens.size() + 1)},
                                   {"x", left},
                                   {"y", 0},
                                   {"width", width},
                                   {"height", height},
                                   {"logicalDpi", dpi},
                                   {"logicalBaseDpi", 96}});
        left += width;
    }
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{"screens", screens}}).toJson());
    file.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=") + config);
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(SCREEN_MOVE_PROBE), {});
    ASSERT_TRUE(probe.waitForFinished(60'000));
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    const QString shown = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
    EXPECT_EQ(shown.toStdString(), "1 1 1 1 1\n2 1 1 1 1\n1.5 1 1 1 1\n1.25 1 1 1 1\n1 1 1 1 1");
}

} // namespace

#include "ScaledScreen.h"
#include "board/PlatoLayout.h"
#include "common/qt/FittedStart.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// On desktops whose scale leaves too little room for the board window, the program is drawn
// smaller at a ratio of its choosing: there, the rack's tiles dragged one by one onto the board
// leave the rack bar's pixels as a full drawing gives them, and its emptied places dark.
TEST(RackBarAtScale, AfterEachDragTheRackBarShowsOnlyItsOwnPixels) {
    const struct {
        QSize own;
        const char* scale;
    } desktops[] = {{{1920, 1080}, "2"}, {{1366, 768}, "1.25"}, {{1600, 900}, "1.5"}};
    for (const auto& desktop : desktops) {
        SCOPED_TRACE(std::to_string(desktop.own.width()) + "x" +
                     std::to_string(desktop.own.height()) + " at " + desktop.scale);
        const qreal fitted = ProgramFitFor(ScaledScreen(desktop.own, atof(desktop.scale), 0));
        ASSERT_LT(fitted, 1) << "drawn smaller";
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(
            QStringLiteral("QT_SCALE_FACTOR"),
            FittedStart::ScaleFactorSetting(desktop.scale, fitted, atof(desktop.scale)));
        environment.insert(QStringLiteral("RACK_DRAG_DESKTOP"),
                           QStringLiteral("%1 %2 %3")
                               .arg(desktop.own.width())
                               .arg(desktop.own.height())
                               .arg(QString::fromLatin1(desktop.scale)));
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QStringLiteral(RACK_DRAG_PROBE), {});
        ASSERT_TRUE(probe.waitForFinished(120'000));
        EXPECT_EQ(probe.exitCode(), 0) << probe.readAll().toStdString();
    }
}

} // namespace

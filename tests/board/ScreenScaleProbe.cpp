// Starts as the program does, the board window's fit chosen once the application is made, and
// prints the primary screen as the program then sees it, with the scale setting left to the
// programs it opens, the number of times the probe started (2 where it started again) and the
// number of applications made in its last start, and 1 where a painter on a picture made for the
// screen paints at the very ratio the screen shows it at (0 otherwise): "WIDTH HEIGHT FREE_X
// FREE_Y FREE_WIDTH FREE_HEIGHT SCALE FITTED QT_SCALE_FACTOR STARTS APPLICATIONS PAINTED".
#include "board/PlatoLayout.h"
#include "common/qt/FittedStart.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <cstdio>

namespace {

int applications = 0;

void CountApplication() {
    ++applications;
}

// Whether what is painted for the screen lands on the pixels it is shown from (Qt paints a pixel
// a logical one at least: on a screen drawn smaller still, each widget is cropped).
bool PaintedAtTheScreensRatio() {
    const qreal shown = QGuiApplication::primaryScreen()->devicePixelRatio();
    QImage picture(1, 1, QImage::Format_RGB32);
    picture.setDevicePixelRatio(shown);
    const QPainter painter(&picture);
    return painter.deviceTransform().m11() == shown;
}

} // namespace

int main(int argc, char* argv[]) {
    // Called as each application is made.
    qAddPreRoutine(CountApplication);
    // Counted in the environment, which a start again keeps.
    constexpr char kStarts[] = "SCREEN_SCALE_PROBE_STARTS";
    const int starts = qEnvironmentVariableIntValue(kStarts) + 1;
    qputenv(kStarts, QByteArray::number(starts));
    const FittedStart fitted(argc, argv);
    const QGuiApplication app(argc, argv);
    fitted.Fit(ProgramFitFor);
    const ScreenMeasure screen = MeasureScreen();
    const QRect free = screen.available;
    std::printf(
        "%d %d %d %d %d %d %.6f %.6f %s %d %d %d\n", screen.size.width(), screen.size.height(),
        free.x(), free.y(), free.width(), free.height(), screen.scale, screen.fitted,
        qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").data() : "-",
        starts, applications, PaintedAtTheScreensRatio() ? 1 : 0);
    return 0;
}

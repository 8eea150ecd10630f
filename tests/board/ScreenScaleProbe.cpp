// Starts as the program does, the board window's fit chosen before the application, and prints
// the primary screen as the program then sees it, with the scale setting left to the programs it
// opens: "WIDTH HEIGHT FREE_X FREE_Y FREE_WIDTH FREE_HEIGHT SCALE FITTED QT_SCALE_FACTOR".
#include "board/PlatoLayout.h"
#include "common/qt/FittedStart.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    FittedStart fitted(argc, argv, ProgramFitFor);
    const QGuiApplication app(argc, argv);
    fitted.Started();
    const ScreenMeasure screen = MeasureScreen();
    const QRect free = screen.available;
    std::printf("%d %d %d %d %d %d %.6f %.6f %s\n", screen.size.width(), screen.size.height(),
                free.x(), free.y(), free.width(), free.height(), screen.scale, screen.fitted,
                qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").data()
                                                             : "-");
    return 0;
}

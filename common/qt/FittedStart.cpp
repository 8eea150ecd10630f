#include "common/qt/FittedStart.h"

#include <QGuiApplication>
#include <vector>

namespace {

constexpr char kScaleFactor[] = "QT_SCALE_FACTOR";

// The primary screen as the program would see it at the desktop's scale.
ScreenMeasure MeasureBeforeStart(int argc, char** argv) {
    // The passing application may take its own arguments out of the list: it gets a copy.
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    const QGuiApplication passing(count, arguments.data());
    return MeasureScreen();
}

} // namespace

FittedStart::FittedStart(int argc, char** argv,
                         const std::function<qreal(const ScreenMeasure&)>& fit)
    : wasSet_(qEnvironmentVariableIsSet(kScaleFactor)), before_(qgetenv(kScaleFactor)) {
    const qreal fitted = fit(MeasureBeforeStart(argc, argv));
    if (fitted >= 1) return;
    qputenv(kScaleFactor, ScaleFactorSetting(before_, fitted));
    SetFittedScale(fitted);
}

void FittedStart::Started() {
    if (wasSet_)
        qputenv(kScaleFactor, before_);
    else
        qunsetenv(kScaleFactor);
}

QByteArray FittedStart::ScaleFactorSetting(const QByteArray& before, qreal fitted) {
    // Qt reads the setting as a number and takes 1 for anything else.
    bool ok = false;
    const qreal set = before.toDouble(&ok);
    return QByteArray::number((ok && set > 0 ? set : 1) * fitted, 'g', 6);
}

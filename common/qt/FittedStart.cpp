#include "common/qt/FittedStart.h"

#include <QtGlobal>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr char kScaleFactor[] = "QT_SCALE_FACTOR";

// The scale setting as it was before the start again, for the programs the game opens.
void PutScaleSettingBack() {
    if (qEnvironmentVariableIsSet(FittedStart::kScaleBefore))
        qputenv(kScaleFactor, qgetenv(FittedStart::kScaleBefore));
    else
        qunsetenv(kScaleFactor);
    qunsetenv(FittedStart::kScaleBefore);
    qunsetenv(FittedStart::kStartedAgain);
}

} // namespace

FittedStart::FittedStart(int argc, char** argv) : arguments_(argv, argv + argc) {}

void FittedStart::Fit(const std::function<qreal(const ScreenMeasure&)>& fit) const {
    if (qEnvironmentVariableIsSet(kStartedAgain)) {
        // Read from the environment: a factor that does not read leaves the desktop's scale.
        bool ok = false;
        const qreal fitted = qgetenv(kStartedAgain).toDouble(&ok);
        if (ok && fitted > 0 && fitted < 1) SetFittedScale(fitted);
        PutScaleSettingBack();
        return;
    }
    const qreal fitted = fit(MeasureScreen());
    if (!(fitted > 0 && fitted < 1)) return;

    const QByteArray before = qgetenv(kScaleFactor);
    if (qEnvironmentVariableIsSet(kScaleFactor))
        qputenv(kScaleBefore, before);
    else
        qunsetenv(kScaleBefore);
    qputenv(kStartedAgain, QByteArray::number(fitted, 'g', 17));
    qputenv(kScaleFactor, ScaleFactorSetting(before, fitted));
    std::vector<char*> arguments;
    for (const std::string& argument : arguments_)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    std::fflush(nullptr);
    // The program's own file, even if it was replaced since it started.
    execv("/proc/self/exe", arguments.data());
    // Not started again: the program goes on at the desktop's scale.
    PutScaleSettingBack();
}

QByteArray FittedStart::ScaleFactorSetting(const QByteArray& before, qreal fitted) {
    // Qt reads the setting as a number and takes 1 for anything else.
    bool ok = false;
    const qreal set = before.toDouble(&ok);
    return QByteArray::number((ok && set > 0 ? set : 1) * fitted, 'g', 6);
}

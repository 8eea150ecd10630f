#include "common/qt/FittedStart.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr char kScaleFactor[] = "QT_SCALE_FACTOR";

// Qt 6.4 hands a widget's painter the pixel ratio in steps of 1/65536 but shows the window at
// the full factor: at a factor between those steps, an edge that falls near the middle of a
// pixel is painted in one pixel and shown from the next, and a column of old pixels stays on the
// screen. A multiple of 1/64, times a desktop's own ratio of 100, 125 or 150 % and the like, is
// carried whole.
constexpr qreal kScaleStep = 1.0 / 64;

// The scale a setting asks for: Qt reads it as a number and takes 1 for anything else.
qreal SetScale(const QByteArray& setting) {
    bool ok = false;
    const qreal set = setting.toDouble(&ok);
    return ok && set > 0 ? set : 1;
}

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
    const ScreenMeasure desktop = MeasureScreen();
    const qreal fitted = fit(desktop);
    if (!(fitted > 0 && fitted < 1)) return;
    const QByteArray before = qgetenv(kScaleFactor);
    const QByteArray asked = ScaleFactorSetting(before, fitted, desktop.scale);
    // The factor as asked: a little below the one that fits, or none where the screen's own
    // pixels come first.
    const qreal drawn = asked.toDouble() / SetScale(before);
    if (drawn >= 1) return;

    if (qEnvironmentVariableIsSet(kScaleFactor))
        qputenv(kScaleBefore, before);
    else
        qunsetenv(kScaleBefore);
    qputenv(kStartedAgain, QByteArray::number(drawn, 'g', 17));
    qputenv(kScaleFactor, asked);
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

QByteArray FittedStart::ScaleFactorSetting(const QByteArray& before, qreal fitted, qreal scale) {
    const qreal set = SetScale(before);
    const qreal steps = std::floor(set * fitted / kScaleStep);
    // A pixel of the screen a logical one: the setting over the desktop's scale.
    const qreal least = std::ceil(set / scale / kScaleStep);
    return QByteArray::number(std::max(steps, least) * kScaleStep, 'g', 17);
}

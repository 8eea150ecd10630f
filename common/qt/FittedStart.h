#pragma once

#include "common/qt/ScreenSize.h"

#include <QByteArray>
#include <functional>
#include <string>
#include <vector>

// Draws the whole program smaller than the desktop's scale when its windows would not fit the
// screen otherwise, so that every window, its text, pictures and mouse positions agree: Qt takes
// the scale (QT_SCALE_FACTOR) only as the application is made. Made before the application, it
// keeps the command line; once the application is made, Fit() measures its screen. Where `fit`
// gives 1, that is all the start pays. Where it gives a factor below 1, the program starts again
// at once as the same command, Qt asked to draw it at about that factor of the desktop's scale
// (see ScaleFactorSetting; where that leaves the desktop's scale, it goes on as it is); the
// program started so records the factor, puts the setting back as it was for the programs the
// game opens, and never starts again itself.
class FittedStart {
public:
    // Set in the program started again: the factor it is drawn smaller by, and the scale setting
    // as it was before, where it was set.
    static constexpr char kStartedAgain[] = "TAVELUNE_FITTED_SCALE";
    static constexpr char kScaleBefore[] = "TAVELUNE_SCALE_BEFORE";

    // Keeps the arguments before the application takes its own out of them.
    FittedStart(int argc, char** argv);
    // Called once the application is made, before anything else is done: no window shown, no
    // settings read. Returns only where the program goes on in this process (a start again that
    // fails goes on at the desktop's scale).
    void Fit(const std::function<qreal(const ScreenMeasure&)>& fit) const;

    // The scale factor to ask Qt for on a desktop of `scale` (the setting times the screen's own
    // ratio): the one set before times `fitted`, rounded down to a step that Qt carries exactly
    // in every widget's pixel ratio, but never below a pixel of the screen a logical one: Qt
    // paints nothing smaller, it would crop every widget instead.
    static QByteArray ScaleFactorSetting(const QByteArray& before, qreal fitted, qreal scale);

private:
    std::vector<std::string> arguments_;
};

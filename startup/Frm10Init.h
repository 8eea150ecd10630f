#pragma once

#include "common/qt/FormWindow.h"

#include <memory>

class Timer;

// The controls of Frm10Init.
struct Frm10InitControls {
    Timer* TimReg;
    Timer* TimDef;
    Timer* TimFrm11Dem;
};

// The start-up object: a window never shown, whose one-shot timers run the first links of the
// start-up chain: the constants, the options, the definitions, then the loading window (which
// unloads this one).
class Frm10Init : public FormWith<Frm10InitControls> {
public:
    // The caption of the hidden label LblVerNormal: the version shown by the other windows.
    static constexpr const char* kLblVerNormal = "1.52";

    // The controls while the window is loaded, nullptr otherwise.

    void TimReg_Timer();
    void TimDef_Timer();
    void TimFrm11Dem_Timer();

protected:
    QWidget* BuildControls() override;
    void FormLoad() override;
};

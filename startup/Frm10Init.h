#pragma once

#include "common/qt/FormWindow.h"

#include <memory>

class QTimer;

// The start-up object: a window never shown, whose one-shot timers run the first links of the
// start-up chain: the constants, the options, the definitions, then the loading window (which
// unloads this one).
class Frm10Init : public FormWindow {
public:
    // The caption of the hidden label LblVerNormal: the version shown by the other windows.
    static constexpr const char* kLblVerNormal = "1.52";

    struct Controls {
        QTimer* TimReg;
        QTimer* TimDef;
        QTimer* TimFrm11Dem;
    };
    // The controls while the window is loaded, nullptr otherwise.
    const Controls* Ui() const { return ui_.get(); }

    void TimReg_Timer();
    void TimDef_Timer();
    void TimFrm11Dem_Timer();

protected:
    QWidget* BuildControls() override;
    void ForgetControls() override { ui_.reset(); }
    void FormLoad() override;

private:
    std::unique_ptr<Controls> ui_;
};

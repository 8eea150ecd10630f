#pragma once

#include "common/qt/FormWindow.h"

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// The screen-size check: it passes on to the new-game dialog when the screen is at least
// 1024 × 768 pixels, and otherwise shows a warning with a continue and a quit button.
class FrmEcranResol : public FormWindow {
public:
    struct Controls {
        QPushButton* Foc;
        QLabel* LblAttention;
        QPlainTextEdit* Txt1;
        QLabel* LblTitre;
        QLabel* LblVer;
        QLabel* Image1;
        QPushButton* CmdContinuer;
        QPushButton* CmdQuitter;
        QTimer* TimReso;
    };
    const Controls* Ui() const { return ui_.get(); }

    // The advice of the warning, line by line.
    static const char* const kTxt1[20];

    void TimReso_Timer();
    void CmdContinuer_Click();
    void CmdQuitter_Click();
    void Foc_Click();

protected:
    QWidget* BuildControls() override;
    void ForgetControls() override { ui_.reset(); }
    void FormLoad() override;

private:
    std::unique_ptr<Controls> ui_;
};

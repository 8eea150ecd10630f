#pragma once

#include "common/qt/FormWindow.h"

#include <QSize>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class Timer;

// The controls of FrmEcranResol.
struct FrmEcranResolControls {
    QPushButton* Foc;
    QLabel* LblAttention;
    QLabel* LblMesure; // what the screen has and what the game needs, in the screen's pixels
    QPlainTextEdit* Txt1;
    QLabel* LblTitre;
    QLabel* LblVer;
    QLabel* Image1;
    QPushButton* CmdContinuer;
    QPushButton* CmdQuitter;
    Timer* TimReso;
};

// The screen-size check: it passes on to the new-game dialog when the screen has at least
// 1024 × 768 pixels of its own, whatever the desktop's scale, and otherwise shows a warning with
// a continue and a quit button. The warning names the screen's size and the size needed.
class FrmEcranResol : public FormWith<FrmEcranResolControls> {
public:
    static constexpr QSize kSmallestScreen{1024, 768};
    // The advice of the warning, line by line.
    static const char* const kTxt1[7];

    void TimReso_Timer();
    void CmdContinuer_Click();
    void CmdQuitter_Click();
    void Foc_Click();

protected:
    QWidget* BuildControls() override;
    void FormLoad() override;
};

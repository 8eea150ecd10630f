#pragma once

#include "common/Scheduler.h"
#include "common/qt/FormWindow.h"

#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;

// The controls of FrmJoc.
struct FrmJocControls {
    QLabel* ImgFond;
    QLabel* ImgJoc;
    QLabel* Lbl;
    QLineEdit* TxtJok;
};

// The joker letter prompt: a small frameless window over the board that asks which letter a
// joker dropped on the board stands for. A key "A".."Z" answers it a quarter of a second
// later, time enough for a backspace to take it back. In a timed game it answers "E" by itself
// in the move's last seconds, so that it never holds up the clock.
class FrmJoc : public FormWith<FrmJocControls> {
public:
    // Asks over the board window `board`; returns once the prompt is closed, with the answer it
    // left in LettreJoker: "A".."Z", "Nul" when it closed with its box empty or was dismissed
    // (Escape, the window system's close), "" when something else unloaded it. `secondsLeft`
    // reads the move clock's seconds, watched in a `timed` game only.
    std::string Ask(QWidget* board, bool timed, std::function<std::int64_t()> secondsLeft);

    void TxtJok_Change();
    void TimQuit_Timer();
    void TimDeb_Timer();

protected:
    QWidget* BuildControls() override;
    void FormLoad() override;
    bool FormUnload() override;

private:
    void Dismiss();

    QPointer<QWidget> board_;
    bool timed_ = false;
    std::function<std::int64_t()> secondsLeft_;
    std::unique_ptr<Timer> timDeb_;
    std::unique_ptr<Timer> timQuit_;
};

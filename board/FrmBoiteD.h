#pragma once

#include "common/Scheduler.h"
#include "common/qt/FormWindow.h"

#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QFrame;
class QLabel;
class QPushButton;

// The controls of FrmBoiteD.
struct FrmBoiteDControls {
    QPushButton* Foc;
    QFrame* Fra;
    QLabel* LblMsg;
    QFrame* Sha1;
    // The suggestion: headings 0, 2, 4 and the word, position and points 1, 3, 5.
    std::array<QLabel*, 6> Lbl;
    QLabel* LblDef;
    QPushButton* CmdQ;
};

// The board's own message box: the computer's pass or exchange, or the best suggestion of a
// hint with its definition. Modal; it answers nothing and closes on "Fermer", Enter, Escape or
// the window system's close, or by itself when the move's time runs out in a timed game. What
// opening it changes on the board window is done by the board window before it asks.
class FrmBoiteD : public FormWith<FrmBoiteDControls> {
public:
    // Shows `text` (lines joined by CR LF) over `board` and returns once the box is closed.
    // `secondsLeft` reads the move clock's seconds, watched in a `timed` game only.
    void ShowMessage(QWidget* board, const std::string& text, bool timed,
                     std::function<std::int64_t()> secondsLeft);
    // Shows the suggestion layout: the word, its position and direction, its points and the
    // definition line as it is to read (empty when the word has none); the box grows to hold
    // a long definition. Returns once the box is closed.
    void ShowSuggestion(QWidget* board, const std::string& word, const std::string& position,
                        const std::string& points, const std::string& definition, bool timed,
                        std::function<std::int64_t()> secondsLeft);

    void CmdQ_Click();
    void Timer_Timer();

protected:
    QWidget* BuildControls() override;
    void FormLoad() override;
    bool FormUnload() override;

private:
    void Open(QWidget* board, const std::function<void()>& fill, bool timed,
              std::function<std::int64_t()> secondsLeft);

    QPointer<QWidget> board_;
    std::function<std::int64_t()> secondsLeft_;
    std::unique_ptr<Timer> timer_;
};

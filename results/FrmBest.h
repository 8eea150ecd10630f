#pragma once

#include "common/Scheduler.h"
#include "common/qt/FormWindow.h"
#include "game/BestScores.h"

#include <QPointer>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;

// The controls of FrmBest.
struct FrmBestControls {
    QPushButton* Foc;
    // The type buttons: classic, duplicate, training.
    QPushButton* CmdTrier0;
    QPushButton* CmdTrier1;
    QPushButton* CmdTrier2;
    // The column headers: rank, points, name, date, time.
    std::array<QLabel*, 5> Lbl;
    // The help shown until a table is chosen, and the ranked list of each table.
    QListWidget* LstrEcran;
    QListWidget* Lstr0;
    QListWidget* Lstr1;
    QListWidget* Lstr2;
    QPushButton* CmdEff;
    QPushButton* CmdFerme;

    std::array<QPushButton*, kBestScoreTables> CmdTrier() const {
        return {CmdTrier0, CmdTrier1, CmdTrier2};
    }
    std::array<QListWidget*, kBestScoreTables> Lstr() const { return {Lstr0, Lstr1, Lstr2}; }
};

// The best-scores window: the thirty best scores of each game type, ranked, one table shown at
// a time, and a button that clears the shown table. It opens over the board window, which
// takes no input while it is open, either to look at the tables or on the table where a score
// was just recorded, which it then congratulates by rank. Each table is read from the store at
// most once per opening, a moment after its button is pressed, and trimmed back to thirty.
class FrmBest : public FormWith<FrmBestControls> {
public:
    // The board window's best-scores button: opens the window with its help, or brings it to
    // the front when it is open already.
    void OpenForViewing(QWidget* board);
    // Opens the window on `table`, where the score `State().NouveauScore` was just recorded,
    // and congratulates it by rank; when the window is open already, that table is read again.
    void OpenOnNewScore(QWidget* board, int table);

    void CmdTrier_Click(int table);
    void CmdEff_Click();
    void CmdFerme_Click();
    void Foc_Click();
    // The loaders Tim0Classique, Tim1Dupli and Tim2Entrain.
    void TimLoad_Timer(int table);
    void TimLigne_Timer();

    // Called once each time the window closes, whichever way it is closed.
    std::function<void()> onClosed;

protected:
    QWidget* BuildControls() override;
    void FormLoad() override;
    bool FormUnload() override;

private:
    void Open(QWidget* board);
    void BringToFront();
    void SetChosen(int table);

    QPointer<QWidget> board_;
    // For each table, whether it was read since the window opened and how many entries its
    // section held then.
    std::array<bool, kBestScoreTables> loaded_{};
    std::array<std::size_t, kBestScoreTables> counts_{};
    // The table shown, -1 while the help is.
    int shown_ = -1;
    // The table where a score was just recorded, -1 when the window was opened to look.
    int newScoreTable_ = -1;
    // The congratulation waits `rank_` ticks.
    int ticks_ = 0;
    int rank_ = 0;
    std::array<std::unique_ptr<Timer>, kBestScoreTables> timLoad_;
    std::unique_ptr<Timer> timLigne_;
};

#pragma once

#include "common/qt/FormWindow.h"
#include "game/ScoreSheet.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

class QLabel;
class QPushButton;

// The controls of FrmFini.
struct FrmFiniControls {
    QPushButton* Foc;
    QLabel* ImgFond;
    QLabel* ImgPFini;
    // Headers: names, score before the count, penalty, final, letters left.
    std::array<QLabel*, 5> LblD;
    // Values: the player's name, score before, penalty and final (0 to 3), the computer's
    // (4 to 7), the letters left on the player's rack (8) and on the computer's (9).
    std::array<QLabel*, 10> LblE;
    QPushButton* CmdQuit;
};

// The score sheet of an ended game: one row for the player and one for the computer, laid out
// for the game type. The board window loads it, fills it, shows it modally, and hears through
// `onClosed` when it goes.
class FrmFini : public FormWith<FrmFiniControls> {
public:
    // Fills the sheet (loading it first if need be) from the score record of the game that
    // ended and the racks as they stand: the player's tags in slot order, the computer's rack
    // label. Returns the finals of a classic game that the sheet completed, which the board
    // window then shows in its score labels.
    std::optional<CompletedFinals> AffichageScore(const std::string& record, GameType typePartie,
                                                  const std::string& playerRack,
                                                  const std::string& computerRack);
    // Fills the sheet (loading it first if need be) with what the game decided it shows.
    void Fill(const ScoreSheetView& view);
    // Shows the sheet modally and returns once it is closed.
    void ShowModal();

    void CmdQuit_Click();
    void Foc_Click();

    // Called once each time the sheet closes, whichever way it is closed.
    std::function<void()> onClosed;

    // The sheet's size in pixels.
    static constexpr int kWidth = 560;
    static constexpr int kHeight = 300;

protected:
    QWidget* BuildControls() override;
    void FormLoad() override;
    bool FormUnload() override;
};

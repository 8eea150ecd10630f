#pragma once

#include "board/TileFaces.h"
#include "common/Scheduler.h"
#include "common/qt/FormWindow.h"

#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QPushButton;

// A place of the player's rack as the player sees it: the tile standing there (its index among
// the rack's tiles, 0..6), that tile's tag ("a".."z", "?" for a joker, "" for none) and whether
// it shows.
struct RackTileInfo {
    std::string Tag;
    int Tile = -1;
    bool Visible = false;
};

// The controls of FrmChangLet.
struct FrmChangLetControls {
    QPushButton* Foc;
    QLabel* Lab;
    // The rack places, left to right; a joker's place shows its "Jok" label over the tile.
    std::array<QLabel*, 7> PicCh;
    std::array<QLabel*, 7> LblJ;
    QPushButton* CmdQ;
    QPushButton* CmdAnnule;
};

// The tile exchange dialog: the player's rack, in which a click marks or unmarks a tile to give
// back to the bag. Modal; "Valider" (or Enter) answers the marked tiles, "Annuler", Escape and
// the window system's close answer nothing, and in a timed game it closes by itself, answering
// nothing, when the move's time has run out.
class FrmChangLet : public FormWith<FrmChangLetControls> {
public:
    // Asks over the board window `board` which tiles of `rack` (its places left to right) to
    // exchange; returns once the dialog is closed. The answer names each marked tile by its
    // tile index, in increasing order, each followed by a comma ("0,5,"); "" for no exchange.
    // `secondsLeft` reads the move clock's seconds, watched in a `timed` game only.
    std::string Ask(QWidget* board, const std::array<RackTileInfo, 7>& rack, bool timed,
                    std::function<std::int64_t()> secondsLeft);

    // A click on place i's tile or on its "Jok" label: marks or unmarks the tile.
    void PicCh_Click(int i);
    void CmdQ_Click();
    void CmdAnnule_Click();
    void TimSiChrono_Timer();

protected:
    QWidget* BuildControls() override;
    void FormLoad() override;
    bool FormUnload() override;

private:
    // The face shown at place i: "A".."Z" 0..25, the blank tile for a joker; nothing for a
    // place without a tile.
    std::optional<int> FaceAt(int i) const;
    void ShowPlace(int i);

    // Drawn at each opening, with the letter values of the game in play.
    std::optional<TileFaces> faces_;
    QPointer<QWidget> board_;
    std::array<RackTileInfo, 7> rack_;
    std::array<bool, 7> Choisi{};
    std::string answer_;
    bool timed_ = false;
    std::function<std::int64_t()> secondsLeft_;
    std::unique_ptr<Timer> timSiChrono_;
};

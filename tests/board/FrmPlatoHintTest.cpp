/*
 * Checks that, in a training game whose player rack is set to B, A, T and S, the hint button opens
 * the board's message box with the best word, its square and direction and a positive score. It
 * also checks that the hint marker painted on the board blinks as the fake clock advances.
 */
#include "PlatoFixture.h"
#include "board/BoardGeometry.h"
#include "board/BoardView.h"
#include "common/qt/ModalLoop.h"
#include "game/Hint.h"
#include "support/GameSetUp.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <regex>

namespace {

TEST_F(PlatoTest, TheHintButtonShowsTheBestMoveAndMarksItsSquareOnTheBoard) {
    State().TypePartie = GameType::Entrainement;
    Open();
    Game& game = frm.Partie();
    GameSetUp::SetPlayerRack(game, {"b", "a", "t", "s"});
    const QImage board = frm.Ui()->Plateau1->grab().toImage();
    std::vector<std::string> shown;
    // The runner replaces each dialog's modal loop. It reads labels 1, 3 and 5 only when the
    // dialog is the board's message box with its single message label hidden, then closes the box
    // so the click can return.
    SetModalRunner([&](QDialog& dialog) {
        const FrmBoiteDControls& box = *Board().FrmBoiteD.Ui();
        if (&dialog == Board().FrmBoiteD.Widget() && box.LblMsg->isHidden())
            for (const int i : {1, 3, 5})
                shown.push_back(box.Lbl[i]->text().toStdString());
        Board().FrmBoiteD.CmdQ_Click();
    });
    frm.Ui()->CmdSolution->click();
    // An empty runner is restored so no later dialog is answered by this lambda.
    SetModalRunner({});
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], "BATS");
    // The position, two blanks and the direction: "H-8  Vertical".
    EXPECT_TRUE(std::regex_match(shown[1], std::regex("[A-O]-[0-9]{1,2}  (Horizontal|Vertical)")))
        << shown[1];
    EXPECT_GT(std::stoi(shown[2]), 0);

    // The marker is painted over the square, and goes at the blink's first tick.
    const HintMarkView& mark = game.Display().HintMark;
    ASSERT_TRUE(mark.ImgXY);
    // The marker is detected by comparing one pixel of the marked square with the grab taken
    // before the hint.
    const CrossHair at = CrossHairAt(BoardGeometry::kSide, mark.Row, mark.Column);
    const auto shownAtMarker = [&] {
        return frm.Ui()->Plateau1->grab().toImage().pixelColor(at.x, at.y) !=
               board.pixelColor(at.x, at.y);
    };
    EXPECT_TRUE(shownAtMarker());
    // 400 ms reaches the first tick, and 1200 more reach the state in which the marker shows
    // again.
    time.Advance(400);
    EXPECT_FALSE(shownAtMarker());
    time.Advance(1200);
    EXPECT_TRUE(shownAtMarker());
}

} // namespace

#pragma once

#include "board/BoardPicture.h"
#include "board/TileFaces.h"
#include "common/qt/FormWindow.h"
#include "game/Game.h"
#include "game/GameEffects.h"
#include "lexicon/ClsExpressions.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class BoardView;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class Timer;

// The controls of FrmPlato.
struct FrmPlatoControls {
    BoardView* Plateau1;
    QLabel* PicReglette;
    std::array<QLabel*, 7> PicGamer;
    QLabel* LblNomJ;
    QLabel* LblPtsJoueur;
    QLabel* LblNomO;
    QLabel* LblPtsOrdi;
    QLabel* LblTirage;
    QLabel* LblCrono;
    QLabel* LblDuree;
    QLabel* LblIndic;
    QLabel* LblPts;
    QLabel* LblPtsBis;
    QLabel* LblLetReste;
    QLabel* Lbl2;
    QToolButton* Cmd1Affiche;
    QToolButton* Cmd1Cache;
    QLabel* LblLettresUC;
    QLabel* LblDef;
    QLabel* LblVersion;
    QPlainTextEdit* TxtHisto;
    QPushButton* CmdValider;
    QPushButton* CmdSauterTr;
    QPushButton* CmdChange;
    QPushButton* CmdRanger;
    QPushButton* CmdSolution;
    QPushButton* CmdAna;
    QPushButton* CmdEndRnd;
    QPushButton* CmdGame;
    QPushButton* CmdArret;
    QToolButton* CmdOuvre;
    QToolButton* CmdEnregPart;
    QToolButton* CmdDel;
    QToolButton* CmdSon;
    QToolButton* CmdMeilleur;
    QToolButton* CmdAbout;
    QToolButton* CmdQuitte;
};

// The board window: the game's board, the player's rack, the scores and clocks, the history.
// One object for the whole run: closing it keeps its fields and its game; loading it again
// builds the controls afresh and starts a new game (or asks for a saved one).
class FrmPlato : public FormWith<FrmPlatoControls>, private GameEffects {
public:
    FrmPlato();
    ~FrmPlato() override;

    // The window's client size and where its parts stand, in pixels.
    static constexpr int kClientWidth = 1036;
    static constexpr int kClientHeight = 735;
    static constexpr int kBoardLeft = 6;
    static constexpr int kBoardTop = 6;
    static constexpr int kRegletteLeft = 698; // moved 8 pixels right when the window loads
    static constexpr int kRegletteTop = 118;
    static constexpr int kRegletteWidth = 325;
    static constexpr int kRegletteHeight = 52;

    void TimEnreg_Timer();
    void TimDeb_Timer();
    void TimChoix_Timer();
    void CmdSon_Click();
    void CmdGame_Click();
    void CmdQuitte_Click();
    void CmdAbout_Click();
    void CmdMeilleur_Click();
    void CmdAna_Click();
    // Saved games: saving the game, opening one, deleting some.
    void CmdEnregPart_Click();
    void CmdOuvre_Click();
    void CmdDel_Click();

    Game& Partie() { return game_; }
    const Game& Partie() const { return game_; }
    const BoardPicture& Picture() const { return picture_; }
    // Draws every control from the game's display.
    void Render();

    bool NouvellePartieDemandee = false;
    std::int16_t LargeurCaseChevalet = 0;
    std::int16_t LargeurJeton = 0;
    ClsExpressions ExprPlato;

protected:
    QWidget* BuildControls() override;
    void FormLoad() override;
    bool FormUnload() override;

private:
    // What the game asks of the window.
    void Refresh() override;
    void ClearBoard() override;
    void DrawGrille(const ClsPlateau& board) override;
    void SubDessineMot(const ClsWord& move, const ClsPlateau& board) override;
    void BoardMessage(const std::string& text) override;
    std::string AskJokerLetter() override;
    std::string AskExchange() override;
    void CheckBestScore(int score) override;
    void LoadScoreSheet(const ScoreSheetView& sheet) override;
    void ShowScoreSheet() override;

    // Runs a handler of the game, then shows what it changed.
    template <class Step> void Play(Step step) {
        step();
        Render();
    }
    QPixmap TilePicture(const TileView& tile) const;
    // The move clock's text as the board shows it, which the dialogs watch.
    std::function<std::string()> CronoText() const;
    void ShowLettersLeft(bool shown);

    TileFaces faces_;
    BoardPicture picture_{faces_};
    Game game_;
    std::unique_ptr<Timer> timEnreg_;
    std::unique_ptr<Timer> timDeb_;
    std::unique_ptr<Timer> timChoix_;
    // The window's input as last set from the game.
    bool enabledShown_ = true;
};

#pragma once

#include "board/BoardPicture.h"
#include "board/PlatoLayout.h"
#include "board/TileFaces.h"
#include "board/TileLabel.h"
#include "common/qt/FormWindow.h"
#include "common/qt/UnopenedNotice.h"
#include "game/Game.h"
#include "game/GameEffects.h"
#include "lexicon/ClsExpressions.h"

#include <QRegion>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class BoardView;
class LookUpPanel;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QString;
class QToolButton;
class Timer;

// The controls of FrmPlato.
struct FrmPlatoControls {
    BoardView* Plateau1;
    QLabel* PicReglette;
    std::array<TileLabel*, 7> PicGamer;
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
    QToolButton* CmdAide;
    QToolButton* CmdChercheWeb;
    QToolButton* CmdQuitte;
    // The focus sink: a button handler gives it the focus so that no button keeps it.
    QPushButton* Foc;
    // The side panel: five tabs (1..5 at index 0..4) over five pages at the same place.
    std::array<QPushButton*, 5> CmdPlus;
    std::array<QWidget*, 5> PicPlus;
    LookUpPanel* LookUp; // pages 2 and 3
    QPushButton* CmdListes;
    std::array<QToolButton*, 4> ImgRS; // 1..4 at index 0..3
    // The tools frame, shown in the tools mode only.
    QGroupBox* FraTools;
    QPushButton* CmdCacher;
    QPushButton* Command1;
    QPushButton* CmdControle;
    QPushButton* CmdMax;
    QPushButton* CmdMin;
    std::array<QRadioButton*, 4> OptPioche; // 0..3
    std::array<QRadioButton*, 3> OptJok;    // 1..3 at index 0..2
    QLabel* LblNbMot;
    QLabel* LblMot;
    QLabel* LblInfo1;
};

// The board window: the game's board, the player's rack, the scores and clocks, the history.
// One object for the whole run: closing it keeps its fields and its game; loading it again
// builds the controls afresh and starts a new game (or asks for a saved one). The notice of an
// address not opened is one of its boxes when it stands over the window or one of its boxes.
class FrmPlato : public FormWith<FrmPlatoControls>, private GameEffects, private NoticeHost {
public:
    FrmPlato();
    ~FrmPlato() override;

    void TimEnreg_Timer();
    void TimDeb_Timer();
    void TimChoix_Timer();
    // What the settings store has to tell while the game runs (a hand edit found damaged before
    // a write), told once in a box of the window's own: once the window shows, and once every
    // box open then has closed.
    void TimReglages_Timer();
    void CmdSon_Click();
    void CmdGame_Click();
    void CmdQuitte_Click();
    void CmdAbout_Click();
    void CmdMeilleur_Click();
    void CmdAna_Click();
    // The side panel and the window's link buttons.
    void CmdPlus_Click(int index);
    void Cmd1Affiche_Click();
    void Cmd1Cache_Click();
    void CmdListes_Click();
    void CmdAide_Click();
    void CmdChercheWeb_Click();
    void ImgRS_Click(int index);
    // The tools frame.
    void CmdCacher_Click();
    void CmdControle_Click();
    void CmdMax_Click();
    void CmdMin_Click();
    void OptPioche_Click(int index);
    void OptJok_Click(int index);
    void Command1_Click();
    // Saved games: saving the game, opening one, deleting some.
    void CmdEnregPart_Click();
    void CmdOuvre_Click();
    void CmdDel_Click();

    Game& Partie() { return game_; }
    const Game& Partie() const { return game_; }
    // Draws the controls from the game's display: only those whose part of the display changed
    // since they were last drawn. Returns the part of the window they cover.
    QRegion Render();

    bool NouvellePartieDemandee = false;
    // Whether the tools frame was folded last.
    bool OutilsOuverts = false;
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
    void ShowHint(const HintView& hint) override;
    std::string AskJokerLetter() override;
    std::string AskExchange() override;
    void CheckBestScore(int score) override;
    void LoadScoreSheet(const ScoreSheetView& sheet) override;
    void ShowScoreSheet() override;

    // What the notice of an address not opened asks of the window.
    QWidget* HostWindow() const override { return Widget(); }
    bool PutOff(Timer& timer) override { return game_.PutOff(timer); }
    void Hold(QWidget& notice) override;

    // The best-scores window and the about box are not modal, but the game's boxes wait for
    // them as for a modal box: `window`, open, holds `box` until it closes (`onClosed`).
    void HoldWhileOpen(const FormWindow& window, std::function<void()>& onClosed,
                       std::optional<Game::OpenBox>& box);
    void HoldWhileBestScoresOpen();

    // Runs a handler of the game, then shows what it changed.
    template <class Step> void Play(Step step) {
        step();
        Render();
    }
    // Puts the rack's tiles over every other control, the one being dragged over the others;
    // false when they already stand so.
    bool RaiseTiles();
    // The move clock's seconds as the board shows them, which the dialogs watch.
    std::function<std::int64_t()> CronoSeconds() const;
    // The letters left shown or hidden, kept in the settings at once; as the state says.
    void ShowLettersLeft(bool shown);
    void ApplyLettersLeft();
    // The side panel and the tools frame: built into `ui`, set up at each load, drawn from the
    // game's display.
    void BuildSidePanel(QWidget* window, FrmPlatoControls& ui);
    void BuildToolsFrame(QWidget* window, FrmPlatoControls& ui);
    void LoadToolsFrame();
    // Hands the look-up panel what the game's own look-ups wrote for it, once.
    void PassOnLookUpNotes();
    void RenderToolsFrame();
    // Runs a web button: the focus to `Foc`, then `address` opened by the desktop, or the help
    // window at `helpSection` when the address is not set.
    void OpenAddress(const std::string& address, const QString& helpSection);

    TileFaces faces_;
    BoardPicture picture_{faces_};
    Game game_;
    // Held while the best-scores window, the about box, the notice of an address, is open.
    std::optional<Game::OpenBox> bestScoresBox_;
    std::optional<Game::OpenBox> aboutBox_;
    std::optional<Game::OpenBox> noticeBox_;
    std::unique_ptr<Timer> timEnreg_;
    std::unique_ptr<Timer> timDeb_;
    std::unique_ptr<Timer> timChoix_;
    std::unique_ptr<Timer> timReglages_;
    // The window's input as last set from the game.
    bool enabledShown_ = true;
    // The display as the controls last drew it, with the desktop's colours of then: nothing
    // before their first drawing.
    std::optional<BoardDisplay> shown_;
    qint64 paletteShown_ = 0;
    // The board picture changed since the board last showed it.
    bool boardDrawn_ = false;
    // Where the window's parts stand: chosen for the screen each time the window is built.
    const PlatoLayout* layout_ = &kDesignLayout;
};

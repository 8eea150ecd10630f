#pragma once

#include "engine/ClsWord.h"
#include "game/BoardDisplay.h"
#include "game/GameFields.h"
#include "game/TestPosition.h"
#include "game/TileCheck.h"
#include "game/TileGeometry.h"
#include "lexicon/Definition.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class ClsPlateau;
class GameEffects;
struct SavedGame;
class Timer;
struct ProgramState;

// The game of the board window: its data (scores, racks, bag, boards, turn, counters, clocks)
// and its rules, named as the board window's procedures. It lives for the whole run, like the
// window: loading the window resets some fields, starting a game others, and the rest carry
// over. It reads the options and writes the shared game flags of the program's record, shows
// itself through `display`, and asks the window for the rest through its effects.
class Game : private DefinitionLabels, private GameFields {
public:
    using GameFields::kRackSize;

    Game(ProgramState& state, GameEffects& effects);
    ~Game() override;

    // The window opens: the fields its set-up resets, the display at its design values, and
    // the game clock's timer started. `geometry` is where the window's board and rack lie.
    void Load(const TileGeometry& geometry);
    // The window closes: every timer of the game stops.
    void Unload();

    // Starting a game.
    void CmdNew_Click();
    // "Nouvelle partie": the window closes for the new-game dialog, and the next game starts
    // unnamed.
    void CmdGame_Click();

    // Saving: the name the save box proposes (the game's own, or "Partie" and the number of
    // games started), and the game written under `name`, which the title then shows.
    std::string ProposedSaveName() const;
    void GameSaved(const std::string& name);
    // The saved game `name` was deleted: when it is this game's, the game is no longer saved
    // and reads, saves and warns as a game never saved; another's changes nothing.
    void SavedGameDeleted(const std::string& name);
    // Opening: the window waits while the open box shows, its notes cleared.
    void BeginOpening();
    // Opening the saved game `saved` under `name`: a new game of its type with the saved
    // values over it, then the player's turn unless it was finished.
    void RestoreSavedGame(const SavedGame& saved, const std::string& name);
    // A restoring that failed half-way: the half-restored game is given up without a question.
    void AbandonRestore();
    // The open box is done: the window acts again, and a game `opened` does not count as a
    // game started and has nothing to save yet.
    void EndOpening(bool opened);

    // The window's own choices, kept in the display: the side panel's page (1 to 5), whether
    // the letters left show, the tools' bag and joker options.
    void CmdPlus_Click(int index);
    void ShowLettersLeft(bool shown);
    void OptPioche_Click(int index);
    void OptJok_Click(int index);
    // The window shows: the player's name and the clocks' colours from the options, and the
    // program's title unless a game `starts` at once.
    void FormShown(bool starts);
    // A definition the window's look-up panel found.
    void ShowDefinition(const std::string& caption);
    // What the game's own look-ups wrote for the window's look-up panel, handed over once.
    struct LookUpNotes {
        std::string lineNumber;
        std::string result;
        bool webCheck = false;
    };
    LookUpNotes TakeLookUpNotes();

    // Bag and draws.
    void SubTirageOrdi();
    void SubTirageJoueur();
    bool SubTirageDuplicate();
    void SubLettresReste();

    // Clocks.
    void SubDemarreChrono();
    void TimChrono_Timer();
    void TimerEpie_Timer();
    void TimNext_Timer();

    // The computer's turn and the player's.
    void SubOrdiJoue();
    void SubJoueurJoue();
    void SubOrdiChange();
    // Takes the tiles that `move` lays on the empty squares of `board` out of `JetonsOrdi`.
    void SubRetireJetonsOrdi(const ClsWord& move, const ClsPlateau& board);

    // The player's tiles: grabbed, dragged (to a window position) and dropped with the mouse;
    // the laid tiles sent back to the rack.
    void PicGamer_MouseDown(int index);
    void PicGamer_MouseMove(int index, int left, int top);
    void PicGamer_MouseUp(int index);
    void CmdRanger_Click();
    // The move the tiles laid on the board make, or the blank move; the validation button
    // follows it.
    ClsWord SubVerifPose();
    // Validating the player's move, passing, exchanging tiles.
    void CmdValider_Click();
    void CmdSauterTr_Click();
    void CmdChange_Click();

    // The best-move hint: the best move for the player's rack shown in the board's box and
    // marked on the board, costing nothing; two hints without a move end the game.
    void CmdSolution_Click();
    // Marks the square of `column` ("1".."15") and `row` ("A".."O") with the cross-hair and the
    // marker.
    void SubPositionSolution(const std::string& column, const std::string& row);
    void TimCligno_Timer();

    // The end of a duplicate turn, and of a turn that ran out of time.
    void CmdEndRnd_Click();
    void TimPasseEnDupli_Timer();
    void SubFinTourDuplicate();

    // Stopping a game by hand, and the blocked game's end.
    void CmdArret_Click();
    void ArretPartie();
    void CmdArretBis_Click();
    void SubFinBlocage();

    // The end of a game: the window's end state, then the score sheet one second later; its
    // closing.
    void SunFindePartie();
    void TimFrmFin_Timer();
    void FrmFini_Closed();
    // Half a second after the score sheet: whether the score enters the best scores.
    void TimScore_Timer();
    // The tools' test score: a random score for the player, offered to the best scores.
    void Command1_Click();
    // A validated move brings the history's panel back into view.
    void TimFra_Timer();

    // The history.
    void SubHistorique(const std::string& who, const ClsWord& move);

    // The question asked when the window is closed without "Nouvelle partie": its text and
    // box code.
    struct CloseQuestion {
        std::string text;
        int code = 0;
        bool operator==(const CloseQuestion&) const = default;
    };
    CloseQuestion FormUnloadQuestion() const;

    // A box or window of the board window stands open while this lives (the joker prompt, the
    // stop and close questions, the saved-game boxes, the score sheet, the best-score question
    // and the best-scores window, the about box, the notice of an address not opened, the settings
    // notice): no player action starts, and a run-out, the turn timers it arms and the end of a
    // game's next box wait until every one is closed; the move clock keeps counting, so a box buys
    // no time. Boxes may close in any order.
    class OpenBox {
    public:
        explicit OpenBox(Game& game) : game_(game) { ++game.openBoxes_; }
        ~OpenBox() { --game_.openBoxes_; }
        OpenBox(const OpenBox&) = delete;
        OpenBox& operator=(const OpenBox&) = delete;

    private:
        Game& game_;
    };

    // The program-wide tile count: the bag, both racks and the board (jokers counted as "?").
    std::string AllTiles() const;
    // The tools' tile check of the game as the window shows it: the board, the rack's tags,
    // the computer's rack as the tools frame shows it and the bag; lines begin with `br`.
    TileCheckReport TileCheck(const std::string& br) const;
    // The rack bar, place by place: the letter standing there and its tile's index.
    const std::array<RackPlace, kRackSize>& RackPlaces() const { return JetonsPoses; }

    // The timers of the game, alive while the window is loaded.
    Timer* TimChrono() const { return timChrono_.get(); }
    Timer* TimNext() const { return timNext_.get(); }
    Timer* TimFrmFin() const { return timFrmFin_.get(); }
    Timer* TimPasseEnDupli() const { return timPasseEnDupli_.get(); }
    Timer* TimScore() const { return timScore_.get(); }
    Timer* TimCligno() const { return timCligno_.get(); }
    Timer* TimFra() const { return timFra_.get(); }
    // Whether a player's action (validation...) or a box of the window is running: a second
    // action waits for it.
    bool ActionRunning() const { return action_ || openBoxes_ > 0; }
    // Whether a one-shot timer that just fell must wait for the action or the boxes running;
    // it then falls again half a second later.
    bool PutOff(Timer& timer);
    // Where the board and the rack lie in the window.
    const TileGeometry& Geometry() const { return geometry_; }
    // What the window shows, and the game's data, to read.
    const BoardDisplay& Display() const { return display; }
    const GameFields& Fields() const { return *this; }

    // Tests set up positions that no handler reaches quickly (a given bag, rack or score);
    // only `GameSetUp` holds the key.
    class TestKey {
        friend struct GameSetUp;
        TestKey() = default;
    };
    void SetUpForTest(const TestPosition& position, TestKey);

private:
    BoardDisplay display;

    // The definition look-up writes the board window's labels.
    void LblDef(const std::string& caption) override;
    void LblResult(const std::string& caption) override;
    void LblNumLigne(const std::string& caption) override;
    void ShowCmdVerifInternet() override;
    bool LookUpPanelVisible() const override;

    // A timer of the game whose every tick runs `tick` and shows what it changed.
    std::unique_ptr<Timer> NewTimer(bool repeating, void (Game::*tick)());
    void ShowScores();
    void SetUpRackTile(int tile, char letter, int place);
    int FreePlace() const;
    // The rack place holding `tile`, -1 when none does.
    int PlaceOf(int tile) const;
    // The picture of `tile` shows its record: its tag, and its square or rack place.
    void ShowTile(int tile);
    // `tile` leaves the game's hands: its record and the rack place holding it are emptied.
    void RemoveTile(int tile);
    void BackToRack(int tile, int place);
    // The tile held goes back where it was grabbed, and no tile is held any more.
    void CancelDrag();
    void SendLaidTilesBack();
    void ArmTimNext();
    void ShowProposal();
    void DropOnBoard(int index, Square square);
    void DropOnRack(int index, int place);
    void TakeLaidTilesOff(const ClsWord& move);
    void PlayerOut();
    void BusyStatusLine();
    void ResetStatusLine();
    // The move clock's last seconds: bold white on dark red, blinking; and back to its steady
    // look, in its colour on its own background.
    void ShowLowTime();
    void EndLowTime();
    // Shows `seconds` (never below zero) on the move clock, as text and as a number.
    void ShowCrono(std::int64_t seconds);
    void ShowBoardMessage(const std::string& text);
    // What opening the board's box does to the window: pointer, status line, sound.
    void LoadBoardBox();
    // The player's rack as the hint searches it: "?" for a joker, laid tiles included.
    std::string HintRack() const;
    void HideHintMark();
    // The second hint without a move ends the game.
    void EndByHint();
    // A training game ends on the player's pass: the score, if any, goes to the sheet.
    void EndTraining();
    void ComputerOut();
    // The points of the letters on the player's rack, on the computer's (a joker counts 0).
    int RackPoints() const;
    int ComputerRackPoints() const;
    bool Stopped() const;
    // Whether a game never saved would show its save button now: moves played, the game not
    // stopped, its turn not run out, and none of the player's tiles on the board.
    bool SaveOffered() const;
    void OpenTurn();
    void Pass(bool timedOut);
    void PlayDuplicateMove(const ClsWord& move, const std::string& who);
    void StartDuplicateTurn();
    void CancelPending();
    void EndGame(const std::string& record);
    void StartClassicGame();
    void StartDuplicateSearch();
    void LayComputerMove(const ClsWord& move);
    // What every validation does last: the history comes into view and the game can be saved.
    void ValidationEnd();

    ProgramState& state_;
    GameEffects& effects_;
    TileGeometry geometry_;
    std::unique_ptr<Timer> timChrono_;
    std::unique_ptr<Timer> timerEpie_;
    std::unique_ptr<Timer> timNext_;
    std::unique_ptr<Timer> timFrmFin_;
    std::unique_ptr<Timer> timPasseEnDupli_;
    std::unique_ptr<Timer> timScore_;
    std::unique_ptr<Timer> timCligno_;
    std::unique_ptr<Timer> timFra_;
    bool action_ = false;
    // How many boxes of the window are open (OpenBox).
    int openBoxes_ = 0;
    // Each opening of the player's turn has its own number: a timer armed in one turn acts only
    // in that turn, and a duplicate turn is concluded once.
    int turn_ = 0;
    int nextTurn_ = -1;      // the turn TimNext was armed for
    int passTurn_ = -1;      // the turn TimPasseEnDupli was armed for
    int concludedTurn_ = -1; // the last duplicate turn whose end was asked for
    // The player's input of this turn is closed: the time ran out and its pass is pending.
    bool timedOut_ = false;
    // The move clock's background out of its last seconds: the window's, light yellow once a
    // game was stopped.
    std::optional<Rgb> clockBackground_;
};

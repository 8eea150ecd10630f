#pragma once

#include <string>

class ClsPlateau;
struct HintView;
struct ScoreSheetView;
struct ClsWord;

// What the game asks of the board window beyond its display: paint the board picture, show
// the display now, and the window's own modal boxes. Message boxes, sounds, timers and the
// random source go through the program's seams.
class GameEffects {
public:
    virtual ~GameEffects() = default;
    // The display changed and must show at once (the game does not let events run for it).
    virtual void Refresh() = 0;
    // The board picture: the empty board over it; every tile of `board`; the new tiles of
    // `move` (not yet laid in `board`) in the colour of the last move.
    virtual void ClearBoard() = 0;
    virtual void DrawGrille(const ClsPlateau& board) = 0;
    virtual void SubDessineMot(const ClsWord& move, const ClsPlateau& board) = 0;
    // The board's one-line message box, modal: it returns once closed.
    virtual void BoardMessage(const std::string& text) = 0;
    // The same box with the best move that a hint found, modal: it returns once closed.
    virtual void ShowHint(const HintView& hint) = 0;
    // Asks which letter a joker laid on the board stands for, modally: "A".."Z", or anything
    // else when no letter was given.
    virtual std::string AskJokerLetter() = 0;
    // Asks which rack tiles to exchange, modally: their indexes, each followed by a comma, in
    // increasing order ("0,5,"); empty when none.
    virtual std::string AskExchange() = 0;
    // The score sheet of a finished game: filled when the game ends, shown modally a second
    // later; the game hears of its closing through FrmFini_Closed.
    virtual void LoadScoreSheet(const ScoreSheetView& sheet) = 0;
    virtual void ShowScoreSheet() = 0;
    // Offers the player's final score to the best scores of the game type.
    virtual void CheckBestScore(int score) = 0;
};

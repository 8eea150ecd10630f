#pragma once

#include "game/Game.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

// Whether a game has ended, by one of its ends or by the stop button (which leaves the
// button's caption alone).
inline bool GameEnded(const Game& game) {
    return !game.Display().CmdArret.Visible;
}
inline bool GameStopped(const Game& game) {
    return GameEnded(game) && game.Display().CmdArret.Caption != "Nouvelle partie";
}

// The buttons of the board window that the player's robot presses.
enum class PlayButton { Valider, Passer, Changer, Ranger, Arreter, Solution };

// The best move of a hint as its box showed it: the word in upper case, the position with the
// direction ("H-8  Horizontal"), the points.
struct ShownHint {
    std::string word;
    std::string position;
    int points = 0;
};

// Where self-played games are played: the game layer alone, or the board window. The robot
// acts as a person at the window would: only on what shows and takes input.
class PlayTable {
public:
    using Record = std::array<std::string, 8>;

    virtual ~PlayTable() = default;

    virtual Game& Partie() = 0;
    // Opens the board afresh on a new game of the type the program's state names.
    virtual void Open() = 0;
    virtual void Close() = 0;
    // Drags rack tile `tile` so that its top-left corner comes to (left, top), and drops it.
    virtual void Drag(int tile, int left, int top) = 0;
    virtual void Press(PlayButton button) = 0;
    // Ends a game that cannot go on, as its stop does without asking.
    virtual void ForceStop() = 0;
    // Closes what the end of a game opened over the board.
    virtual void Finish() {}
    // The score sheet's eight values (names, scores before the count, adjustments, finals) of
    // the game that ended, once the game has filled it.
    virtual std::optional<Record> Sheet() = 0;
    virtual void ForgetSheet() = 0;
    // Lets the window catch up with what it was asked (posted events).
    virtual void Settle() {}

    // Called each time the board picture is drawn again from the board, which the game does
    // right after the player's word is laid and right before the computer's: the moment to
    // tell one from the other.
    std::function<void()> onBoardDrawn;
    // The last hint's box that showed a move.
    std::optional<ShownHint> shownHint;
};

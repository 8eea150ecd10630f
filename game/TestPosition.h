#pragma once

#include "engine/ClsWord.h"
#include "game/BoardDisplay.h"
#include "game/GameFields.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class ClsPlateau;

// A position that no handler reaches quickly, for tests: each part given replaces the game's
// own, the others stay as they are. Tests build it through `GameSetUp`.
struct TestPosition {
    // A letter laid on a square of the board (column and row 0..14).
    struct SquareLetter {
        int column = 0;
        int row = 0;
        std::string letter;
    };

    std::optional<std::string> bag;
    std::optional<std::string> computerRack;
    // The rack bar place by place; the player's tiles follow it, none of them laid.
    std::optional<std::array<RackPlace, GameFields::kRackSize>> rack;
    // The letters of the player's tiles by index (empty: no tile), each where it stands: a
    // tile on the rack keeps its place, whose letter follows; a tile given none frees it.
    std::optional<std::array<std::string, GameFields::kRackSize>> tileLetters;
    // A tile gone from the rack: its record and its place emptied.
    std::optional<int> takenTile;
    std::optional<std::shared_ptr<ClsPlateau>> board;
    std::optional<SquareLetter> square;
    // A word laid on the board, as a validated move lays it.
    std::optional<ClsWord> laidWord;
    // Whether the board has had its first word, which must cross the centre.
    std::optional<bool> firstWordPlayed;
    std::optional<std::int16_t> playerScore;
    std::optional<std::int16_t> computerScore;
    std::optional<std::int16_t> historyCount;
    std::optional<std::int16_t> passes;
    std::optional<std::uint8_t> modified;
    std::optional<std::int16_t> balancedDraws;
    std::optional<std::uint8_t> hintsWithoutMove;
    std::optional<bool> computerExchanged;
    std::optional<std::int32_t> whoPlays;
    std::optional<bool> restored;
    std::optional<std::uint8_t> clockShown;

    // What the window shows.
    std::optional<int> bagOption;
    std::optional<int> jokerOption;
    std::optional<std::string> history;
    std::optional<std::string> computerRackShown;
    std::optional<std::string> lettersLeft;
    std::optional<std::string> status;
    std::optional<std::string> lookUpResult;
    std::optional<std::string> lookUpLine;
    std::optional<bool> saveShown;
    std::optional<bool> stopShown;
    std::optional<bool> validateEnabled;
    std::optional<bool> hintEnabled;
    std::optional<bool> hintVertical;
    // The move clock: the seconds and the caption shown.
    std::optional<std::pair<std::int64_t, std::string>> crono;
    std::optional<std::pair<int, TileView>> rackTile;
};

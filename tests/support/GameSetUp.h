#pragma once

#include "game/Game.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Sets a game up in a position that no handler reaches quickly: a given bag, rack, board or
// score, a counter at a given value, a control of the window in a given state. Everything else
// acts through the game's handlers and reads through `Fields()` and `Display()`.
struct GameSetUp {
    static void SetBag(Game& game, std::string letters) {
        Set<&TestPosition::bag>(game, std::move(letters));
    }
    static void SetComputerRack(Game& game, std::string letters) {
        Set<&TestPosition::computerRack>(game, std::move(letters));
    }
    // The letters of the player's tiles by index ("?" a joker; empty or missing: no tile), each
    // tile where it stands.
    static void SetPlayerRack(Game& game, const std::vector<std::string>& tags) {
        std::array<std::string, Game::kRackSize> letters;
        std::copy_n(tags.begin(), std::min(tags.size(), letters.size()), letters.begin());
        Set<&TestPosition::tileLetters>(game, letters);
    }
    // The rack bar place by place; the tiles' records follow it.
    static void SetRackPlaces(Game& game, const std::array<RackPlace, Game::kRackSize>& places) {
        Set<&TestPosition::rack>(game, places);
    }
    // The tile `tile` gone from the rack, its place freed.
    static void TakeTile(Game& game, int tile) { Set<&TestPosition::takenTile>(game, tile); }
    static void SetBoard(Game& game, std::shared_ptr<ClsPlateau> board) {
        Set<&TestPosition::board>(game, std::move(board));
    }
    static void SetSquare(Game& game, int column, int row, std::string letter) {
        Set<&TestPosition::square>(game,
                                   TestPosition::SquareLetter{column, row, std::move(letter)});
    }
    // `word` laid on the board, which then has had its first word.
    static void LayWord(Game& game, const ClsWord& word) {
        TestPosition position;
        position.laidWord = word;
        position.firstWordPlayed = true;
        Apply(game, position);
    }
    static void SetFirstWordPlayed(Game& game, bool played) {
        Set<&TestPosition::firstWordPlayed>(game, played);
    }
    static void SetPlayerScore(Game& game, std::int16_t score) {
        Set<&TestPosition::playerScore>(game, score);
    }
    static void SetComputerScore(Game& game, std::int16_t score) {
        Set<&TestPosition::computerScore>(game, score);
    }
    // The history's lines written (`CoupEnCours`).
    static void SetHistoryCount(Game& game, std::int16_t lines) {
        Set<&TestPosition::historyCount>(game, lines);
    }
    static void SetPasses(Game& game, std::int16_t passes) {
        Set<&TestPosition::passes>(game, passes);
    }
    static void SetModified(Game& game, std::uint8_t modified) {
        Set<&TestPosition::modified>(game, modified);
    }
    static void SetBalancedDraws(Game& game, std::int16_t draws) {
        Set<&TestPosition::balancedDraws>(game, draws);
    }
    static void SetHintsWithoutMove(Game& game, std::uint8_t hints) {
        Set<&TestPosition::hintsWithoutMove>(game, hints);
    }
    static void SetComputerExchanged(Game& game, bool exchanged) {
        Set<&TestPosition::computerExchanged>(game, exchanged);
    }
    static void SetWhoPlays(Game& game, std::int32_t who) {
        Set<&TestPosition::whoPlays>(game, who);
    }
    static void SetRestored(Game& game, bool restored) {
        Set<&TestPosition::restored>(game, restored);
    }
    static void SetClockShown(Game& game, std::uint8_t shown) {
        Set<&TestPosition::clockShown>(game, shown);
    }

    // The window's controls.
    static void SetBagOption(Game& game, int option) {
        Set<&TestPosition::bagOption>(game, option);
    }
    static void SetJokerOption(Game& game, int option) {
        Set<&TestPosition::jokerOption>(game, option);
    }
    static void SetHistory(Game& game, std::string text) {
        Set<&TestPosition::history>(game, std::move(text));
    }
    static void SetComputerRackShown(Game& game, std::string letters) {
        Set<&TestPosition::computerRackShown>(game, std::move(letters));
    }
    static void SetLettersLeft(Game& game, std::string caption) {
        Set<&TestPosition::lettersLeft>(game, std::move(caption));
    }
    static void SetStatus(Game& game, std::string caption) {
        Set<&TestPosition::status>(game, std::move(caption));
    }
    static void SetLookUp(Game& game, std::string result, std::string line) {
        TestPosition position;
        position.lookUpResult = std::move(result);
        position.lookUpLine = std::move(line);
        Apply(game, position);
    }
    static void SetSaveShown(Game& game, bool shown) { Set<&TestPosition::saveShown>(game, shown); }
    static void SetStopShown(Game& game, bool shown) { Set<&TestPosition::stopShown>(game, shown); }
    static void SetValidateEnabled(Game& game, bool enabled) {
        Set<&TestPosition::validateEnabled>(game, enabled);
    }
    static void SetHintEnabled(Game& game, bool enabled) {
        Set<&TestPosition::hintEnabled>(game, enabled);
    }
    static void SetHintVertical(Game& game, bool vertical) {
        Set<&TestPosition::hintVertical>(game, vertical);
    }
    static void SetCrono(Game& game, std::int64_t seconds, std::string caption) {
        Set<&TestPosition::crono>(game, std::pair{seconds, std::move(caption)});
    }
    static void SetRackTile(Game& game, int tile, const TileView& view) {
        Set<&TestPosition::rackTile>(game, std::pair{tile, view});
    }

private:
    template <auto part, typename Value> static void Set(Game& game, Value value) {
        TestPosition position;
        position.*part = std::move(value);
        Apply(game, position);
    }
    static void Apply(Game& game, const TestPosition& position) {
        game.SetUpForTest(position, Game::TestKey{});
    }
};

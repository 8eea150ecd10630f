#pragma once

#include "common/GameType.h"
#include "game/PlayerTile.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

class ClsPlateau;
class Game;
struct ProgramState;

// A saved game is one section of twelve text values, written in this key order.
inline constexpr std::size_t kSavedGameValues = 12;
inline constexpr std::array<const char*, kSavedGameValues> kSavedGameKeys = {
    "01Type partie",       "02Nom joueur",     "03Lettres restantes", "04Jetons ordi",
    "05Partie finie",      "06Nombre tirages", "07Coup en cours",     "08Points joueur",
    "09Points ordinateur", "10Positionjetons", "11Jetons joueur",     "12Historique"};
using SavedGameRecord = std::array<std::string, kSavedGameValues>;

// The rack string's mark of a rack tile without a letter: the section sign, in UTF-8.
inline constexpr const char* kEmptyRackTile = "\xC2\xA7";

// The board string: 225 characters, row by row from the top, each row from the left; "-" an
// empty square, "a".."z" a tile, "A".."Z" a joker standing for that letter.
std::string BoardString(const ClsPlateau& board);
// The rack string: each rack tile's tag in tile order, kEmptyRackTile for an empty one.
std::string RackString(const std::array<PlayerTile, 7>& tiles);

// The current game's record, in key order.
SavedGameRecord SavedGameValues(const Game& game, const ProgramState& state);

// A record read back and checked.
struct SavedGame {
    GameType type = GameType::Classique;
    std::string player;
    std::string bag;
    std::string computerRack;
    bool finished = false;
    int turns = 0;
    int moves = 0;
    int playerScore = 0;
    int computerScore = 0;
    std::string board;               // the board string
    std::array<std::string, 7> rack; // each tile's tag, "" for an empty one
    std::string history;
};

// Reads a record as saving writes it, with its tiles among those of the bag's `distribution`
// (Bag.h), every one of them still in the game once the bag is empty, and its scores within
// ±kMaxScore (Score.h); anything else (a hand-edited or damaged record, an absent value) throws
// Failure, so that no half-read game is ever played.
SavedGame ReadSavedGame(const SavedGameRecord& record, std::string_view distribution);

// The window caption of a saved game of type `type`.
std::string SavedGameCaption(const std::string& title, const std::string& name, GameType type);
// The window caption of a game of type `type` that no saved game holds: `title` alone for a
// type it does not know.
std::string UnsavedGameCaption(const std::string& title, GameType type);

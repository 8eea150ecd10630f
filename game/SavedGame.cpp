#include "game/SavedGame.h"

#include "common/Failure.h"
#include "common/ProgramState.h"
#include "engine/ClsPlateau.h"
#include "game/Bag.h"
#include "game/Game.h"
#include "game/Score.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace {

constexpr std::size_t kSquares = ClsPlateau::kSize * ClsPlateau::kSize;
constexpr std::size_t kMaxBag = 102;

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

// A whole number in plain decimal from `min` to `max`.
int ReadNumber(const std::string& text, int min, int max) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || text[0] == '+' || value < min ||
        value > max)
        throw Failure::TypeMismatch();
    return value;
}

// A count, within the 16-bit field it goes to.
int ReadCount(const std::string& text) {
    return ReadNumber(text, 0, std::numeric_limits<std::int16_t>::max());
}

int ReadScore(const std::string& text) {
    return ReadNumber(text, -kMaxScore, kMaxScore);
}

// Upper-case letters and "?" only, at most `max` of them.
const std::string& ReadTiles(const std::string& text, std::size_t max) {
    if (text.size() > max) throw Failure::InvalidCall();
    for (const char c : text)
        if (!IsUpper(c) && c != '?') throw Failure::InvalidCall();
    return text;
}

const std::string& ReadBoard(const std::string& text) {
    if (text.size() != kSquares) throw Failure::InvalidCall();
    for (const char c : text)
        if (c != '-' && !IsLower(c) && !IsUpper(c)) throw Failure::InvalidCall();
    return text;
}

std::array<std::string, 7> ReadRack(const std::string& text) {
    std::array<std::string, 7> rack;
    const std::string empty = kEmptyRackTile;
    std::size_t at = 0;
    for (std::string& tag : rack) {
        if (text.compare(at, empty.size(), empty) == 0) {
            at += empty.size();
            continue;
        }
        if (at >= text.size() || (!IsLower(text[at]) && text[at] != '?'))
            throw Failure::InvalidCall();
        tag.assign(1, text[at++]);
    }
    if (at != text.size()) throw Failure::InvalidCall();
    return rack;
}

// The tiles of each kind in a set, "A".."Z" then the joker.
class TileCounts {
public:
    TileCounts() = default;
    // The tiles of `tiles`; a character that is no tile counts for none.
    explicit TileCounts(std::string_view tiles) {
        for (const char c : tiles)
            if (const auto kind = Kind(c)) ++counts_[*kind];
    }

    // Counts one tile of `c`'s kind ("a" or "A" a letter, "?" a joker).
    void Add(char c) {
        const auto kind = Kind(c);
        if (!kind) throw Failure::InvalidCall();
        ++counts_[*kind];
    }
    // Whether no kind is held more often than in `other`.
    bool Within(const TileCounts& other) const {
        for (std::size_t k = 0; k < counts_.size(); ++k)
            if (counts_[k] > other.counts_[k]) return false;
        return true;
    }
    bool operator==(const TileCounts&) const = default;

private:
    static std::optional<std::size_t> Kind(char c) {
        if (c == '?') return 26;
        if (IsUpper(c)) return c - 'A';
        if (IsLower(c)) return c - 'a';
        return std::nullopt;
    }

    std::array<int, 27> counts_{};
};

// Every tile of the record is one of the bag's: no letter, nor the joker, more often on the
// board, the racks and in the bag together than the distribution holds. In a duplicate game the
// player's rack shows the common draw, whose tiles it may not outnumber. No tile ever leaves a
// game: once the bag is empty, the board and the racks hold every tile the game began with, the
// distribution's or a tools preset's.
void CheckTileCounts(const SavedGame& saved, std::string_view distribution) {
    TileCounts game;
    for (const char c : saved.board)
        if (c != '-') game.Add(IsUpper(c) ? '?' : c);
    for (const char c : saved.bag + saved.computerRack)
        game.Add(c);
    TileCounts shown;
    for (const std::string& tag : saved.rack)
        if (!tag.empty()) (saved.type == GameType::Duplicate ? shown : game).Add(tag[0]);
    const TileCounts all(BagFromDistribution(distribution));
    if (!game.Within(all) || !shown.Within(TileCounts(saved.computerRack)))
        throw Failure::InvalidCall();
    if (!saved.bag.empty() || game == all) return;
    for (const std::string_view preset : kPresetBags)
        if (game == TileCounts(preset)) return;
    throw Failure::InvalidCall();
}

// The computer's rack of a classic game and the common draw of a duplicate game are filled from
// the bag after every move: they are empty only once the bag is. A training game has neither.
void CheckComputerRack(const SavedGame& saved) {
    if (saved.type != GameType::Entrainement && saved.computerRack.empty() && !saved.bag.empty())
        throw Failure::InvalidCall();
}

} // namespace

std::string BoardString(const ClsPlateau& board) {
    std::string text;
    text.reserve(kSquares);
    for (int row = 0; row < ClsPlateau::kSize; ++row)
        for (int col = 0; col < ClsPlateau::kSize; ++col) {
            const std::string letter = board.SubCase(col, row);
            text += letter.empty() ? "-" : letter;
        }
    return text;
}

std::string RackString(const std::array<PlayerTile, 7>& tiles) {
    std::string text;
    for (const PlayerTile& tile : tiles)
        text += tile.Tag.empty() ? kEmptyRackTile : tile.Tag;
    return text;
}

SavedGameRecord SavedGameValues(const Game& game, const ProgramState& state) {
    const GameFields& f = game.Fields();
    return {std::to_string(StoredNumber(state.TypePartie)),
            state.NomJoueur,
            f.Pioche,
            f.JetonsOrdi,
            std::to_string(state.PartieFinie),
            std::to_string(f.NbTirages),
            std::to_string(f.CoupEnCours),
            std::to_string(f.ScoreJoueur),
            std::to_string(f.ScoreOrdi),
            f.PlateauJeu ? BoardString(*f.PlateauJeu) : std::string(kSquares, '-'),
            RackString(f.JetonsJoueur),
            game.Display().TxtHisto};
}

SavedGame ReadSavedGame(const SavedGameRecord& record, std::string_view distribution) {
    SavedGame saved;
    const std::string& type = record[0];
    if (type != "0" && type != "1" && type != "2") throw Failure::TypeMismatch();
    saved.type = GameTypeOf(type[0] - '0');
    saved.player = record[1];
    saved.bag = ReadTiles(record[2], kMaxBag);
    saved.computerRack = ReadTiles(record[3], Game::kRackSize);
    if (record[4] != "0" && record[4] != "1") throw Failure::TypeMismatch();
    saved.finished = record[4] == "1";
    saved.turns = ReadCount(record[5]);
    saved.moves = ReadCount(record[6]);
    saved.playerScore = ReadScore(record[7]);
    saved.computerScore = ReadScore(record[8]);
    saved.board = ReadBoard(record[9]);
    saved.rack = ReadRack(record[10]);
    saved.history = record[11];
    CheckTileCounts(saved, distribution);
    CheckComputerRack(saved);
    return saved;
}

std::string SavedGameCaption(const std::string& title, const std::string& name, GameType type) {
    static constexpr const char* kModes[] = {" - Mode classique.", " - Mode duplicate.",
                                             " - Mode entraînement."};
    const std::int32_t stored = StoredNumber(type);
    return title + " - " + name + (stored >= 0 && stored <= 2 ? kModes[stored] : "");
}

std::string UnsavedGameCaption(const std::string& title, GameType type) {
    static constexpr const char* kModes[] = {" - Partie classique contre l'ordinateur",
                                             " - Partie contre l'ordinateur, en mode duplicate",
                                             " - Mode entraînement"};
    const std::int32_t stored = StoredNumber(type);
    return title + (stored >= 0 && stored <= 2 ? kModes[stored] : "");
}

#pragma once

#include "common/ProgramState.h"
#include "common/Random.h"
#include "engine/ClsPlateau.h"
#include "lexicon/Letters.h"

#include <string>

// A game of the engine against itself: both sides play the best move (strength 5), draw
// from one bag dealt by the seedable random source, and pass when they have no move. The
// game ends when a side has played its last tile with the bag empty, or after two passes in
// a row.
class SelfPlay {
public:
    static constexpr int kRackSize = 7;

    SelfPlay() {
        const std::string& distribution = State().Distribution;
        for (std::size_t i = 0; i + 2 < distribution.size() + 1; i += 3)
            bag_.append(static_cast<std::size_t>(std::stoi(distribution.substr(i, 2))),
                        distribution[i + 2]);
        Draw(racks_[0]);
        Draw(racks_[1]);
    }

    // Plays one turn; false once the game is over.
    bool Turn() {
        if (over_) return false;
        std::string& rack = racks_[side_];
        std::string letters = rack;
        board_.TrouveSolution(letters);
        const std::optional<ClsWord> move = board_.SubSortie(5);
        if (!move) {
            over_ = ++passes_ == 2;
        } else {
            passes_ = 0;
            Lay(*move, rack);
            scores_[side_] += move->CountP;
            Draw(rack);
            over_ = rack.empty();
        }
        side_ = 1 - side_;
        ++turns_;
        return !over_;
    }

    const ClsPlateau& Board() const { return board_; }
    const std::string& Rack(int side) const { return racks_[side]; }
    int Side() const { return side_; }
    int Turns() const { return turns_; }
    int Score(int side) const { return scores_[side]; }

private:
    void Draw(std::string& rack) {
        while (rack.size() < kRackSize && !bag_.empty()) {
            const auto at = static_cast<std::size_t>(RndInt(static_cast<int>(bag_.size())));
            rack += bag_[at];
            bag_.erase(at, 1);
        }
    }

    // Lays the move and takes its new tiles off the rack: a joker for an upper-case letter.
    void Lay(const ClsWord& move, std::string& rack) {
        const bool across = move.Place[0] >= 'A' && move.Place[0] <= 'O';
        const int row = across ? move.Place[0] - 'A' : move.Place.back() - 'A';
        const int col = std::stoi(across ? move.Place.substr(1) : move.Place) - 1;
        for (std::size_t i = 0; i < move.Express.size(); ++i) {
            const int c = across ? col + static_cast<int>(i) : col;
            const int r = across ? row : row + static_cast<int>(i);
            if (board_.Cell(c, r)) continue;
            const char letter = move.Express[i];
            const char tile = letter >= 'A' && letter <= 'Z' ? '?' : AsciiUpper(letter);
            const std::size_t at = rack.find(tile);
            if (at != std::string::npos) rack.erase(at, 1);
        }
        board_.SubCaserWord(move);
        board_.SubWordFirst(false);
    }

    ClsPlateau board_{State().Dictionnaire, State().ValeurLettre};
    std::string bag_;
    std::string racks_[2];
    int scores_[2] = {0, 0};
    int side_ = 0;
    int passes_ = 0;
    int turns_ = 0;
    bool over_ = false;
};

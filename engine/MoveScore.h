#pragma once

// The points of a move laid across, added square by square from its first square: a board
// letter counts its value alone; a new tile counts its letter premium and word premium, and
// the cross word it makes with the letters above and below it (its premiums applying to the
// new tile alone); exactly seven new tiles earn 50 more.
class MoveScore {
public:
    static constexpr int kAllTilesBonus = 50;
    static constexpr int kRackSize = 7;

    static int LetterFactor(char premium) { return premium == '1' ? 2 : premium == '2' ? 3 : 1; }
    static int WordFactor(char premium) { return premium == '3' ? 2 : premium == '4' ? 3 : 1; }

    void BoardLetter(int points) { sum_ += points; }
    // A new tile worth `points` on a square of `premium`; `crosses` when it makes a cross
    // word, whose other letters are worth `crossPoints`.
    void NewTile(int points, char premium, bool crosses, int crossPoints) {
        ++tiles_;
        const int letter = points * LetterFactor(premium);
        sum_ += letter;
        factor_ *= WordFactor(premium);
        if (crosses) cross_ += (crossPoints + letter) * WordFactor(premium);
    }
    int Total() const {
        return sum_ * factor_ + cross_ + (tiles_ == kRackSize ? kAllTilesBonus : 0);
    }
    // What the move loses when its new tile worth `points` on a square of `premium` is a
    // joker instead, worth 0 in the word and in its cross word.
    int JokerLoss(int points, char premium, bool crosses) const {
        const int letter = points * LetterFactor(premium);
        return letter * factor_ + (crosses ? letter * WordFactor(premium) : 0);
    }

private:
    int sum_ = 0;
    int factor_ = 1;
    int cross_ = 0;
    int tiles_ = 0;
};

// Scoring of a move on a ClsPlateau: letter values, premiums under the new tiles, cross
// words, the 50-point bonus for seven tiles, and where the jokers go.
#include "engine/ClsPlateau.h"
#include "engine/MoveScore.h"
#include "engine/Place.h"
#include "lexicon/Letters.h"

std::int16_t ClsPlateau::LetterPoints(char letter) const {
    return ::LetterPoints(letterValues_, letter);
}

std::int16_t ClsPlateau::SubScoreLetters(std::string_view letter) const {
    return letter.empty() ? 0 : LetterPoints(letter.front());
}

bool ClsPlateau::Crosses(int col, int row, int& neighbourPoints) const {
    int top = row, bottom = row;
    while (top > 0 && board_[top - 1][col])
        --top;
    while (bottom < kSize - 1 && board_[bottom + 1][col])
        ++bottom;
    neighbourPoints = 0;
    for (int r = top; r <= bottom; ++r)
        if (r != row) neighbourPoints += LetterPoints(board_[r][col]);
    return top != bottom;
}

// Lays `word` across from (col, row) on a copy of the row: the board's letters replace the
// word's where it passes over them, and the board letters that follow it belong to the word.
MoveScore ClsPlateau::LayAcross(std::string& word, int col, int row) const {
    MoveScore score;
    for (std::size_t i = 0; i < word.size() && col < kSize; ++i, ++col) {
        const char onBoard = board_[row][col];
        if (onBoard) {
            word[i] = onBoard;
            score.BoardLetter(LetterPoints(onBoard));
            continue;
        }
        int neighbourPoints = 0;
        const bool crosses = word[i] != '?' && Crosses(col, row, neighbourPoints);
        score.NewTile(LetterPoints(word[i]), kPremiums[row][col], crosses, neighbourPoints);
    }
    for (; col < kSize && board_[row][col]; ++col)
        score.BoardLetter(LetterPoints(board_[row][col]));
    return score;
}

std::int16_t ClsPlateau::SubScoreWord(std::string& word, std::string_view place) const {
    const Coordinates at = ReadPlace(place);
    if (!at.Valid()) return 0;
    return static_cast<std::int16_t>(LayAcross(word, at.column, at.row).Total());
}

ClsWord ClsPlateau::SubScoreH(std::string& word, std::string_view place, bool turn) {
    ClsWord best;
    const std::string placed = turn ? SubTurnPlace(place) : std::string(place);
    const std::size_t jokerPart = word.find(" (");
    if (jokerPart == std::string::npos) {
        best.CountP = SubScoreWord(word, place);
        best.Express = word;
        best.Place = placed;
        return best;
    }
    const std::string base = word.substr(0, jokerPart);
    const std::string jokers =
        word.substr(jokerPart + 2, word.find(')', jokerPart) - jokerPart - 2);
    const Coordinates at = ReadPlace(place);
    if (!at.Valid() || jokers.empty()) return best;

    // Each candidate is the word with a joker on one or two of its new tiles: it scores what
    // the word scores with tiles there, less what those tiles were worth.
    std::string laid = base;
    const MoveScore score = LayAcross(laid, at.column, at.row);
    const auto freeSquare = [&](std::size_t i) {
        return at.column + static_cast<int>(i) < kSize && !board_[at.row][at.column + i];
    };
    const auto loss = [&](std::size_t i, char letter) {
        const int col = at.column + static_cast<int>(i);
        int neighbourPoints = 0;
        const bool crosses = letter != '?' && Crosses(col, at.row, neighbourPoints);
        return score.JokerLoss(LetterPoints(letter), kPremiums[at.row][col], crosses);
    };
    const auto consider = [&](int points, std::size_t i, std::size_t j) {
        if (points < best.CountP) return;
        best = {laid, placed, static_cast<std::int16_t>(points)};
        best.Express[i] = AsciiUpper(best.Express[i]);
        if (j != i) best.Express[j] = AsciiUpper(best.Express[j]);
    };
    const char x = jokers[0];
    for (std::size_t i = 0; i < base.size(); ++i) {
        if (base[i] != x || !freeSquare(i)) continue;
        const int withX = score.Total() - loss(i, x);
        if (jokers.size() == 1) {
            consider(withX, i, i);
            continue;
        }
        const char y = AsciiLower(jokers[1]);
        for (std::size_t j = 0; j < base.size(); ++j) {
            if ((j == i ? AsciiUpper(x) : base[j]) != y || !freeSquare(j)) continue;
            consider(withX - loss(j, y), i, j);
        }
    }
    return best;
}

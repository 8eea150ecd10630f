// Scoring of a move on a ClsPlateau: letter values, premiums under the new tiles, cross
// words, the 50-point bonus for seven tiles, and where the jokers go.
#include "common/Events.h"
#include "common/ProgramState.h"
#include "engine/ClsPlateau.h"
#include "engine/Place.h"

namespace {

constexpr int kAllTilesBonus = 50;
constexpr int kRackSize = 7;

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

int LetterFactor(char premium) {
    return premium == '1' ? 2 : premium == '2' ? 3 : 1;
}
int WordFactor(char premium) {
    return premium == '3' ? 2 : premium == '4' ? 3 : 1;
}

} // namespace

std::int16_t ClsPlateau::LetterPoints(char letter) {
    const std::vector<int>& values = State().ValeurLettre;
    const std::size_t index = static_cast<unsigned char>(letter) - static_cast<unsigned char>('a');
    if (letter < 'a' || letter > 'z' || index >= values.size()) return 0;
    return static_cast<std::int16_t>(values[index]);
}

std::int16_t ClsPlateau::SubScoreLetters(std::string_view letter) {
    return letter.empty() ? 0 : LetterPoints(letter.front());
}

// The cross word that a new tile at (col, row) makes with the letters above and below it:
// 0 when it has no neighbour in its column.
std::int16_t ClsPlateau::CrossWord(int col, int row, char tile) const {
    int top = row, bottom = row;
    while (top > 0 && board_[top - 1][col])
        --top;
    while (bottom < kSize - 1 && board_[bottom + 1][col])
        ++bottom;
    if (top == bottom) return 0;
    int sum = 0;
    for (int r = top; r <= bottom; ++r)
        sum += r == row ? LetterPoints(tile) * LetterFactor(premium_[row][col])
                        : LetterPoints(board_[r][col]);
    return static_cast<std::int16_t>(sum * WordFactor(premium_[row][col]));
}

std::int16_t ClsPlateau::SubScoreWord(std::string& word, std::string_view place) const {
    LetEventsRun();
    const Coordinates at = ReadPlace(place);
    if (!at.Valid()) return 0;
    const int row = at.row, first = at.column;
    // The row as it stands once the word is laid; other rows are unchanged.
    std::array<char, kSize> line = board_[row];
    int tiles = 0;
    for (int i = 0; i < static_cast<int>(word.size()) && first + i < kSize; ++i) {
        const char onBoard = board_[row][first + i];
        if (onBoard)
            word[i] = onBoard;
        else
            ++tiles;
        line[first + i] = word[i];
    }
    int sum = 0, factor = 1;
    for (int col = first; col < kSize && line[col]; ++col) {
        const int points = LetterPoints(line[col]);
        if (board_[row][col]) {
            sum += points;
        } else {
            sum += points * LetterFactor(premium_[row][col]);
            factor *= WordFactor(premium_[row][col]);
        }
    }
    int total = sum * factor;
    for (int col = first; col < kSize; ++col)
        if (line[col] != board_[row][col] && line[col] != '?')
            total += CrossWord(col, row, line[col]);
    if (tiles == kRackSize) total += kAllTilesBonus;
    return static_cast<std::int16_t>(total);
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
    const auto freeSquare = [&](std::size_t i) {
        return at.column + static_cast<int>(i) < kSize && !board_[at.row][at.column + i];
    };
    const auto consider = [&](std::string candidate) {
        const std::int16_t score = SubScoreWord(candidate, place);
        if (score >= best.CountP) best = {std::move(candidate), placed, score};
    };
    const char x = jokers[0];
    for (std::size_t i = 0; i < base.size(); ++i) {
        if (base[i] != x || !freeSquare(i)) continue;
        std::string withX = base;
        withX[i] = Upper(x);
        if (jokers.size() == 1) {
            consider(withX);
            continue;
        }
        const char y = Lower(jokers[1]);
        for (std::size_t j = 0; j < withX.size(); ++j) {
            if (withX[j] != y || !freeSquare(j)) continue;
            std::string withBoth = withX;
            withBoth[j] = Upper(y);
            consider(std::move(withBoth));
        }
    }
    return best;
}

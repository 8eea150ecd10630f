/*
 * Builds the text lines of the game history. HistoryLine starts each line with the turn from
 * TurnText. It then appends either an event's fixed text from kEvents or the name, word and points
 * set out in padded columns. Padding uses CharacterCount, so accented UTF-8 text lines up by
 * characters. RoundOpen reads the number at the head of the history's last line.
 */
#include "game/HistoryLine.h"

#include "lexicon/Letters.h"

#include <array>
#include <charconv>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kEvents = {{
    {"OrdiChange", "L'ordinat.change des lettres 0"},
    {"OrdiPasse", "L'ordinateur passe son tour  0"},
    {"JoueurChange", "Le joueur change des lettres 0"},
    {"JoueurPasse", "Le joueur passe son tour     0"},
    {"JoueurTimer", "Joueur, temps de jeu dépassé 0"},
}};

// `text` followed by spaces up to `width` characters.
std::string PaddedRight(std::string_view text, std::size_t width) {
    std::string padded(text);
    // Pads by characters, not bytes: "Zoé" is 4 bytes but 3 characters, so it gets 8 blanks to
    // reach 11. Text already at or past `width` is kept whole.
    for (std::size_t n = CharacterCount(text); n < width; ++n)
        padded += ' ';
    return padded;
}

} // namespace

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

std::optional<std::string_view> HistoryEventText(std::string_view who) {
    for (const auto& [code, text] : kEvents)
        if (code == who) return text;
    return std::nullopt;
}

std::string TurnText(int turn) {
    std::string text = std::to_string(turn);
    return text.size() < 2 ? "0" + text : text;
}

std::string HistoryLine(int turn, std::string_view who, const ClsWord& move) {
    std::string line = TurnText(turn) + " ";
    if (const auto event = HistoryEventText(who)) return line.append(*event);
    const std::string word = UpperCased(move.Express);
    std::string points = std::to_string(move.CountP);
    // Right-aligns the points in three columns: 42 gives " 42". Longer numbers stay whole.
    while (points.size() < 3)
        points.insert(0, " ");
    return line + PaddedRight(who, 11) + " " + PaddedRight(word, 15) + points;
}

bool RoundOpen(std::string_view history, int turn) {
    if (history.empty()) return false;
    const std::size_t end = history.rfind('\n');
    // With no line break, the whole history is the last line. The break's LF is skipped.
    const std::string_view last = end == std::string_view::npos ? history : history.substr(end + 1);
    int number = 0;
    // from_chars reads only the leading digits, so "07 ..." gives 7. A last line that starts with
    // no digit, or is empty after a trailing break, gives false.
    const auto [stop, error] = std::from_chars(last.data(), last.data() + last.size(), number);
    return error == std::errc() && stop != last.data() && number == turn;
}

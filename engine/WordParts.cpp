// The two parts of a search result, "ZOO (O)": its word and its joker part.
#include "engine/ClsPlateau.h"

#include <algorithm>

std::string ClsPlateau::SubWordPart(std::string_view s) {
    return std::string(s.substr(0, s.find(' ')));
}

// Keeps the blank, so "ZOO (O)" gives " (O)".
std::string ClsPlateau::SubJokerPart(std::string_view s) {
    const std::size_t blank = s.find(' ');
    return blank == std::string_view::npos ? std::string() : std::string(s.substr(blank));
}

int ClsPlateau::SubJokerFix(std::string& word, std::string_view rack) {
    const std::string wordPart = SubWordPart(word);
    const std::string jokerPart = SubJokerPart(word);
    const std::size_t open = jokerPart.find('(');
    const std::size_t close = jokerPart.find(')');
    // The letters between the brackets, or up to the end when ")" is missing; none without "(",
    // which then writes "()".
    const std::string_view letters =
        open == std::string::npos
            ? std::string_view()
            : std::string_view(jokerPart).substr(
                  open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    std::string staying;
    for (const char x : letters) {
        const auto inRack = std::count(rack.begin(), rack.end(), x);
        const auto inWord = std::count(wordPart.begin(), wordPart.end(), x);
        // A joker letter is dropped when the rack holds at least as many of it as the word uses:
        // "ZOO (O)" with rack "ZOO" becomes "ZOO ()", but with rack "ZO?" keeps "(O)". Repeated
        // joker letters are tested against the same counts, so they all stay or all go.
        if (inRack == 0 || inWord > inRack) staying += x;
    }
    word = wordPart + " (" + staying + ")";
    // Returns the word's length, without the joker part.
    return static_cast<int>(wordPart.size());
}

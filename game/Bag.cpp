/*
 * Keeps the bag as a string of tiles. It builds the bag from a distribution and draws tiles at
 * random positions to fill a rack. It puts returned tiles back in letter order, and counts and
 * lays out what is left.
 */
#include "game/Bag.h"

#include "common/Random.h"

#include <cassert>
#include <cmath>

namespace {

constexpr std::string_view kVowels = "AEIOUY";
constexpr std::string_view kConsonants = "BCDFGHJKLMNPQRSTVWXZ";

int CountOf(std::string_view text, std::string_view letters, bool jokers) {
    int count = 0;
    for (const char c : text)
        if (letters.find(c) != std::string_view::npos || (jokers && c == '?')) ++count;
    return count;
}

} // namespace

std::string BagFromDistribution(std::string_view distribution) {
    std::string bag;
    // Groups are three characters each, and a trailing group shorter than three is ignored:
    // "03A02B" gives "AAABB".
    for (std::size_t i = 0; i + 3 <= distribution.size(); i += 3) {
        const int count = (distribution[i] - '0') * 10 + (distribution[i + 1] - '0');
        assert(count >= 0 && count < 100);
        bag.append(static_cast<std::size_t>(count), distribution[i + 2]);
    }
    return bag;
}

int RandomBagPosition(int length) {
    return RndInt(length) + 1;
}

std::string TakeTile(std::string& bag, int position) {
    if (position < 1 || position > static_cast<int>(bag.size())) return "";
    const auto at = static_cast<std::size_t>(position - 1);
    std::string tile(1, bag[at]);
    bag.erase(at, 1);
    return tile;
}

void FillRack(std::string& bag, std::string& rack) {
    constexpr std::size_t kRackSize = 7;
    // Each draw uses the bag's current size, so the position stays within the shrinking bag.
    while (rack.size() < kRackSize && !bag.empty())
        rack += TakeTile(bag, RandomBagPosition(static_cast<int>(bag.size())));
}

void ReturnToBag(std::string& bag, char c) {
    std::size_t at = bag.size();
    if (c != '?')
        for (std::size_t p = 0; p < bag.size(); ++p)
            if (bag[p] == '?' ||
                static_cast<unsigned char>(bag[p]) > static_cast<unsigned char>(c)) {
                at = p;
                break;
            }
    bag.insert(at, 1, c);
}

int CountVowels(std::string_view text, bool jokers) {
    return CountOf(text, kVowels, jokers);
}

int CountConsonants(std::string_view text, bool jokers) {
    return CountOf(text, kConsonants, jokers);
}

std::string LettersLeftText(std::string_view bag, std::string_view lineBreak) {
    std::string text(lineBreak);
    if (bag.size() <= 33) return text.append(bag);
    // For 40 tiles n = 13, giving lines of 13, 13 and 14.
    const auto n = static_cast<std::size_t>(std::nearbyint(static_cast<double>(bag.size()) / 3));
    // assign drops the leading line break, so the long form starts with tiles.
    text.assign(bag.substr(0, n));
    text.append(lineBreak).append(bag.substr(n, n));
    text.append(lineBreak).append(bag.substr(2 * n));
    return text;
}

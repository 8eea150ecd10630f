#include "lexicon/TypedLetters.h"

#include "lexicon/Letters.h"

std::string CleanTypedLetters(std::string_view text, std::size_t maxLength, int jokers) {
    std::string kept;
    int jokersKept = 0;
    for (const char c : text) {
        if (kept.size() >= maxLength) break;
        const char upper = AsciiUpper(c);
        if (upper >= 'A' && upper <= 'Z') {
            kept += upper;
        } else if (c == '?' && jokersKept < jokers) {
            kept += c;
            ++jokersKept;
        }
    }
    return kept;
}

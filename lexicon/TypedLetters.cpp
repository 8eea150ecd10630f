#include "lexicon/TypedLetters.h"

#include "lexicon/Letters.h"

#include <algorithm>

namespace {

// The code point that starts `text` at `at`, and how many bytes it takes; a byte that starts
// no valid UTF-8 sequence is read alone, as a code point no letter has.
char32_t NextCodePoint(std::string_view text, std::size_t at, std::size_t& length) {
    constexpr char32_t kNone = 0xFFFD;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    length = 1;
    if (lead < 0x80) return lead;
    const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (size == 0 || lead > 0xF4 || at + size > text.size()) return kNone;
    char32_t c = lead & (0x7F >> size);
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return kNone;
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    // Over-long forms and surrogates are no characters.
    if ((size == 3 && c < 0x800) || (size == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
        (c >= 0xD800 && c <= 0xDFFF))
        return kNone;
    length = size;
    return c;
}

// The plain letters of `c` in upper case: an ASCII letter itself, a Latin letter with a
// diacritic its letter, a ligature its two letters; nothing for any other character.
std::string_view PlainLetters(char32_t c) {
    // U+00C0 to U+00DF, and U+00E0 to U+00FF in lower case, letter for letter; "." where the
    // character is no letter with a diacritic (Æ, Ð, ×, Ø, Þ, ß).
    constexpr std::string_view kLatin1 = "AAAAAA.CEEEEIIII.NOOOOO..UUUUY..";
    static_assert(kLatin1.size() == 32);
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (c < 0x80) {
        const char upper = AsciiUpper(static_cast<char>(c));
        return upper >= 'A' && upper <= 'Z' ? kAlphabet.substr(upper - 'A', 1) : "";
    }
    if (c == 0xC6 || c == 0xE6) return "AE";
    if (c == 0x152 || c == 0x153) return "OE";
    if (c == 0xFF || c == 0x178) return "Y";
    if (c < 0xC0 || c > 0xFF) return "";
    const std::size_t at = (c - 0xC0) % 32;
    return kLatin1[at] == '.' ? "" : kLatin1.substr(at, 1);
}

// An accent typed apart from its letter.
bool IsCombiningAccent(char32_t c) {
    return c >= 0x300 && c <= 0x36F;
}

// Whether an accent typed apart may go on `typed`: a plain letter without one.
bool TakesAccent(std::string_view typed) {
    return typed.size() == 1 && AsciiLetterCode(typed[0]) != 0;
}

} // namespace

std::string TypedLetters::Typed() const {
    std::string text;
    for (const std::string& letter : typed)
        text += letter;
    return text;
}

TypedLetters TypedLetters::Part(std::size_t from, std::size_t to) const {
    TypedLetters part;
    const std::size_t size = std::min(plain.size(), typed.size());
    to = std::min(to, size);
    for (std::size_t i = from; i < to; ++i) {
        // A ligature is whole when its first letter and its second (typed as nothing) are in.
        const bool cut =
            (i == from && typed[i].empty()) || (i + 1 == to && to < size && typed[to].empty());
        part.plain += plain[i];
        part.typed.push_back(cut ? std::string(1, plain[i]) : typed[i]);
    }
    return part;
}

void TypedLetters::Append(const TypedLetters& more) {
    plain += more.plain;
    typed.insert(typed.end(), more.typed.begin(), more.typed.end());
}

void AppendTypedLetters(TypedLetters& letters, std::string_view text, std::size_t maxLength,
                        int jokers) {
    auto jokersKept = static_cast<int>(std::count(letters.plain.begin(), letters.plain.end(), '?'));
    // Whether an accent typed apart now goes on the last letter: it follows that letter.
    bool accentGoes = !letters.typed.empty() && TakesAccent(letters.typed.back());
    std::size_t length = 0;
    for (std::size_t at = 0; at < text.size(); at += length) {
        const char32_t c = NextCodePoint(text, at, length);
        const std::string_view typed = text.substr(at, length);
        if (IsCombiningAccent(c)) {
            if (accentGoes) letters.typed.back() += typed;
            accentGoes = false;
            continue;
        }
        accentGoes = false;
        if (letters.plain.size() >= maxLength) break;
        if (c == U'?') {
            if (jokersKept < jokers) {
                letters.plain += '?';
                letters.typed.emplace_back("?");
                ++jokersKept;
            }
            continue;
        }
        const std::string_view all = PlainLetters(c);
        const std::string_view plain = all.substr(0, maxLength - letters.plain.size());
        if (plain.empty()) continue;
        // A ligature cut short is typed as the letter it leaves.
        letters.typed.emplace_back(plain.size() == all.size() ? typed : plain);
        letters.typed.resize(letters.typed.size() + plain.size() - 1);
        letters.plain += plain;
        accentGoes = TakesAccent(letters.typed.back());
    }
}

std::string CleanTypedLetters(std::string_view text, std::size_t maxLength, int jokers) {
    TypedLetters letters;
    AppendTypedLetters(letters, text, maxLength, jokers);
    return letters.plain;
}

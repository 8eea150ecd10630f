/*
 * Turns lines of the two- and three-letter word list, in Windows-1252, into UTF-8 entries and
 * gathers them into two pages. ShortWordEntry splits a line at its first "§" and the first "$"
 * after it, checks the key, lower-cases the display byte by byte in Windows-1252, then converts
 * the display and the tail. BuildShortWordPages runs every line through it and sends each entry to
 * a page by the place of its first blank.
 */
#include "lexicon/ShortWordEntries.h"

#include "common/Cp1252.h"
#include "common/TextLines.h"

#include <algorithm>

namespace {

constexpr char kSection = '\xA7'; // "§" in Windows-1252

// Windows-1252 lower case: ASCII, the accented capitals 0xC0..0xDE (but ×), Š Œ Ž Ÿ.
char LowerCp1252(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Capitals and their small letters lie 0x20 apart here, so É 0xC9 gives é 0xE9.
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7))
        return static_cast<char>(byte + 0x20);
    switch (byte) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
        // Š, Œ and Ž (0x8A, 0x8C, 0x8E) have their small letters 0x10 higher: š 0x9A, œ 0x9C, ž
        // 0x9E.
        return static_cast<char>(byte + 0x10);
    case 0x9F:
        // Ÿ 0x9F has its small letter ÿ at 0xFF.
        return '\xFF';
    default:
        return c;
    }
}

bool IsKey(std::string_view key) {
    return (key.size() == 2 || key.size() == 3) &&
           std::all_of(key.begin(), key.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

void AppendLine(std::string& page, const std::string& entry) {
    if (!page.empty()) page += '\n';
    page += entry;
}

} // namespace

std::optional<std::string> ShortWordEntry(std::string_view line) {
    const std::size_t section = line.find(kSection);
    if (section == std::string_view::npos) return std::nullopt;
    const std::size_t dollar = line.find('$', section);
    if (dollar == std::string_view::npos) return std::nullopt;
    const std::string_view key = line.substr(0, section);
    if (!IsKey(key)) return std::nullopt;
    std::string display(line.substr(section + 1, dollar - section - 1));
    // Lower-casing must come before the UTF-8 conversion, since LowerCp1252 maps single
    // Windows-1252 bytes.
    std::transform(display.begin(), display.end(), display.begin(), LowerCp1252);
    return std::string(key) + " - " + Cp1252ToUtf8(display) + ": " +
           Cp1252ToUtf8(line.substr(dollar + 1));
}

ShortWordPages BuildShortWordPages(const TextLines& lines) {
    ShortWordPages pages;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<std::string> entry = ShortWordEntry(lines[i]);
        if (!entry) continue;
        // The key ends at the first blank of the entry.
        AppendLine(entry->find(' ') == 2 ? pages.twoLetters : pages.threeLetters, *entry);
    }
    return pages;
}

/*
 * Checks the two- and three-letter word list. ShortWordEntry turns a Windows-1252 line
 * "KEY§DISPLAY$REST" into the UTF-8 entry "KEY - display: REST", with the display form in lower
 * case, or gives nothing for a line that does not fit. BuildShortWordPages joins the entries with
 * "\n" into one page for two-letter keys and one for three-letter keys, in list order.
 */
#include "lexicon/ShortWordEntries.h"

#include "common/TextLines.h"
#include "support/Seams.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// Counts the lines of a page whose entries are joined by "\n", so n entries give n - 1 newlines
// plus one. An empty page also counts 1, which is why the callers first assert that each count is
// above zero.
std::size_t LineCount(const std::string& page) {
    return static_cast<std::size_t>(std::count(page.begin(), page.end(), '\n')) + 1;
}

// Lines of the two- and three-letter list, in Windows-1252 written with octal escapes:
// \247 "§", \222 "’", \302 "Â", \311 "É", \307 "Ç", \340 "à", \351 "é".
TEST(ShortWordEntry, ShowsTheKeyTheLowerCaseDisplayFormAndTheRestAfterTheDollar) {
    // A key is accepted only with two or three capitals followed by "§", and the "$" must come
    // after the "§". The entry is the key, " - ", the display form, ":" and a space, then the rest
    // as written. So "AS§AS$" gives "AS - as: ", and a rest beginning " - n" leaves two spaces.
    const struct {
        std::string line;
        std::optional<std::string> entry; // UTF-8
    } cases[] = {
        {"AA\247AA$ - n - Coul\351e de lave, \340 Hawaii.",
         "AA - aa:  - n - Coulée de lave, à Hawaii."},
        {"AGE\247\302G\311$ - adj - Vieux.", "AGE - âgé:  - adj - Vieux."},
        {"CA\247\307A$ - pron - Cela, l\222objet.", "CA - ça:  - pron - Cela, l’objet."},
        {"ZOO\247ZOO$ - n - Parc.", "ZOO - zoo:  - n - Parc."},
        // Only the first "$" after the "§" ends the display form.
        {"AS\247AS$ - n - Prix: 5 $.", "AS - as:  - n - Prix: 5 $."},
        {"AS\247AS$", "AS - as: "},
        // Lines that give no entry.
        {"", std::nullopt},
        {"AA", std::nullopt},
        {"AA$AA\247 - n - x", std::nullopt},
        {"AA\247AA - n - x", std::nullopt},
        {"A\247A$ - n - x", std::nullopt},
        {"ABCD\247ABCD$ - n - x", std::nullopt},
        {"aa\247AA$ - n - x", std::nullopt},
        {"\247$", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortWordEntry(c.line), c.entry) << c.line;
}

// The blank line and "ABC" have no "§" and give no entry. Each page has no "\n" after its last
// entry, and a list with no lines gives an empty page.
TEST(ShortWordPages, SplitTheEntriesByKeyLengthInListOrderSkippingLinesWithoutEntry) {
    const TextLines lines = TextLines::Own("AA\247AA$ - n - a.\r\n"
                                           "AAS\247AAS$ - n - b.\r\n"
                                           "\r\n"
                                           "ABC\r\n"
                                           "AGE\247\302GE$ - n - c.\r\n"
                                           "AH\247AH$ - interj - d.\r\n");
    const ShortWordPages pages = BuildShortWordPages(lines);
    EXPECT_EQ(pages.twoLetters, "AA - aa:  - n - a.\nAH - ah:  - interj - d.");
    EXPECT_EQ(pages.threeLetters, "AAS - aas:  - n - b.\nAGE - âge:  - n - c.");
    EXPECT_EQ(BuildShortWordPages(TextLines::Own("")).twoLetters, "");
}

// Every line of the committed list gives its entry, on the page of its key's length.
TEST(ShortWordPages, TheCommittedListGivesOneEntryALine) {
    const std::string bytes = ReadSourceFile("resources/M23.txt");
    const TextLines lines = TextLines::View(bytes);
    std::size_t two = 0;
    std::size_t three = 0;
    // A "§" at index 2 means a two-letter key, and any other position is counted as three, since
    // every line here has already passed ShortWordEntry.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<std::string> entry = ShortWordEntry(lines[i]);
        ASSERT_TRUE(entry) << lines[i];
        (lines[i].find('\247') == 2 ? two : three) += 1;
    }
    ASSERT_GT(two, 0u);
    ASSERT_GT(three, 0u);
    const ShortWordPages pages = BuildShortWordPages(lines);
    EXPECT_EQ(LineCount(pages.twoLetters), two);
    EXPECT_EQ(LineCount(pages.threeLetters), three);
}

} // namespace

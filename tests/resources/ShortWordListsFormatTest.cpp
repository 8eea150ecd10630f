// The two- and three-letter words (M23) and the short words with a hard letter (DURESJ ..
// DURESZ) are derived from the word list; the committed files are checked against it here.

#include "common/Cp1252.h"
#include "common/TextLines.h"
#include "lexicon/Definition.h"
#include "support/Seams.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& bytes) {
    const TextLines lines = TextLines::View(bytes);
    std::vector<std::string> out;
    for (std::size_t k = 0; k < lines.size(); ++k)
        out.emplace_back(lines[k]);
    return out;
}

// The words of the committed list (without the NUL end).
std::vector<std::string> Words() {
    std::vector<std::string> words = Lines(ReadSourceFile("resources/DICTIONNAIRE2A12.txt"));
    words.pop_back();
    return words;
}

// The display letters of M23 (Windows-1252) and the letters they stand for.
char Fold(char c) {
    static const std::map<char, char> accented = {
        {'\xC2', 'A'}, {'\xC7', 'C'}, {'\xC8', 'E'}, {'\xC9', 'E'}, {'\xCA', 'E'},
        {'\xCE', 'I'}, {'\xCF', 'I'}, {'\xD4', 'O'}, {'\xD9', 'U'}, {'\xDB', 'U'}};
    if (c >= 'A' && c <= 'Z') return c;
    const auto found = accented.find(c);
    return found == accented.end() ? '?' : found->second;
}

struct ShortWordLine {
    std::string key;
    std::string display;
    std::string code;
    std::string definition;
};

// "KEY§DISPLAY$ - code - definition"; false when the line has another shape.
bool Parse(const std::string& line, ShortWordLine& out) {
    const std::size_t section = line.find('\xA7');
    const std::size_t dollar = line.find('$', section);
    if (section == std::string::npos || dollar == std::string::npos) return false;
    const std::string rest = line.substr(dollar + 1);
    const std::size_t codeEnd = rest.find(" - ", 3);
    if (!rest.starts_with(" - ") || codeEnd == std::string::npos) return false;
    out = {line.substr(0, section), line.substr(section + 1, dollar - section - 1),
           rest.substr(3, codeEnd - 3), rest.substr(codeEnd + 3)};
    return true;
}

// The code and text of a word's definition, found by the word's place in the sorted list.
class DefinitionsOfWords {
public:
    explicit DefinitionsOfWords(const std::vector<std::string>& words)
        : words_(words), bytes_(ReadSourceFile("resources/DATADEF.txt")),
          lines_(TextLines::View(bytes_)) {}

    std::pair<std::string, std::string> Of(const std::string& word) const {
        const auto found = std::lower_bound(words_.begin(), words_.end(), word);
        if (found == words_.end() || *found != word) return {};
        const std::string_view line = lines_[found - words_.begin() + 1];
        const std::size_t equals = line.find("= ");
        const std::size_t section = line.find('\xA7');
        return {std::string(line.substr(equals + 2, section - equals - 2)),
                std::string(line.substr(section + 1))};
    }

private:
    const std::vector<std::string>& words_;
    std::string bytes_;
    TextLines lines_;
};

TEST(ShortWordListsFormat, M23HasALineForEveryTwoAndThreeLetterWordInListOrder) {
    const std::string bytes = ReadSourceFile("resources/M23.txt");
    ASSERT_FALSE(bytes.empty());
    EXPECT_FALSE(bytes.ends_with("\r\n"));
    std::vector<std::string> expected;
    for (const std::string& word : Words())
        if (word.size() <= 3) expected.push_back(word);

    std::vector<std::string> keys;
    for (const std::string& line : Lines(bytes)) {
        ShortWordLine parsed;
        ASSERT_TRUE(Parse(line, parsed)) << Cp1252ToUtf8(line);
        keys.push_back(parsed.key);
    }
    EXPECT_EQ(keys, expected);
}

TEST(ShortWordListsFormat, M23LinesAgreeWithTheDefinitions) {
    const std::vector<std::string> words = Words();
    const DefinitionsOfWords definitions(words);
    std::set<std::string> codes;
    for (const PartOfSpeech& part : PartsOfSpeech())
        codes.insert(std::string(part.code));

    for (const std::string& line : Lines(ReadSourceFile("resources/M23.txt"))) {
        ShortWordLine m;
        ASSERT_TRUE(Parse(line, m));
        const std::string shown = Cp1252ToUtf8(line);
        ASSERT_EQ(m.display.size(), m.key.size()) << shown;
        for (std::size_t i = 0; i < m.key.size(); ++i)
            EXPECT_EQ(Fold(m.display[i]), m.key[i]) << shown;
        EXPECT_TRUE(codes.contains(Cp1252ToUtf8(m.code))) << shown;

        const auto [code, text] = definitions.Of(m.key);
        EXPECT_EQ(m.code, code) << shown;
        EXPECT_EQ(m.definition.find("Voir "), std::string::npos) << shown;
        // A word that refers to its lemma shows its grammar and then the lemma's text.
        if (text.starts_with("Voir ") && text.size() < 22) {
            const auto lemma = definitions.Of(text.substr(5, text.find('.') - 5));
            ASSERT_FALSE(lemma.second.empty()) << shown;
            EXPECT_TRUE(m.definition.ends_with(" " + lemma.second)) << shown;
        } else {
            EXPECT_EQ(m.definition, text) << shown;
        }
    }
}

TEST(ShortWordListsFormat, EachHardLetterListHoldsTheShortWordsWithItsLetterInItsOrder) {
    const std::vector<std::string> words = Words();
    for (const char letter : std::string("JKQWXYZ")) {
        std::vector<std::string> expected;
        for (const std::string& word : words)
            if (word.size() <= 4 && word.find(letter) != std::string::npos)
                expected.push_back(word);
        // J to Y: by the place of the letter's first occurrence, then length, then letters;
        // Z: by length, then letters.
        std::stable_sort(expected.begin(), expected.end(), [&](const auto& a, const auto& b) {
            const std::size_t pa = letter == 'Z' ? 0 : a.find(letter);
            const std::size_t pb = letter == 'Z' ? 0 : b.find(letter);
            return std::make_tuple(pa, a.size(), std::string_view(a)) <
                   std::make_tuple(pb, b.size(), std::string_view(b));
        });
        const std::string name = std::string("resources/DURES") + letter + ".txt";
        const std::string bytes = ReadSourceFile(name);
        EXPECT_FALSE(bytes.ends_with("\r\n")) << name;
        EXPECT_EQ(Lines(bytes), expected) << name;
    }
}

} // namespace

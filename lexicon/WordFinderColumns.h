#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Which results of an anagram search the word finder shows.
enum class FinderFilter : std::uint8_t { All = 0, StartsWith = 1, EndsWith = 2 };

// The word of an anagram result, without the letters its jokers play: "BAIE (I)" gives "BAIE".
std::string_view WordPart(std::string_view result);
// The finder's line for a result: the word, then a blank and its joker letters if it has any
// ("BAIE (I)" gives "BAIE I", "ZOO (ZO)" gives "ZOO ZO").
std::string FinderLine(std::string_view result);
// Whether a result passes: StartsWith tests its first character, EndsWith the last letter of its
// word (never a joker letter after it).
bool PassesFilter(std::string_view result, FinderFilter filter, char letter);

// The results of one search in the finder's eight columns, by word length 2 to 9. Each column is
// built as one text, so that tens of thousands of results cost no more than their length.
class FinderColumns {
public:
    static constexpr std::size_t kShortest = 2;
    static constexpr std::size_t kLongest = 9;

    FinderColumns(FinderFilter filter, char letter) : filter_(filter), letter_(letter) {}

    // Shows the result in its column when it passes the filter.
    void Add(std::string_view result);

    // The lines of the column of words of `length` letters, separated by "\n".
    const std::string& Text(std::size_t length) const { return columns_[length - kShortest]; }
    int Count(std::size_t length) const { return counts_[length - kShortest]; }
    // The finder's total: the search's own count `found` when every word is shown, else the
    // number of results that passed.
    std::int32_t Total(std::int32_t found) const;

private:
    static constexpr std::size_t kColumns = kLongest - kShortest + 1;

    FinderFilter filter_;
    char letter_;
    std::array<std::string, kColumns> columns_{};
    std::array<int, kColumns> counts_{};
    std::int32_t passed_ = 0;
};

// "Aucune solution.", "Une solution." or "n solutions.".
std::string SolutionsText(std::int32_t total);

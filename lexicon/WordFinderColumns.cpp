/*
 * Sorts anagram results, written "WORD" or "WORD (JOKERS)", into the word finder's columns.
 * FinderColumns::Add takes a result's column from the length of WordPart, keeps it only if
 * PassesFilter accepts it, and appends FinderLine's text to that column. Add also keeps a count
 * for each column and a total of passed results, which Total reports whenever a filter is set.
 */
#include "lexicon/WordFinderColumns.h"

std::string_view WordPart(std::string_view result) {
    // With no blank, find gives npos and substr keeps the whole result.
    return result.substr(0, result.find(' '));
}

std::string FinderLine(std::string_view result) {
    const std::string_view word = WordPart(result);
    if (word.size() == result.size()) return std::string(word);
    // The joker letters stand between " (" and ")".
    std::string_view jokers = result.substr(word.size() + 1);
    if (jokers.starts_with('(')) jokers.remove_prefix(1);
    if (jokers.ends_with(')')) jokers.remove_suffix(1);
    return std::string(word) + ' ' + std::string(jokers);
}

bool PassesFilter(std::string_view result, FinderFilter filter, char letter) {
    switch (filter) {
    case FinderFilter::All:
        return true;
    case FinderFilter::StartsWith:
        // The word opens the result, so its first character is the word's first letter.
        return !result.empty() && result.front() == letter;
    case FinderFilter::EndsWith: {
        const std::string_view word = WordPart(result);
        return !word.empty() && word.back() == letter;
    }
    }
    // Reached only by a value outside the three enumerators.
    return false;
}

void FinderColumns::Add(std::string_view result) {
    const std::size_t length = WordPart(result).size();
    // The search gives no other length; anything else has no column to go to.
    if (length < kShortest || length > kLongest) return;
    if (!PassesFilter(result, filter_, letter_)) return;
    std::string& column = columns_[length - kShortest];
    // A "\n" goes only between lines, so no column starts or ends with an empty line.
    if (!column.empty()) column += '\n';
    column += FinderLine(result);
    ++counts_[length - kShortest];
    ++passed_;
}

std::int32_t FinderColumns::Total(std::int32_t found) const {
    return filter_ == FinderFilter::All ? found : passed_;
}

std::string SolutionsText(std::int32_t total) {
    if (total == 0) return "Aucune solution.";
    if (total == 1) return "Une solution.";
    return std::to_string(total) + " solutions.";
}

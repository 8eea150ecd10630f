/*
 * Appends each stretch of text before a match, then the replacement, and resumes just after the
 * match. Whatever follows the last match is added at the end.
 */
#include "savedgames/ChangeCaractere.h"

std::string sChangeCaractere(const std::string& text, const std::string& find,
                             const std::string& replacement) {
    if (find.empty() || text.find_first_not_of(' ') == std::string::npos) return text;
    std::string result;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(find, from)) != std::string::npos; from = at + find.size())
        result.append(text, from, at - from).append(replacement);
    return result.append(text, from);
}

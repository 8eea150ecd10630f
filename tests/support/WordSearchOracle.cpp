/*
 * Brute-force reference helpers for the word-search tests: they read a search's results, draw
 * random word lists and racks, and work out by hand which letters a rack's jokers must play for a
 * word.
 */
#include "support/WordSearchOracle.h"

#include "lexicon/ClsExpressions.h"

#include <algorithm>
#include <map>
#include <set>

std::vector<std::string> ResultsOf(const ClsExpressions& expr) {
    std::vector<std::string> results;
    for (std::int32_t i = 1; i <= expr.SubEntierMot(); ++i)
        results.push_back(expr.GetMot(i));
    return results;
}

std::vector<std::string> RandomWords(std::mt19937& random, const std::string& alphabet,
                                     std::size_t count, std::size_t minLength,
                                     std::size_t maxLength) {
    std::set<std::string> words;
    while (words.size() < count) {
        // The length is drawn from minLength to maxLength, and the set drops repeats, so the loop
        // runs until `count` distinct words exist; there must be at least that many possible
        // words.
        std::string w(minLength + random() % (maxLength - minLength + 1), ' ');
        for (char& c : w)
            c = alphabet[random() % alphabet.size()];
        words.insert(w);
    }
    return {words.begin(), words.end()};
}

std::string RandomRack(std::mt19937& random, const std::string& alphabet, int maxLetters,
                       int maxJokers) {
    std::string rack(random() % (maxLetters + 1), ' ');
    for (char& c : rack)
        c = alphabet[random() % alphabet.size()];
    // The jokers are appended and then shuffled in, so they can land anywhere in the rack.
    rack.append(random() % (maxJokers + 1), '?');
    std::shuffle(rack.begin(), rack.end(), random);
    return rack;
}

std::optional<std::string> JokerLetters(const std::string& word, const std::string& pattern,
                                        const std::string& rack) {
    std::map<char, int> tiles;
    for (char c : rack)
        ++tiles[c];
    std::string jokers;
    for (std::size_t j = 0; j < word.size(); ++j) {
        if (pattern[j] != '*') continue;
        // A letter's own tile is spent before a joker. For ABBE on **** with the rack ABE?, A, B
        // and E use their tiles and the second B takes the joker, giving "B".
        if (tiles[word[j]] > 0)
            --tiles[word[j]];
        else if (tiles['?'] > 0) {
            --tiles['?'];
            jokers += word[j];
        } else
            return std::nullopt;
    }
    return jokers;
}

std::string ResultString(const std::string& word, const std::string& jokers) {
    return jokers.empty() ? word : word + " (" + jokers + ")";
}

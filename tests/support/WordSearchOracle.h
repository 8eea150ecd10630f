#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

class ClsExpressions;

// Plain brute-force helpers that the word-search tests compare the searches with.

// The results of the last search, 1 to the count.
std::vector<std::string> ResultsOf(const ClsExpressions& expr);

// `count` distinct words of `minLength` to `maxLength` letters drawn from `alphabet`, sorted.
std::vector<std::string> RandomWords(std::mt19937& random, const std::string& alphabet,
                                     std::size_t count, std::size_t minLength,
                                     std::size_t maxLength);
// Up to `maxLetters` letters of `alphabet` and up to `maxJokers` "?", shuffled.
std::string RandomRack(std::mt19937& random, const std::string& alphabet, int maxLetters,
                       int maxJokers);

// The letters that jokers play when `word` is laid from its first square on `pattern`: the
// squares marked "*" take the rack's tiles from left to right, each the tile of its letter
// while one is left, else a joker. Nothing when the rack cannot cover them.
std::optional<std::string> JokerLetters(const std::string& word, const std::string& pattern,
                                        const std::string& rack);
// A search result: the word, with " (" jokers ")" when there are any.
std::string ResultString(const std::string& word, const std::string& jokers);

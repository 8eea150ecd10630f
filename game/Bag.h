#pragma once

#include <array>
#include <string>
#include <string_view>

// The bag: one character per tile left, upper-case letters "A".."Z" and "?" for a joker.

// The tools frame's preset bags (its choices 1 to 3), which a game may start with in place of
// the distribution's.
inline constexpr std::array<std::string_view, 3> kPresetBags = {
    "MAEEENSSEIUETARECS", "RTNNFCAAEEEIWWZKNNNN", "ABOLIE?ANGLAISENTEA"};

// The bag of a distribution string: groups of a two-digit count and a letter, each letter
// repeated its count of times, in the string's order.
std::string BagFromDistribution(std::string_view distribution);

// A random position 1..length of a bag of `length` tiles, from the program's random source.
int RandomBagPosition(int length);
// Takes the tile at 1-based `position` out of the bag: "" when the position is outside it.
std::string TakeTile(std::string& bag, int position);

// Fills `rack` up to seven tiles with tiles drawn at random from `bag`, as long as it has some.
void FillRack(std::string& bag, std::string& rack);

// Puts returned tile `c` back into the bag: a joker at the end, a letter after the letters
// equal to it, before the first greater letter and before the jokers.
void ReturnToBag(std::string& bag, char c);

// Vowels and consonants of `text`, compared exactly (lower case counts as neither); every "?"
// counts as well when `jokers` is set.
int CountVowels(std::string_view text, bool jokers);
int CountConsonants(std::string_view text, bool jokers);

// The letters-left label: a line break and the bag when it holds 33 tiles or fewer; else
// three lines of n, n and the rest, n being a third of the bag rounded to nearest (halves to
// even).
std::string LettersLeftText(std::string_view bag, std::string_view lineBreak);

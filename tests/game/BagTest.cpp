/*
 * Checks the bag helpers as plain string functions: building the full bag from a distribution,
 * taking tiles by position, putting tiles back in sorted place, drawing random positions from
 * scripted values, counting vowels and consonants, and splitting the letters-left text over one or
 * three lines.
 */
#include "game/Bag.h"

#include "GameFixture.h"

namespace {

TEST(BagTest, TheStandardDistributionGivesTheFullBagInAlphabeticalOrder) {
    const std::string bag = BagFromDistribution(kStandardDistribution);
    EXPECT_EQ(bag.size(), 102u);
    EXPECT_EQ(bag.substr(0, 10), "AAAAAAAAAB");
    // Jokers sort after every letter, so the 102-tile bag ends with its two '?'.
    EXPECT_EQ(bag.substr(100), "??");
    EXPECT_EQ(std::count(bag.begin(), bag.end(), 'E'), 15);
}

TEST(BagTest, TakesTheTileAtItsPosition) {
    struct Case {
        int position;
        std::string tile, rest;
    };
    // Positions count from 1. Position 0, or one past the end, takes nothing and leaves "ABC" as
    // it was.
    for (const Case& c :
         {Case{1, "A", "BC"}, Case{3, "C", "AB"}, Case{0, "", "ABC"}, Case{4, "", "ABC"}}) {
        std::string bag = "ABC";
        EXPECT_EQ(TakeTile(bag, c.position), c.tile) << c.position;
        EXPECT_EQ(bag, c.rest) << c.position;
    }
}

TEST(BagTest, ARandomPositionNeverPassesTheEnd) {
    ScriptedDraws draws;
    // 1.0 - 0x1.0p-53 is the largest double below 1. The expectations fit floor(draw × 10) + 1:
    // 0.5 gives 6, and the top draw gives 10, never 11.
    draws.values = {0.0, 0.5, 1.0 - 0x1.0p-53};
    SetRandomSource(&draws);
    EXPECT_EQ(RandomBagPosition(10), 1);
    EXPECT_EQ(RandomBagPosition(10), 6);
    EXPECT_EQ(RandomBagPosition(10), 10);
    // The scripted source lives only in this test's frame, so it is unhooked before it goes away.
    SetRandomSource(nullptr);
}

TEST(BagTest, AReturnedTileKeepsTheBagInOrder) {
    struct Case {
        std::string bag;
        char tile;
        std::string after;
    };
    for (const Case& c : {Case{"AABCE??", 'B', "AABBCE??"}, Case{"AABCE??", '?', "AABCE???"},
                          Case{"AABCE??", 'Z', "AABCEZ??"}, Case{"AABCE", 'A', "AAABCE"},
                          Case{"", 'K', "K"}, Case{"?", 'A', "A?"}}) {
        std::string bag = c.bag;
        ReturnToBag(bag, c.tile);
        EXPECT_EQ(bag, c.after) << c.bag << " + " << c.tile;
    }
}

TEST(BagTest, CountsVowelsAndConsonantsExactly) {
    // With the flag set, the joker counts as both a vowel and a consonant: YES? has Y, E and ? as
    // vowels and S and ? as consonants. Lowercase letters count as neither.
    EXPECT_EQ(CountVowels("YES?", true), 3);
    EXPECT_EQ(CountVowels("YES?", false), 2);
    EXPECT_EQ(CountConsonants("YES?", true), 2);
    EXPECT_EQ(CountConsonants("YES?", false), 1);
    EXPECT_EQ(CountVowels("yes", true), 0);
    EXPECT_EQ(CountConsonants("bcd", false), 0);
    EXPECT_EQ(CountConsonants("BCDFGHJKLMNPQRSTVWXZ", false), 20);
}

TEST(BagTest, TheLettersLeftStandOnOneOrThreeLines) {
    struct Case {
        std::size_t length;
        std::vector<std::size_t> lines; // lengths after the first line break
    };
    const std::string full = BagFromDistribution(kStandardDistribution);
    // Up to 33 letters stay on one line after a leading break. From 34, the first two lines each
    // take the length divided by 3, rounded to nearest (34 → 11, 35 → 12), and the third takes the
    // rest.
    for (const Case& c : {Case{0, {0}}, Case{1, {1}}, Case{33, {33}}, Case{34, {11, 11, 12}},
                          Case{35, {12, 12, 11}}, Case{102, {34, 34, 34}}}) {
        const std::string bag = full.substr(0, c.length);
        const std::string text = LettersLeftText(bag, "\r\n");
        std::string expected;
        if (c.lines.size() == 1) {
            expected = "\r\n" + bag;
        } else {
            expected = bag.substr(0, c.lines[0]) + "\r\n" + bag.substr(c.lines[0], c.lines[1]) +
                       "\r\n" + bag.substr(c.lines[0] + c.lines[1]);
        }
        EXPECT_EQ(text, expected) << c.length;
    }
}

} // namespace

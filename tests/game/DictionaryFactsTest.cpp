/*
 * Checks that loading a fixture dictionary records it, with the word facts and letter tables, in
 * the shared program state.
 */
#include "game/DictionaryFacts.h"

#include "common/ProgramState.h"
#include "support/FixtureDictionary.h"

namespace {

class DictionaryFactsTest : public SeamsTest {};

TEST_F(DictionaryFactsTest, TheRecordKeepsTheDictionaryAndItsWordConstants) {
    const std::vector<std::string> words = {"AA", "AB", "BA", "ZYTHUMS"};
    const std::shared_ptr<ClsDico> dico = LoadFixtureDictionary(resources, words);
    const ProgramState& s = State();
    EXPECT_EQ(s.Dictionnaire, dico);
    // Four words give 3 here, one less than their count. DernierMot is the last word listed.
    EXPECT_EQ(s.MaxMots, 3);
    EXPECT_EQ(s.NbMots, s.MaxMots);
    EXPECT_EQ(s.DernierMot, "ZYTHUMS");
    EXPECT_EQ(s.ValeurLettre, (std::vector<int>{1, 3, 3, 2, 1, 4, 2, 4, 1, 8,  10, 1,  2,
                                                1, 1, 3, 8, 1, 1, 1, 1, 4, 10, 10, 10, 10}));
    // The distribution is a two-digit count followed by its letter, from A to Z, with the joker
    // '?' last.
    EXPECT_EQ(s.Distribution,
              "09A02B02C03D15E02F02G02H08I01J01K05L03M06N06O02P01Q06R06S06T06U02V01W01X01Y01Z02?");
}

} // namespace

/*
 * Tests how the game fills racks from the bag: the computer's rack, the player's rack with its
 * balanced first draw, the preset bag and joker options, the free places that drawn tiles take,
 * and the common duplicate rack with its vowel and consonant check. Each test sets the bag, racks
 * and history through GameSetUp, then steers the random source through the fixture's
 * ScriptedDraws, where an empty queue means index 0, the bag's first tile, on every draw. Results
 * are read from the game's fields (racks, bag, places) and from the displayed tiles, whose tags
 * RackTags joins in rack order.
 */
#include "GameFixture.h"
#include "game/Bag.h"
#include "support/GameSetUp.h"

namespace {

class DrawsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Load();
        // Every test starts from the full standard bag of 102 tiles, whose first tile, as the
        // all-A racks below show, is an A; tests that need a smaller bag replace it.
        GameSetUp::SetBag(game, BagFromDistribution(kStandardDistribution));
    }

    // Joins the displayed tiles' tags in tile order, with a dot for a tile with no tag, so a full
    // rack reads as seven lowercase letters.
    std::string RackTags() const {
        std::string tags;
        for (const TileView& tile : game.Display().PicGamer)
            tags += tile.Tag.empty() ? "." : tile.Tag;
        return tags;
    }
};

TEST_F(DrawsTest, TheComputersRackTakesWhatIsLeft) {
    GameSetUp::SetBag(game, "XYZ");
    GameSetUp::SetComputerRack(game, "AB");
    // The two kept tiles are followed by all three left in the bag, so the bag ends empty and the
    // letters-left label holds only its line break.
    game.SubTirageOrdi();
    EXPECT_EQ(game.Fields().JetonsOrdi, "ABXYZ");
    EXPECT_EQ(game.Fields().Pioche, "");
    EXPECT_EQ(game.Display().LblLettresUC.Caption, "ABXYZ");
    EXPECT_EQ(game.Display().LblLetReste.Caption, "\r\n");
}

TEST_F(DrawsTest, TheFirstDrawOfTheWindowIsBalanced) {
    State().Equilibrage = true;
    // Tile 0 is first offered a vowel and tile 1 a joker: both stay in the bag.
    draws.Then(0, 102);   // A, refused
    // Tile 0 needs a consonant, so the refused A went back and the bag still holds 102; index 9 is
    // then the first B, after the nine As.
    draws.Then(9, 102);   // B
    // After the B the bag holds 101, and index 100 is its last tile, a joker, which tile 1 refuses
    // because it needs a vowel.
    draws.Then(100, 101); // ?, refused
    draws.Then(0, 101);   // A
    // Past the four scripted values the seeded generator picks the other five tiles, so only their
    // alternation is checked.
    draws.seeded = true;
    game.SubTirageJoueur();
    const std::string tags = RackTags();
    ASSERT_EQ(tags.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        // Tags are lowercase, so shifting from 'a' to 'A' gives the upper-case letter that the
        // counting helpers take.
        const std::string letter(1, static_cast<char>(tags[i] - 'a' + 'A'));
        EXPECT_EQ(CountConsonants(letter, false), i % 2 == 0 ? 1 : 0) << tags;
        EXPECT_EQ(CountVowels(letter, false), i % 2 == 1 ? 1 : 0) << tags;
    }
    EXPECT_EQ(tags.substr(0, 2), "ba");
    // 102 minus the seven drawn: every refused tile went back, and both jokers of the distribution
    // are still in the bag.
    EXPECT_EQ(game.Fields().Pioche.size(), 95u);
    EXPECT_EQ(std::count(game.Fields().Pioche.begin(), game.Fields().Pioche.end(), '?'), 2);
}

TEST_F(DrawsTest, OnlyTheFirstDrawOfTheWindowEarlyInAGameIsBalanced) {
    struct Case {
        const char* why;
        bool equilibrage;
        std::string sesame;
        std::int16_t earlierDraws;
        std::int16_t historyLines;
    };
    // Each case turns balancing off by one condition; with every draw at index 0, a balanced draw
    // would have refused the A for tile 0, so seven As show that it did not run.
    for (const Case& c :
         {Case{"option off", false, "", 0, 0}, Case{"tools mode", true, "QXAJ", 0, 0},
          Case{"second draw of the window", true, "", 1, 0},
          Case{"game under way", true, "", 0, 2}}) {
        State().Equilibrage = c.equilibrage;
        State().Sesame = c.sesame;
        GameSetUp::SetBalancedDraws(game, c.earlierDraws);
        GameSetUp::SetHistoryCount(game, c.historyLines);
        GameSetUp::SetBag(game, BagFromDistribution(kStandardDistribution));
        // With no places recorded, all seven tiles are drawn.
        GameSetUp::SetRackPlaces(game, {});
        game.SubTirageJoueur(); // every draw takes the bag's first tile
        EXPECT_EQ(RackTags(), "aaaaaaa") << c.why;
    }
}

TEST_F(DrawsTest, DrawnTilesTakeTheFirstFreePlaces) {
    GameSetUp::SetBag(game, "XYZ");
    // Tiles 4 and 6 are gone; places 2 and 5 are free.
    GameSetUp::SetRackPlaces(game,
                             {RackPlace{"e", 0}, {"e", 1}, {}, {"e", 3}, {"e", 2}, {}, {"e", 5}});
    // Only two places are free, so only X and Y leave the bag; each free place, lowest first,
    // takes the lowest unused tile index (4, then 6).
    game.SubTirageJoueur();
    EXPECT_EQ(game.Fields().JetonsPoses[2], (RackPlace{"x", 4}));
    EXPECT_EQ(game.Fields().JetonsPoses[5], (RackPlace{"y", 6}));
    // Left is the rack bar's x of 705, plus 46 pixels per place, plus a 2-pixel margin: place 2
    // gives 799 and place 5 gives 937. Top is the bar's y of 60 plus 2.
    EXPECT_EQ(game.Display().PicGamer[4].Left, 705 + 2 * 46 + 2);
    EXPECT_EQ(game.Display().PicGamer[6].Left, 705 + 5 * 46 + 2);
    EXPECT_EQ(game.Display().PicGamer[6].Top, 62);
    EXPECT_TRUE(game.Display().PicGamer[6].Visible);
    EXPECT_EQ(game.Display().PicGamer[6].FaceLetter, 'Y');
    EXPECT_EQ(game.Fields().Pioche, "Z");
}

TEST_F(DrawsTest, ThePresetFirstDrawTakesTheBagInOrderOnce) {
    GameSetUp::SetBag(game, "ABOLIE?ANGLAISENTEA");
    GameSetUp::SetBagOption(game, 3);
    // Bag option 3 takes the first seven letters in order, joker included, and then resets to -1
    // so that later draws are not preset.
    game.SubTirageJoueur();
    EXPECT_EQ(RackTags(), "abolie?");
    EXPECT_EQ(game.Display().OptPioche, -1);
    EXPECT_EQ(game.Fields().Pioche, "ANGLAISENTEA");
    EXPECT_EQ(game.Display().PicGamer[6].FaceLetter, '?');

    // Chosen in mid-game it fills only the empty tiles: no tile is lost.
    GameSetUp::SetBagOption(game, 3);
    // Only tile 1 is emptied, so the repeated option fills that one tile with the bag's next
    // letter, an A, and leaves the others as they were.
    GameSetUp::TakeTile(game, 1);
    game.SubTirageJoueur();
    EXPECT_EQ(RackTags(), "aaolie?");
    EXPECT_EQ(game.Fields().Pioche, "NGLAISENTEA");
}

TEST_F(DrawsTest, PresetJokersComeOnlyWhileAJokerStandsThere) {
    GameSetUp::SetJokerOption(game, 3);
    // Joker option 3 puts jokers on tiles 2 and 4 and takes both from the bag; the other tiles get
    // the bag's first tile, an A.
    game.SubTirageJoueur();
    EXPECT_EQ(RackTags(), "aa?a?aa");
    EXPECT_EQ(std::count(game.Fields().Pioche.begin(), game.Fields().Pioche.end(), '?'), 0);

    // A later refill finds no joker at those places and draws as usual, filling the rack.
    for (int i : {2, 4})
        GameSetUp::TakeTile(game, i);
    // With no joker left in the bag, the two emptied tiles get index-0 draws, an A each.
    game.SubTirageJoueur();
    EXPECT_EQ(RackTags(), "aaaaaaa");
}

TEST_F(DrawsTest, TheCommonRackNeedsVowelsAndConsonants) {
    struct Case {
        const char* why;
        std::string bag;
        std::int16_t historyLines;
        std::string rack;
    };
    // Every draw takes the bag's first tile.
    const Case cases[] = {
        {"early: two of each kind", "BAECDFGAEBC", 0, "BAECDFG"},
        {"late: one of each kind", "BACDFGHAEBC", 15, "BACDFGH"},
        {"poor remainder: taken as it comes", "BCDFGHJA", 0, "BCDFGHJ"},
    };
    // With index 0 on every draw, each rack is its bag's first seven tiles: two vowels early, one
    // late, and none in the last bag, whose eight tiles hold a single vowel.
    for (const Case& c : cases) {
        GameSetUp::SetBag(game, c.bag);
        GameSetUp::SetComputerRack(game, "");
        GameSetUp::SetHistoryCount(game, c.historyLines);
        EXPECT_TRUE(game.SubTirageDuplicate()) << c.why;
        EXPECT_EQ(game.Fields().JetonsOrdi, c.rack) << c.why;
    }
}

TEST_F(DrawsTest, ARefusedCommonRackIsDrawnAgainFromTheSameBag) {
    struct Case {
        std::int16_t historyLines;
        std::string rack, bag;
    };
    // The kept E and six consonants: one vowel, refused while fewer than 15 lines were written;
    // the second attempt draws the A first.
    for (const Case& c : {Case{14, "EABCDFG", "HJEIOUBCDFG"}, Case{15, "EBCDFGH", "JAEIOUBCDFG"}}) {
        GameSetUp::SetBag(game, "BCDFGHJAEIOUBCDFG");
        GameSetUp::SetComputerRack(game, "E");
        GameSetUp::SetHistoryCount(game, c.historyLines);
        // Clears what the previous case left queued. Six index-0 draws over a shrinking bag give
        // B, C, D, F, G, H; index 7 among 17 then picks the A, which shows the refused six went
        // back in their order.
        draws.values.clear();
        for (int i = 0; i < 6; ++i)
            draws.Then(0, 17 - i);
        draws.Then(7, 17);
        ASSERT_TRUE(game.SubTirageDuplicate());
        EXPECT_EQ(game.Fields().JetonsOrdi, c.rack) << c.historyLines;
        EXPECT_EQ(game.Fields().Pioche, c.bag) << c.historyLines;
    }
    // After the last case, the seven places hold tiles 0 to 6 in order, all enabled, and the pass
    // button is usable.
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(game.Fields().JetonsPoses[i].Tile, static_cast<std::int16_t>(i));
        EXPECT_TRUE(game.Display().PicGamer[i].Enabled);
    }
    EXPECT_EQ(RackTags(), "ebcdfgh");
    EXPECT_TRUE(game.Display().CmdSauterTr.Enabled);
}

TEST_F(DrawsTest, AnEndlessRefusalStopsAtTheBound) {
    // Always the first tile: a rack of consonants, refused again and again while the bag
    // behind holds vowels.
    GameSetUp::SetBag(game, "BCDFGHJKAEIOU");
    // Unscripted, every attempt takes index 0 and redraws the same consonants; the call still
    // returns true with that rack, so the retries end.
    EXPECT_TRUE(game.SubTirageDuplicate());
    EXPECT_EQ(game.Fields().JetonsOrdi, "BCDFGHJ");
}

TEST_F(DrawsTest, NothingLeftToDrawIsNoCommonRack) {
    GameSetUp::SetBag(game, "");
    GameSetUp::SetComputerRack(game, "");
    GameSetUp::SetLettersLeft(game, "before");
    GameSetUp::SetRackTile(game, 0, {"a", 'A', false, TileColour::Noir, 0, 0, true, true});
    // With nothing to draw the call returns false, hides every tile, empties every place and
    // leaves the letters-left label as it was.
    EXPECT_FALSE(game.SubTirageDuplicate());
    for (const TileView& tile : game.Display().PicGamer)
        EXPECT_FALSE(tile.Visible);
    EXPECT_EQ(game.Display().LblLetReste.Caption, "before");
    for (const RackPlace& place : game.Fields().JetonsPoses)
        EXPECT_EQ(place, RackPlace{});
}

} // namespace

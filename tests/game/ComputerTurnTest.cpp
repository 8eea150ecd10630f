/*
 * Drives the computer's classic turn through the game object. Each case loads a dictionary, starts
 * a new game, swaps in a known board, rack and bag through GameSetUp, clears the recorded effects,
 * and then calls SubOrdiJoue. The result is read from the recorded words and board messages, the
 * game fields and the display. Cases in a loop call Unload so that the next Turn can load again.
 */
#include "GameFixture.h"
#include "game/Bag.h"
#include "support/FixtureDictionary.h"
#include "support/GameSetUp.h"

namespace {

// The computer's classic turn on an empty board, whose only word is BAC (14 points across the
// centre) or BA (8 points).
class ComputerTurnTest : public GameTest {
protected:
    // exchanged is the number of tiles the scripted draws should cover in an exchange. The draws
    // are queued after CmdNew_Click, so the new game's own deal does not use them.
    void Turn(std::vector<std::string> words, std::int16_t strength, std::string rack,
              std::string bag, int exchanged = 0) {
        LoadFixtureDictionary(resources, words);
        State().Difficulte = strength;
        Load();
        game.CmdNew_Click();
        // An exchange gives back the first tiles of the kind and draws from the bag's end.
        draws.values.clear();
        for (int i = 0; i < exchanged; ++i)
            draws.Then(0, 100);
        for (int i = 0; i < exchanged; ++i)
            draws.Then(99, 100);
        // The board, rack and bag are set after the new game, so they replace whatever it dealt.
        GameSetUp::SetBoard(game, std::make_shared<ClsPlateau>(ProgramBoard()));
        GameSetUp::SetComputerRack(game, std::move(rack));
        GameSetUp::SetBag(game, std::move(bag));
        effects.boardMessages.clear();
        effects.words.clear();
        game.SubOrdiJoue();
    }
};

TEST_F(ComputerTurnTest, AWeakWordIsExchangedWhileTheBagCanRenewTheRack) {
    const std::string full = BagFromDistribution(kStandardDistribution);
    struct Case {
        std::string word;
        std::int16_t strength;
        std::size_t bag;
        bool laid;
    };
    // The rack BACZZZZ can only make the word given. A laid word records one word and no board
    // message, while an exchange records a message instead. BAC stands from strength 1 to 4 but is
    // exchanged at 5 with 90 tiles left, and laid at 5 with 6 tiles left. BA is exchanged at
    // strength 3 even with 7 tiles left.
    for (const Case& c :
         {Case{"BAC", 1, 90, true}, Case{"BAC", 2, 90, true}, Case{"BAC", 3, 90, true},
          Case{"BAC", 4, 90, true}, Case{"BAC", 5, 90, false}, Case{"BAC", 5, 6, true},
          Case{"BA", 3, 90, false}, Case{"BA", 2, 90, true}, Case{"BA", 3, 7, false}}) {
        const std::string why =
            c.word + " strength " + std::to_string(c.strength) + " bag " + std::to_string(c.bag);
        Turn({c.word}, c.strength, "BACZZZZ", full.substr(0, c.bag));
        EXPECT_EQ(effects.words.size(), c.laid ? 1u : 0u) << why;
        EXPECT_EQ(effects.boardMessages.empty(), c.laid) << why;
        // Whichever way the turn ends, no pass is counted and QuiJoue ends at 1.
        EXPECT_EQ(game.Fields().NbPasses, 0) << why;
        EXPECT_EQ(game.Fields().QuiJoue, 1) << why;
        game.Unload();
    }
}

TEST_F(ComputerTurnTest, TheExchangeGivesBackTheLettersOfTheLargerKind) {
    struct Case {
        std::string rack;
        std::string message;
        int vowelsBack;
        int consonantsBack;
    };
    // The dictionary's only word can't be made from any of these racks, so each turn exchanges.
    // BCDFGAE gives back 2 consonants, BCAEIOU 2 vowels, and BCDAEI? one vowel. Jokers are never
    // given back.
    const Case cases[] = {
        {"BCDFGAE", "L'ordinateur change 2 lettres.", 0, 2},
        {"BCDFGHA", "L'ordinateur change 3 lettres.", 0, 3},
        {"BCDFAEI", "L'ordinateur change une lettre.", 0, 1},
        {"BCDAEI?", "L'ordinateur change une lettre.", 1, 0},
        {"BCAEIOU", "L'ordinateur change 2 lettres.", 2, 0},
        {"??BCDFG", "L'ordinateur change 3 lettres.", 0, 3},
    };
    for (const Case& c : cases) {
        // No word at all: with a full bag the computer exchanges.
        const int k = c.vowelsBack + c.consonantsBack;
        Turn({"ABCDEFGHI"}, 1, c.rack, "KKKKKKKKKKKKKKKKKKKK", k);
        ASSERT_EQ(effects.boardMessages.size(), 1u) << c.rack;
        EXPECT_EQ(effects.boardMessages[0], c.message) << c.rack;
        // The tiles given back were of one kind; the tiles drawn are K.
        const std::string& after = game.Fields().JetonsOrdi;
        EXPECT_EQ(CountVowels(after, false), CountVowels(c.rack, false) - c.vowelsBack) << c.rack;
        EXPECT_EQ(CountConsonants(after, false),
                  CountConsonants(c.rack, false) - c.consonantsBack + k)
            << c.rack;
        EXPECT_EQ(std::count(after.begin(), after.end(), '?'),
                  std::count(c.rack.begin(), c.rack.end(), '?'))
            << "jokers stay: " << c.rack;
        // No tile is lost or made: the rack and bag together hold the same tiles as before.
        EXPECT_EQ(Sorted(after + game.Fields().Pioche), Sorted(c.rack + "KKKKKKKKKKKKKKKKKKKK"));
        EXPECT_TRUE(game.Fields().OrdiAChange);
        EXPECT_EQ(game.Display().TxtHisto.substr(game.Display().TxtHisto.size() - 30),
                  "L'ordinat.change des lettres 0");
        game.Unload();
    }
}

TEST_F(ComputerTurnTest, TheComputerGoingOutGainsThePlayersLetters) {
    LoadFixtureDictionary(resources, {"BAC"});
    Load();
    game.CmdNew_Click();
    sounds.played.clear();
    GameSetUp::SetBoard(game, std::make_shared<ClsPlateau>(ProgramBoard()));
    GameSetUp::SetComputerRack(game, "BAC");
    GameSetUp::SetBag(game, "");
    GameSetUp::SetPlayerScore(game, 120);
    GameSetUp::SetComputerScore(game, 100);
    GameSetUp::SetPlayerRack(game, {"k", "?"});
    game.SubOrdiJoue();
    ASSERT_EQ(effects.sheets.size(), 1u);
    // BAC scores 14, taking the computer from 100 to 114. The player's k is worth 10 and the joker
    // 0, so 10 moves across: 120 - 10 = 110 and 114 + 10 = 124.
    const char* values[] = {"Camille", "120", "- 10", "110", "Ordinateur", "114", "+ 10", "124"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(effects.sheets[0].LblE[i].Caption, values[i]) << i;
    EXPECT_EQ(game.Fields().ScoreJoueur, 110);
    EXPECT_EQ(game.Fields().ScoreOrdi, 124);
    EXPECT_EQ(game.Display().LblIndic.Caption, "\r\nL'ordinateur a posé\r\ntous ses jetons.");
    EXPECT_EQ(sounds.played, (std::vector<int>{4, 6}));
}

} // namespace

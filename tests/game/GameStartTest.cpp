/*
 * Tests what starting a game with CmdNew_Click does: who is announced and who draws first, which
 * bag the tiles come from, the captions for each game type, the duplicate set-up, the start sound,
 * the computer's opening move or exchange, and the counters kept across games of one window. Each
 * test sets options through State() and GameSetUp before CmdNew_Click, since the start reads them
 * then. It reads the outcome back through Fields(), Display() and the fixture's recorded messages,
 * draws, sounds and effects. Loops start every case on the same loaded window.
 */
#include "GameFixture.h"
#include "common/Events.h"
#include "game/Bag.h"
#include "support/GameSetUp.h"

namespace {

// Loads the window before each test and clears any events hook afterwards.
class GameStartTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Load();
    }
    // The hook in InputIsBlockedWhileTheComputerSearches captures a local vector by reference, so
    // it is cleared here to keep it from running once that vector is gone.
    void TearDown() override {
        SetEventsHook({});
        GameTest::TearDown();
    }

    // Joins the Tag of each player rack picture in order, so an empty rack gives "", as the
    // restored game expects.
    std::string RackTags() const {
        std::string tags;
        for (const TileView& tile : game.Display().PicGamer)
            tags += tile.Tag;
        return tags;
    }
    // Compares sorted multisets, so the check holds wherever the tiles sit (racks, board or bag)
    // as long as together they are exactly the standard set: nothing is lost or doubled by the
    // start, an opening move or an exchange.
    void ExpectAllTiles(const std::string& why) {
        EXPECT_EQ(Sorted(game.AllTiles()), Sorted(BagFromDistribution(kStandardDistribution)))
            << why;
    }
};

// PremierTour 1 means the player begins, 2 and 5 the computer, and 0 leaves it to the queued
// random draw. The box appears only when AffichMessage is exactly "Oui", so "oui" shows nothing.
TEST_F(GameStartTest, WhoBeginsIsAnnouncedOnceAndDrawsFirst) {
    // The expected texts keep their trailing spaces and \r\n breaks because the comparison is
    // exact.
    const std::string you = "C'est vous, Camille, qui commencez la partie.      ";
    const std::string computer = "L'ordinateur commence la partie.      ";
    const std::string randomYou =
        "Après tirage aléatoire, c'est vous,\r\nCamille, qui commencez la partie.      ";
    const std::string randomComputer =
        "Après tirage aléatoire, c'est\r\nl'ordinateur qui commence la partie.      ";
    struct Case {
        std::int32_t premierTour;
        int randomDraw; // -1: none
        const char* messages;
        std::int32_t quiJoue;
        std::string box; // "": none
    };
    const Case cases[] = {
        {1, -1, "Oui", 1, you},
        {1, -1, "Non", 1, ""},
        {1, -1, "oui", 1, ""},
        {0, 0, "Oui", 1, randomYou},
        {0, 1, "Oui", 1, randomComputer},
        {0, 1, "Non", 1, ""},
        {2, -1, "Oui", 1, computer},
        {2, -1, "Non", 1, ""},
        {5, -1, "Oui", 1, computer},
    };
    for (const Case& c : cases) {
        const std::string why =
            std::to_string(c.premierTour) + " " + c.messages + " " + std::to_string(c.randomDraw);
        State().PremierTour = c.premierTour;
        State().AffichMessage = c.messages;
        // Both recorders are cleared each round so a box or an unused draw from one case cannot
        // leak into the next.
        messages.shown.clear();
        draws.values.clear();
        if (c.randomDraw >= 0) draws.Then(c.randomDraw, 2);
        game.CmdNew_Click();

        // ASSERT rather than EXPECT, so shown[0] is never read when no box was expected or one is
        // missing.
        ASSERT_EQ(messages.shown.size(), c.box.empty() ? 0u : 1u) << why;
        if (!c.box.empty()) {
            EXPECT_EQ(messages.shown[0].text, c.box) << why;
            EXPECT_EQ(messages.shown[0].code, 64) << why;
            EXPECT_EQ(messages.shown[0].title, "Tavelune") << why;
        }
        // Every draw takes the bag's first tile: whoever draws first gets the seven A.
        const bool computerFirst = c.premierTour == 2 || c.premierTour == 5 || c.randomDraw == 1;
        // When the computer draws first, the player gets the bag's next seven tiles, read here as
        // aabbccd.
        EXPECT_EQ(RackTags(), computerFirst ? "aabbccd" : "aaaaaaa") << why;
        // QuiJoue is 1 in every case: the computer's opening move is finished inside CmdNew_Click,
        // so the player is to move when it returns.
        EXPECT_EQ(game.Fields().QuiJoue, c.quiJoue) << why;
        // The computer's first move, AA across the centre, opens the history.
        EXPECT_EQ(game.Display().TxtHisto.rfind("01 Ordinateur  AA ", 0) == 0, computerFirst)
            << why;
        EXPECT_EQ(game.Fields().ScoreOrdi, computerFirst ? 4 : 0) << why;
        // Whoever began, input must be back on after the start: skip enabled, window enabled, no
        // busy pointer.
        EXPECT_TRUE(game.Display().CmdSauterTr.Enabled) << why;
        EXPECT_TRUE(game.Display().Enabled) << why;
        EXPECT_FALSE(game.Display().BusyPointer) << why;
        ExpectAllTiles(why);
    }
}

// With PremierTour 0 and the random source seeded by Randomize(7), the player must begin in 70 to
// 130 of 200 starts. An empty history after the start means the computer made no opening move, so
// the player began.
TEST_F(GameStartTest, EachSideBeginsAboutHalfTheTime) {
    State().PremierTour = 0;
    SetRandomSource(nullptr);
    Randomize(7);
    int player = 0;
    for (int i = 0; i < 200; ++i) {
        game.CmdNew_Click();
        player += game.Display().TxtHisto.empty() ? 1 : 0;
    }
    EXPECT_GT(player, 70);
    EXPECT_LT(player, 130);
}

// Option 0 keeps the full standard bag, and 1 to 3 take a preset bag of the tools frame. The
// comparison is on sorted letters, so the order of the strings does not matter.
TEST_F(GameStartTest, TheBagIsFullOrTheToolsPreset) {
    const std::pair<int, std::string> cases[] = {
        {0, BagFromDistribution(kStandardDistribution)},
        {1, "MAEEENSSEIUETARECS"},
        {2, "RTNNFCAAEEEIWWZKNNNN"},
        {3, "ABOLIE?ANGLAISENTEA"},
    };
    State().TypePartie = GameType::Entrainement;
    for (const auto& [option, bag] : cases) {
        GameSetUp::SetBagOption(game, option);
        game.CmdNew_Click();
        EXPECT_EQ(Sorted(game.AllTiles()), Sorted(bag)) << option;
    }
    // After the last case, option 3, the player's rack holds the preset's first seven letters in
    // lower case: ABOLIE? gives abolie?.
    EXPECT_EQ(RackTags(), "abolie?");
    // The shown bag option reads -1 after the start.
    EXPECT_EQ(game.Display().OptPioche, -1);
}

// Each type has its own window caption. The computer's score label is blue against the computer
// and grey in training. Every type opens with score 0, draw 01, the stop button in place of the
// new-game button, and the drag indication on light grey.
TEST_F(GameStartTest, EveryGameTypeStartsWithItsCaptionsAndAllTiles) {
    struct Case {
        std::int32_t type;
        std::string caption;
        Rgb computerColour;
    };
    for (const Case& c :
         {Case{0, "Tavelune - Partie classique contre l'ordinateur", kComputerBlue},
          Case{1, "Tavelune - Partie contre l'ordinateur, en mode duplicate", kComputerBlue},
          Case{2, "Tavelune - Mode entraînement", kGrey}}) {
        State().TypePartie = GameTypeOf(c.type);
        game.CmdNew_Click();
        EXPECT_EQ(game.Display().Caption, c.caption);
        EXPECT_EQ(game.Display().LblPtsOrdi.ForeColor, c.computerColour);
        EXPECT_EQ(game.Display().LblPtsJoueur.Caption, "0");
        EXPECT_EQ(game.Display().LblTirage.Caption, "01");
        EXPECT_FALSE(game.Display().CmdGame.Visible);
        EXPECT_TRUE(game.Display().CmdArret.Visible);
        EXPECT_TRUE(game.Display().CmdSolution.Enabled);
        EXPECT_FALSE(game.Display().CmdOuvre.Enabled);
        EXPECT_EQ(game.Display().LblIndic.Caption,
                  "Pour composer un mot, faire\r\nglisser les jetons du chevalet\r\nvers le "
                  "tableau de jeu.");
        EXPECT_EQ(game.Display().LblIndic.BackColor, kLightGrey);
        ExpectAllTiles(c.caption);
    }
}

// The duplicate board's search has already run when CmdNew_Click returns: SubResult is true and
// more than one solution exists. The clock runs even without a time limit and shows 00:00 in grey.
// No player move exists yet, exchange is off, and both racks hold the same seven A.
TEST_F(GameStartTest, ADuplicateGameOpensWithTheSearchDoneAndTheClockRunning) {
    State().TypePartie = GameType::Duplicate;
    game.CmdNew_Click();
    ASSERT_TRUE(game.Fields().PlateauDupli);
    EXPECT_TRUE(game.Fields().PlateauDupli->SubResult());
    EXPECT_GT(game.Fields().PlateauDupli->SolutionCount(), 1);
    EXPECT_TRUE(game.TimChrono()->Active()); // untimed too
    EXPECT_EQ(game.Display().LblCrono.Caption, "00:00");
    EXPECT_EQ(game.Display().LblCrono.ForeColor, kGrey);
    EXPECT_EQ(game.Fields().CoupJoueur, ClsWord{});
    EXPECT_TRUE(game.Display().CmdSauterTr.Enabled);
    EXPECT_FALSE(game.Display().CmdChange.Enabled);
    EXPECT_EQ(RackTags(), "aaaaaaa");
    EXPECT_EQ(game.Fields().JetonsOrdi, "AAAAAAA");
}

// The hook records Display().Enabled at each events pump during the start. With the computer
// beginning, its search pumps events, so the window must be disabled at every pump and enabled
// again after.
TEST_F(GameStartTest, InputIsBlockedWhileTheComputerSearches) {
    State().PremierTour = 2;
    std::vector<bool> enabled;
    SetEventsHook([&] { enabled.push_back(game.Display().Enabled); }, 0);
    game.CmdNew_Click();
    // Without this, a hook that never ran would pass the count check below with nothing recorded.
    ASSERT_FALSE(enabled.empty());
    EXPECT_EQ(std::count(enabled.begin(), enabled.end(), true), 0);
    EXPECT_TRUE(game.Display().Enabled);
}

// Sound 2 plays only when sounds are on, no computer exchange is pending and the game was not
// opened. A pending exchange takes the start sound's place. It is reset when sounds are on but
// survives the start when they are off, as the fourth case shows.
TEST_F(GameStartTest, TheStartSoundIsLeftOutAfterAnExchangeOrForAnOpenedGame) {
    struct Case {
        bool sons;
        bool ordiAChange;
        std::uint8_t ouverte;
        std::vector<int> played;
        bool ordiAChangeAfter;
    };
    State().TypePartie = GameType::Entrainement;
    for (const Case& c : {Case{true, false, 0, {2}, false}, Case{false, false, 0, {}, false},
                          Case{true, true, 0, {}, false}, Case{false, true, 0, {}, true},
                          Case{true, false, 1, {}, false}}) {
        State().SonsOK = c.sons;
        State().PartieOuverte = c.ouverte;
        GameSetUp::SetComputerExchanged(game, c.ordiAChange);
        sounds.played.clear();
        game.CmdNew_Click();
        EXPECT_EQ(sounds.played, c.played) << c.sons << c.ordiAChange << int(c.ouverte);
        EXPECT_EQ(game.Fields().OrdiAChange, c.ordiAChangeAfter) << c.sons << c.ordiAChange;
    }
}

// Strength 3 makes the computer exchange rather than lay AA for 4. The history line records the
// exchange with 0 points, and NbPasses stays 0, so an exchange is not counted as a pass.
TEST_F(GameStartTest, AWeakOpeningWordIsExchangedAtStrengthThree) {
    State().PremierTour = 2;
    State().Difficulte = 3;
    game.CmdNew_Click();
    // The seven A make only AA, worth 4: four of them go back to the bag.
    EXPECT_EQ(effects.boardMessages, std::vector<std::string>{"L'ordinateur change 4 lettres."});
    EXPECT_EQ(game.Display().TxtHisto, "01 L'ordinat.change des lettres 0");
    EXPECT_EQ(game.Fields().ScoreOrdi, 0);
    EXPECT_TRUE(effects.words.empty());
    EXPECT_EQ(game.Fields().NbPasses, 0);
    // The box rings; the exchange stands for the start sound, and is forgotten then.
    EXPECT_EQ(sounds.played, std::vector<int>{3});
    EXPECT_FALSE(game.Fields().OrdiAChange);
    EXPECT_EQ(game.Fields().QuiJoue, 1);
    ExpectAllTiles("exchange");
}

// The opening move is recorded once, lower case in Express and upper case on the board, for 4
// points. The computer then redraws to seven tiles, the counters show one draw and one move made,
// and the player's rack is enabled for the reply.
TEST_F(GameStartTest, TheComputersFirstWordIsLaidDrawnAndScored) {
    State().PremierTour = 2;
    game.CmdNew_Click();
    ASSERT_EQ(effects.words.size(), 1u);
    const ClsWord& move = effects.words[0];
    EXPECT_EQ(move.Express, "aa");
    EXPECT_EQ(move.CountP, 4);
    EXPECT_EQ(game.Fields().PlateauJeu->GetMot(move.Place), "AA");
    EXPECT_FALSE(game.Fields().PlateauJeu->SubWordFirst());
    EXPECT_EQ(game.Fields().JetonsOrdi.size(), 7u);
    EXPECT_EQ(game.Display().LblPtsOrdi.Caption, "4");
    EXPECT_EQ(game.Fields().DemiTour, 2);
    EXPECT_EQ(game.Fields().NbTirages, 1);
    EXPECT_EQ(game.Fields().CoupEnCours, 1);
    EXPECT_EQ(game.Fields().QuiJoue, 1);
    EXPECT_TRUE(game.Display().CmdChange.Enabled);
    for (const TileView& tile : game.Display().PicGamer)
        EXPECT_TRUE(tile.Enabled);
}

// SetHistoryCount makes the first game look played, so the second start bumps NumeroPartie and
// CompteEquilibrage instead of starting them again.
TEST_F(GameStartTest, ASecondGameOfTheWindowKeepsItsCounters) {
    State().TypePartie = GameType::Entrainement;
    State().Equilibrage = true;
    game.CmdNew_Click();
    EXPECT_EQ(game.Fields().NumeroPartie, 1);
    EXPECT_EQ(game.Fields().CompteEquilibrage, 1);
    GameSetUp::SetHistoryCount(game, 3); // three lines written
    game.CmdNew_Click();
    EXPECT_EQ(game.Fields().NumeroPartie, 2);
    EXPECT_EQ(game.Fields().CompteEquilibrage, 2);
    // No balance in the second game: the seven A of the bag's head are taken as they come.
    EXPECT_EQ(RackTags(), "aaaaaaa");
    EXPECT_EQ(game.Display().LblIndic.Caption, "\r\nCamille, c'est à vous de jouer.");
    EXPECT_EQ(game.Fields().CoupEnCours, 0);
}

// A restored classic game turns PremierTour 2 into 1. It draws nothing for either side, writes no
// history and plays no sound, and hands the move to the player.
TEST_F(GameStartTest, ARestoredClassicGameDrawsNothingAndLetsThePlayerBegin) {
    State().PremierTour = 2;
    State().PartieOuverte = 1;
    GameSetUp::SetRestored(game, true);
    game.CmdNew_Click();
    EXPECT_EQ(State().PremierTour, 1);
    EXPECT_EQ(game.Fields().QuiJoue, 1);
    EXPECT_EQ(RackTags(), "");
    EXPECT_EQ(game.Fields().JetonsOrdi, "");
    EXPECT_TRUE(game.Display().TxtHisto.empty());
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(game.Display().LblIndic.Caption, "\r\nCamille, c'est à vous de jouer.");
}

} // namespace

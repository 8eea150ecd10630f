/*
 * Tests the move countdown and the game-duration clock on virtual time: each test advances a
 * VirtualTime and reads the clock labels, the two timers and the game's time fields. SetUp starts
 * a training game with the move countdown on and the duration clock off. Tests that need other
 * options change them, and several reload the window with Unload, Load and a new game. TearDown
 * removes any events hook so that a test's hook does not run in the next test.
 */
#include "GameFixture.h"
#include "common/Events.h"
#include "common/Scheduler.h"
#include "support/FixtureDictionary.h"
#include "support/GameSetUp.h"

namespace {

class GameClockTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        State().TypePartie = GameType::Entrainement;
        State().ChronoPartie = "yes";
        State().DureePartie = false;
        Load();
        game.CmdNew_Click();
    }
    void TearDown() override {
        SetEventsHook({});
        GameTest::TearDown();
    }
    const LabelView& Crono() const { return game.Display().LblCrono; }
};

TEST_F(GameClockTest, ATimedMoveCountsDownAndRunsOut) {
    // A new timed move starts from two minutes, dark red and in normal weight.
    EXPECT_EQ(Crono().Caption, "02:00");
    EXPECT_EQ(Crono().ForeColor, kDarkRed);
    EXPECT_FALSE(Crono().Bold);
    // 104 seconds leave 16; the low-time state begins only at 15.
    time.Advance(104'000);
    EXPECT_EQ(Crono().Caption, "00:16");
    EXPECT_EQ(game.Fields().TempsBas, 0);
    time.Advance(1'000);
    EXPECT_EQ(Crono().Caption, "00:15");
    EXPECT_TRUE(Crono().Bold);
    EXPECT_EQ(Crono().ForeColor, kWhite);
    // TempsBas flags the last 15 seconds, when the label turns bold and white.
    EXPECT_EQ(game.Fields().TempsBas, 1);
    // Low on time, the label blinks once a second with the game clock's tick.
    const bool shown = Crono().Visible;
    time.Advance(1'000);
    EXPECT_NE(Crono().Visible, shown);

    bool armedWhileOpen = true;
    messages.whileOpen = [&](const ScriptedMessages::Box&) {
        armedWhileOpen = game.TimNext()->Active();
        EXPECT_EQ(Crono().Caption, "00:00");
    };
    // Fourteen more seconds make 120 in all (104 + 1 + 1 + 14), the two minutes of the move.
    time.Advance(14'000);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Camille, vous avez dépassé votre temps de réflexion.      ");
    EXPECT_EQ(messages.shown[0].code, 64);
    EXPECT_FALSE(armedWhileOpen) << "the turn ends only once the box is closed";
    EXPECT_TRUE(game.TimNext()->Active());
    // Once out of time, the countdown stops, validating and saving are withheld, and TempsDepasse
    // records the run-out.
    EXPECT_FALSE(game.TimChrono()->Active());
    EXPECT_FALSE(game.Display().CmdValider.Enabled);
    EXPECT_FALSE(game.Display().CmdEnregPart.Visible);
    EXPECT_EQ(game.Fields().TempsDepasse, 1);
    // A new move clock forgets the run-out.
    game.SubDemarreChrono();
    EXPECT_EQ(game.Fields().TempsDepasse, 0);
    EXPECT_EQ(Crono().Caption, "02:00");
    EXPECT_FALSE(Crono().Bold);
}

TEST_F(GameClockTest, TheCountdownWaitsWhileTheBestScoresAreShown) {
    time.Advance(10'000);
    EXPECT_EQ(Crono().Caption, "01:50");
    State().EtatMeilleurs = 0;
    // EtatMeilleurs at 0 freezes the caption; at -1 the countdown shows all 41 seconds since the
    // start, 120 - 41 = 79, which is 01:19.
    time.Advance(30'000);
    EXPECT_EQ(Crono().Caption, "01:50");
    State().EtatMeilleurs = -1;
    time.Advance(1'000);
    EXPECT_EQ(Crono().Caption, "01:19") << "the time spent meanwhile counts";
}

TEST_F(GameClockTest, RunningOutDuringTheComputersTurnOnlyStopsItsSearch) {
    State().TypePartie = GameType::Classique;
    // Who-plays value 2 is the computer's turn; its time runs out at 120 seconds, within the 125
    // advanced.
    GameSetUp::SetWhoPlays(game, 2);
    time.Advance(125'000);
    EXPECT_TRUE(messages.shown.empty());
    // No box appears and the next-turn timer stays off: only TempsDepasse marks the run-out.
    EXPECT_FALSE(game.TimNext()->Active());
    EXPECT_EQ(game.Fields().TempsDepasse, 1);
}

TEST_F(GameClockTest, TheClockAsksALongComputerSearchToStop) {
    State().TypePartie = GameType::Classique;
    State().Chronometrage = 30;
    // A board with letters: the search is stopped by anchors, unlike a first move.
    GameSetUp::LayWord(game, {"bats", "H7", 0});
    GameSetUp::SetComputerRack(game, "EAUXSTE");
    GameSetUp::SetBag(game, "AAAAAAA");
    // A copy of the board with the same squares, searched whole with the same rack, gives the
    // count that the stopped search must stay below.
    ClsPlateau whole = ProgramBoard();
    whole.SetSquares(game.Fields().PlateauJeu->Squares());
    std::string rack = game.Fields().JetonsOrdi;
    const std::int32_t all = whole.TrouveSolution(rack);
    bool stopAsked = false;
    // Each turn of events inside the search lasts ten seconds.
    SetEventsHook(
        [&] {
            time.Advance(10'000);
            stopAsked = stopAsked || game.Fields().QuiJoue == 2;
        },
        0);
    game.SubOrdiJoue();
    EXPECT_TRUE(stopAsked);
    EXPECT_LT(game.Fields().PlateauJeu->SolutionCount() - 1, all) << "the search stopped early";
    EXPECT_GT(game.Fields().ScoreOrdi, 0) << "with a move found in time";
    EXPECT_TRUE(messages.shown.empty()) << "no run-out box during the computer's turn";
    // The turn goes back to the player, whose countdown starts.
    EXPECT_EQ(game.Fields().QuiJoue, 1);
    EXPECT_TRUE(game.TimChrono()->Active()) << "the player's own clock has started";
}

TEST_F(GameClockTest, AnUntimedGameShowsNoCountdown) {
    State().ChronoPartie = "no";
    // The changed option takes effect through the reload before the new game.
    game.Unload();
    Load();
    game.CmdNew_Click();
    EXPECT_FALSE(game.TimChrono()->Active());
    time.Advance(200'000);
    EXPECT_EQ(Crono().Caption, "00:00");
    // Untimed, the countdown never starts: however long the wait, the label stays at 00:00 in grey
    // and no run-out box comes.
    EXPECT_EQ(Crono().ForeColor, kGrey);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(GameClockTest, TheGameClockCountsFromTheStartAndStopsAtTheEnd) {
    State().DureePartie = true;
    State().ChronoPartie = "no";
    game.Unload();
    Load();
    // The duration label is teal when the option is on at load, and grey when it is off, as the
    // next test shows.
    EXPECT_EQ(game.Display().LblDuree.ForeColor, kTeal);
    game.CmdNew_Click();
    time.Advance(3'600'000);
    // The same hour reads 01:00:00 on the timer label and 1:00:00 on the duration label.
    EXPECT_EQ(game.Display().LblTimer.Caption, "01:00:00");
    EXPECT_EQ(game.Display().LblDuree.Caption, "1:00:00");

    // Hiding the clock ends the counting: the label keeps its final value while HorlogeEnMarche
    // and the hour counter go back to 0.
    GameSetUp::SetClockShown(game, 0); // the game ends
    time.Advance(2'000);
    EXPECT_EQ(game.Display().LblDuree.Caption, "1:00:00");
    EXPECT_EQ(game.Fields().HorlogeEnMarche, 0);
    EXPECT_EQ(game.Fields().HorlogeHeures, 0);

    game.CmdNew_Click(); // a second game counts from its own start
    time.Advance(1'000);
    EXPECT_EQ(game.Display().LblDuree.Caption, "0:00:01");
}

TEST_F(GameClockTest, WithoutTheOptionTheGameClockNeverCounts) {
    EXPECT_EQ(game.Display().LblDuree.ForeColor, kGrey);
    time.Advance(100'000);
    EXPECT_EQ(game.Display().LblDuree.Caption, "0:00:00");
    EXPECT_EQ(game.Fields().HorlogeEnMarche, 0);
}

TEST_F(GameClockTest, ReopeningTheWindowStartsTheGameClockAfresh) {
    // The option is set after SetUp's load, just before this game starts.
    State().DureePartie = true;
    game.CmdNew_Click();
    time.Advance(90'000);
    game.Unload();
    Load();
    // Reloading after 90 seconds of play zeroes the hour, minute and second counters, and the next
    // game counts from them.
    EXPECT_EQ(game.Fields().HorlogeSecondes + game.Fields().HorlogeMinutes +
                  game.Fields().HorlogeHeures,
              0);
    game.CmdNew_Click();
    time.Advance(1'000);
    EXPECT_EQ(game.Display().LblTimer.Caption, "00:00:01");
}

} // namespace

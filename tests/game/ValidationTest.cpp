/*
 * Tests what validating a laid move does, from the rack through the board, score, history, bag and
 * timers to the end-of-game sheet. The fixture starts each test as a training game. Lay turns a
 * ClsWord into tile drags and queues the joker answers those drags will ask for. Rack and
 * HistoryLines read the display back for the checks. Each test sets the dictionary and bag, calls
 * CmdNew_Click, lays tiles and calls CmdValider_Click. Delayed effects are observed by advancing
 * the scripted time, and sounds, message boxes and score sheets are recorded by the seams.
 */
#include "GameFixture.h"
#include "PlatoRobot.h"
#include "engine/Place.h"
#include "game/Bag.h"
#include "game/SavedGame.h"
#include "game/Score.h"
#include "lexicon/ClsDico.h"
#include "lexicon/Letters.h"
#include "support/FixtureDictionary.h"
#include "support/GameSetUp.h"

namespace {

class ValidationTest : public GameTest {
protected:
    // Every test starts as a training game; a test that wants a classic game sets
    // GameType::Classique itself before its CmdNew_Click.
    void SetUp() override {
        GameTest::SetUp();
        State().TypePartie = GameType::Entrainement;
        Load();
    }

    // Lays `move`'s new tiles from the rack, answering the joker prompts with their letters.
    void Lay(const ClsWord& move) {
        // Walks the squares the word covers, across or down from its start. Lay reads only Place
        // and Express, so the points given in a ClsWord passed here are never checked by Lay
        // itself.
        const Coordinates at = ReadPlace(move.Place);
        for (int k = 0; k < static_cast<int>(move.Express.size()); ++k) {
            const int col = at.across ? at.column + k : at.column;
            const int row = at.across ? at.row : at.row + k;
            // An occupied square holds a board letter that the word reuses, so no tile is taken
            // from the rack for it.
            if (game.Fields().PlateauJeu->Cell(col, row)) continue;
            const char c = move.Express[k];
            // A lower-case letter is a rack tile tagged with that letter; an upper-case one is
            // played by a joker tagged "?". For "abolieS", the six lower-case letters take their
            // own tiles and S takes a joker, with "S" queued as its answer.
            const std::string tag = c >= 'a' ? std::string(1, c) : "?";
            int tile = -1;
            // Takes the first matching slot whose tile is not yet on the board, so a word with two
            // equal letters takes two different tiles.
            for (int i = 0; i < 7 && tile < 0; ++i)
                if (game.Fields().JetonsJoueur[i].Tag == tag &&
                    !game.Fields().JetonsJoueur[i].OnBoard())
                    tile = i;
            // A fatal assertion in a void helper only returns from Lay; the calling test goes on,
            // and its later checks on the points and the board show the failure.
            ASSERT_GE(tile, 0) << move.Express << " needs " << tag;
            // The answer is queued before the drag because dropping a joker asks for its letter.
            if (tag == "?") effects.jokerAnswers.push_back(std::string(1, c));
            DragTile(game, tile, kGeometry.SquareLeft(col), kGeometry.SquareTop(row));
        }
    }
    // Empty slots add nothing, so the length of the result is the number of tiles left on the
    // rack.
    std::string Rack() {
        std::string rack;
        for (const TileView& tile : game.Display().PicGamer)
            rack += tile.Tag;
        return rack;
    }
    int HistoryLines() const {
        const std::string& h = game.Display().TxtHisto;
        if (h.empty()) return 0;
        // A history of n moves holds n - 1 line breaks when it has no trailing one, e.g. "01
        // ...\r\n02 ..." counts 2.
        return 1 + static_cast<int>(std::count(h.begin(), h.end(), '\n'));
    }
};

// A robot finds a move for each turn on a copy of the board, the move is laid and validated, and
// every count is checked after each validation until the game ends.
TEST_F(ValidationTest, ATrainingGameIsPlayedByValidationsToItsEnd) {
    resources.Add("DICTIONNAIRE2A12", 102, ReadSourceFile("resources/DICTIONNAIRE2A12.txt"));
    State().Dictionnaire = std::make_shared<ClsDico>();
    State().Dictionnaire->DictionaryOrg();
    draws.seeded = true;
    GameSetUp::SetBagOption(game, 1); // 18 tiles, no joker
    game.CmdNew_Click();
    const std::string tiles = Sorted("MAEEENSSEIUETARECS");
    int score = 0, turns = 0;
    // The 20-turn bound stops the loop if the game never ends.
    while (!State().PartieTerminee && turns < 20) {
        ClsPlateau robot = ProgramBoard();
        robot.SetSquares(game.Fields().PlateauJeu->Squares());
        std::string rack;
        for (const char c : Rack())
            rack += static_cast<char>(c == '?' ? c : c - 'a' + 'A');
        robot.TrouveSolution(rack);
        const std::optional<ClsWord> best = robot.SubSortie(5);
        ASSERT_TRUE(best) << "no move for " << Rack();
        Lay(*best);
        // The points shown before validation must equal what the robot computed for the same move.
        ASSERT_EQ(game.Display().LblPts.Caption, std::to_string(best->CountP)) << best->Express;
        ASSERT_TRUE(game.Display().CmdValider.Enabled);
        game.CmdValider_Click();
        ++turns;
        score += best->CountP;
        EXPECT_EQ(game.Fields().PlateauJeu->GetMot(best->Place), UpperCased(best->Express))
            << "the move is on the board";
        EXPECT_EQ(game.Fields().ScoreJoueur, score);
        EXPECT_EQ(HistoryLines(), turns);
        EXPECT_EQ(game.Fields().CoupEnCours, turns);
        // Board, rack and bag together must always hold exactly the 18 tiles of the bag option:
        // none lost, none duplicated.
        EXPECT_EQ(Sorted(game.AllTiles()), tiles);
        EXPECT_TRUE(game.Display().Enabled);
        EXPECT_FALSE(game.ActionRunning());
    }
    EXPECT_TRUE(State().PartieTerminee);
    EXPECT_TRUE(Rack().empty());
    EXPECT_TRUE(game.Fields().Pioche.empty());
    ASSERT_EQ(effects.sheets.size(), 1u);
    // The score sheet exists at the end of the game but is only shown once 1000 ms of scripted
    // time have passed.
    EXPECT_EQ(effects.sheetsShown, 0);
    time.Advance(1000);
    EXPECT_EQ(effects.sheetsShown, 1);
    EXPECT_EQ(game.Display().LblIndic.Caption, "\r\nFin de la partie.");
    EXPECT_FALSE(game.Display().CmdArret.Visible);
    EXPECT_TRUE(game.Display().CmdGame.Visible);
    EXPECT_EQ(sounds.played.back(), 6);
}

// Option 3 deals a b o l i e ?, so ABOLIES uses all seven tiles. Only one second of the 30 remains
// when the move is laid, and the time runs out while the congratulation box is open.
TEST_F(ValidationTest, ACarrelixIsCheeredAndTimeRunningOutInItsBoxPassesNothing) {
    LoadFixtureDictionary(resources, {"ABOLIES"});
    State().AffichMessage = "Oui";
    State().ChronoPartie = "yes";
    State().Chronometrage = 30;
    GameSetUp::SetBagOption(game, 3); // the rack: a b o l i e ?
    game.CmdNew_Click();
    messages.shown.clear();
    time.Advance(29'000);
    Lay({"abolieS", "H8", 68});
    ASSERT_EQ(game.Display().LblPts.Caption, "68");
    bool nextArmed = false;
    // The hook runs while the box is open; nextArmed records whether the next-turn timer was
    // started by that expiry.
    messages.whileOpen = [&](const ScriptedMessages::Box&) {
        time.Advance(3'000); // the time runs out while the box is open
        nextArmed = game.TimNext()->Active();
    };
    game.CmdValider_Click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, " \r\n  Bravo ! Avec  le  mot ABOLIES ,\r\nvous venez de "
                                      "réaliser un carrelix.      \r\n ");
    EXPECT_EQ(messages.shown[0].code, 0);
    EXPECT_FALSE(nextArmed) << "no pass inside the validation";
    EXPECT_EQ(game.Display().TxtHisto, "01 Camille     ABOLIES         68");
    EXPECT_EQ(game.Fields().ScoreJoueur, 68);
    EXPECT_EQ(Sorted(game.AllTiles()), Sorted("ABOLIE?ANGLAISENTEA"));
    EXPECT_NE(std::find(sounds.played.begin(), sounds.played.end(), 5), sounds.played.end());
    // The next training move has its own think time.
    EXPECT_EQ(game.Display().LblCrono.Caption, "00:30");
    EXPECT_EQ(game.Fields().TempsDepasse, 0);
    messages.whileOpen = nullptr;
    // With the hook removed, another second passes without a second box.
    time.Advance(1'000);
    EXPECT_EQ(messages.shown.size(), 1u);
}

// Emptying the rack is not enough for a carrelix when the bag could not refill it: here the second
// word uses the four tiles left.
TEST_F(ValidationTest, TheRackPlacesTheBagCouldNotFillLayNoCarrelix) {
    LoadFixtureDictionary(resources, {"YEA", "KWXZY"});
    State().AffichMessage = "Oui";
    State().Distribution = "01A01E01K01W01X01Y01Z"; // seven tiles: the bag empties at once
    game.CmdNew_Click();
    // Y, E and A leave k w x z on the rack, and the bag, which held only seven tiles, is already
    // empty.
    Lay({"yea", "H8", 0});
    game.CmdValider_Click();
    ASSERT_TRUE(game.Fields().Pioche.empty());
    ASSERT_EQ(Sorted(Rack()), "kwxz");
    messages.shown.clear();
    sounds.played.clear();
    // Four tiles; the three places emptied by the first word stay over the board.
    Lay({"kwxzY", "8D", 0});
    ASSERT_EQ(game.Display().LblPts.Caption, "60");
    game.CmdValider_Click();
    // 24 is what YEA scored and 60 what KWXZY scores; the final 0 is added for the end of the
    // game.
    EXPECT_EQ(game.Fields().ScoreJoueur, 24 + 60 + 0);
    for (const ScriptedMessages::Box& box : messages.shown)
        EXPECT_EQ(box.text.find("carrelix"), std::string::npos) << box.text;
    // Sound 5 is not played either.
    EXPECT_EQ(std::find(sounds.played.begin(), sounds.played.end(), 5), sounds.played.end());
}

// The seven tiles around a board letter, off every premium but the board letter's: the five
// letters, the board letter and the bonus; the two jokers count nothing.
struct FanfareCase {
    // The word as Lay reads it: lower case from the rack, upper case by jokers.
    const char* word;
    // The rack set before laying, two jokers included.
    std::vector<std::string> rack;
    // The points expected both in the display and in the score.
    int points;
    // Whether a carrelix box and sound 5 must follow.
    bool cheered;
};
// Google Test calls this to name a case in failure output.
void PrintTo(const FanfareCase& c, std::ostream* os) {
    *os << c.word << ", " << c.points << " points";
}

class CarrelixFanfareTest : public ValidationTest,
                            public ::testing::WithParamInterface<FanfareCase> {};

// TA is laid at 11E; the word at E6 crosses it with its sixth letter, the T, and the other seven
// letters come from the rack.
TEST_P(CarrelixFanfareTest, TheWholeRackIsCheeredAboveTheBonusAndSixPoints) {
    const FanfareCase& c = GetParam();
    LoadFixtureDictionary(resources, {UpperCased(c.word)});
    State().AffichMessage = "Oui";
    game.CmdNew_Click();
    GameSetUp::LayWord(game, {"ta", "11E", 0});
    GameSetUp::SetPlayerRack(game, c.rack);
    messages.shown.clear();
    sounds.played.clear();
    Lay({c.word, "E6", 0});
    // RALENTIS scores 56, which is exactly the bonus plus six points, and is not cheered;
    // GALANTES, one point more, is.
    ASSERT_EQ(game.Display().LblPts.Caption, std::to_string(c.points));
    game.CmdValider_Click();
    EXPECT_EQ(game.Fields().ScoreJoueur, c.points);
    const bool cheered = std::any_of(messages.shown.begin(), messages.shown.end(),
                                     [](const ScriptedMessages::Box& box) {
                                         return box.text.find("carrelix") != std::string::npos;
                                     });
    EXPECT_EQ(cheered, c.cheered);
    // The sound is played once for a cheered move and never otherwise.
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), 5), c.cheered ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, CarrelixFanfareTest,
    ::testing::Values(FanfareCase{"ralentIS", {"r", "a", "l", "e", "n", "?", "?"}, 56, false},
                      FanfareCase{"galantES", {"g", "a", "l", "a", "n", "?", "?"}, 57, true}));

TEST_F(ValidationTest, AScoreStopsWhereASavedGameCanKeepIt) {
    LoadFixtureDictionary(resources, {"BOA"});
    GameSetUp::SetBagOption(game, 3);
    game.CmdNew_Click();
    // Four points below the cap, BOA's 10 points would pass it; the score stops at kMaxScore.
    GameSetUp::SetPlayerScore(game, kMaxScore - 4);
    Lay({"boa", "H8", 10});
    game.CmdValider_Click();
    EXPECT_EQ(game.Fields().ScoreJoueur, kMaxScore);
    EXPECT_EQ(game.Display().LblPtsJoueur.Caption, std::to_string(kMaxScore));
    // A game saved with the capped score must read back without throwing.
    EXPECT_NO_THROW(ReadSavedGame(SavedGameValues(game, State()), State().Distribution));
}

// Validation is left enabled with no tile laid; the click must leave history and the modified flag
// untouched and bring every control back to idle.
TEST_F(ValidationTest, AProposalNoLongerLegalChangesNothing) {
    game.CmdNew_Click();
    GameSetUp::SetValidateEnabled(game, true); // left enabled, with nothing on the board
    game.CmdValider_Click();
    EXPECT_TRUE(game.Display().TxtHisto.empty());
    EXPECT_EQ(game.Fields().PartieModifiee, 0);
    EXPECT_TRUE(game.Display().Enabled);
    EXPECT_FALSE(game.Display().BusyPointer);
    EXPECT_FALSE(game.ActionRunning());
    EXPECT_FALSE(game.Display().CmdValider.Enabled);
    EXPECT_EQ(game.Display().LblIndic.BackColor, kLightGrey);
}

TEST_F(ValidationTest, InAClassicGameTheComputerAnswers) {
    LoadFixtureDictionary(resources, {"BOA", "BOAS", "AB", "BA", "BOL", "LOB"});
    State().TypePartie = GameType::Classique;
    GameSetUp::SetBagOption(game, 3);
    // After the player's BOA, the computer plays in the same validation.
    game.CmdNew_Click(); // the player first: rack a b o l i e ?
    Lay({"boa", "H8", 10});
    game.CmdValider_Click();
    EXPECT_EQ(game.Fields().QuiJoue, 1);
    EXPECT_EQ(game.Fields().DemiTour, 1) << "the computer closed the pair";
    EXPECT_EQ(game.Fields().NbTirages, 2);
    EXPECT_EQ(game.Display().LblIndic.Caption, "\r\nCamille, c'est à vous de jouer.");
    EXPECT_TRUE(game.Display().Enabled);
    // Only the player's line is compared; the computer's move follows it in the history.
    EXPECT_EQ(game.Display().TxtHisto.substr(0, 35), "01 Camille     BOA             10\r\n");
    EXPECT_EQ(Sorted(game.AllTiles()), Sorted("ABOLIE?ANGLAISENTEA"));
}

TEST_F(ValidationTest, AValidatedMoveBringsTheHistoryBackIntoView) {
    LoadFixtureDictionary(resources, {"BOA", "BOAS", "AB", "BA", "BOL", "LOB"});
    State().TypePartie = GameType::Classique;
    GameSetUp::SetBagOption(game, 3);
    game.CmdNew_Click();
    // The history is scrolled away before the move; the validation arms TimFra, and one tick later
    // the history is back.
    game.CmdPlus_Click(5);
    Lay({"boa", "H8", 10});
    game.CmdValider_Click();
    EXPECT_EQ(game.Display().PicPlus, 5);
    ASSERT_TRUE(game.TimFra()->Active());
    time.Advance(1);
    EXPECT_EQ(game.Display().PicPlus, 1);
}

TEST_F(ValidationTest, APlayerWhoGoesOutGainsTheComputersLetters) {
    LoadFixtureDictionary(resources, {"BOA", "BOAS"});
    State().TypePartie = GameType::Classique;
    game.CmdNew_Click();
    // The last turn: the bag is empty, the player holds s, the computer K, E and a joker.
    GameSetUp::LayWord(game, {"boa", "H8", 0});
    GameSetUp::SetBag(game, "");
    GameSetUp::SetComputerRack(game, "KE?");
    GameSetUp::SetComputerRackShown(game, "KE?");
    GameSetUp::SetPlayerScore(game, 250);
    GameSetUp::SetComputerScore(game, 200);
    GameSetUp::SetPlayerRack(game, {"s"});
    Lay({"boas", "H8", 6});
    game.CmdValider_Click();
    ASSERT_EQ(effects.sheets.size(), 1u);
    const ScoreSheetView& sheet = effects.sheets[0];
    // Each player's row on the sheet is name, score before, adjustment and final score: 250 + 6 =
    // 256, plus the 11 of K, E and the joker left on the computer's rack, gives 267; the
    // computer's 200 loses those 11 and ends at 189.
    const char* values[] = {"Camille", "256", "+ 11", "267", "Ordinateur", "200", "- 11", "189"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(sheet.LblE[i].Caption, values[i]) << i;
    EXPECT_EQ(game.Fields().ScoreJoueur, 267);
    EXPECT_EQ(game.Fields().ScoreOrdi, 189);
    EXPECT_EQ(game.Display().LblPtsOrdi.Caption, "189");
    EXPECT_TRUE(State().PartieTerminee);
    time.Advance(1000);
    EXPECT_EQ(effects.sheetsShown, 1);
    // Closing the sheet marks the game finished and enables opening a game.
    game.FrmFini_Closed();
    EXPECT_EQ(State().PartieFinie, 1);
    EXPECT_TRUE(game.Display().CmdOuvre.Enabled);
}

} // namespace

namespace {

// A full classic game with the standard distribution, where PlatoRobot plays the player's turns,
// checks tile conservation and the rack after every validation.
TEST_F(ValidationTest, AClassicGameKeepsEveryTileThroughTheTurns) {
    resources.Add("DICTIONNAIRE2A12", 102, ReadSourceFile("resources/DICTIONNAIRE2A12.txt"));
    State().Dictionnaire = std::make_shared<ClsDico>();
    State().Dictionnaire->DictionaryOrg();
    State().TypePartie = GameType::Classique;
    State().Difficulte = 2;
    draws.seeded = true;
    game.CmdNew_Click();
    // The reference is every tile of the standard distribution, sorted.
    const std::string tiles = Sorted(BagFromDistribution(kStandardDistribution));
    for (int turn = 0; turn < 12 && !State().PartieTerminee; ++turn) {
        const std::optional<ClsWord> move = PlatoRobot::Choose(game, State().Dictionnaire, 5);
        ASSERT_TRUE(move) << turn;
        ASSERT_TRUE(PlatoRobot::Lay(game, kGeometry, *move, [&](const std::string& letter) {
            effects.jokerAnswers.push_back(letter);
        }));
        ASSERT_EQ(game.Display().LblPts.Caption, std::to_string(move->CountP)) << move->Express;
        game.CmdValider_Click();
        ASSERT_EQ(Sorted(game.AllTiles()), tiles) << "turn " << turn;
        int onRack = 0;
        for (const TileView& tile : game.Display().PicGamer)
            if (!tile.Tag.empty()) {
                ++onRack;
                EXPECT_TRUE(tile.Visible);
                EXPECT_FALSE(kGeometry.OnBoardSide(tile.Left)) << "turn " << turn;
            }
        // This holds only when the rack is full or the bag is empty: with p tiles in the bag and o
        // on the rack, min(7, p + o) equals o either when o is 7 or when p is 0.
        EXPECT_EQ(onRack, std::min<int>(7, static_cast<int>(game.Fields().Pioche.size()) + onRack))
            << "turn " << turn;
        if (!game.Fields().Pioche.empty()) {
            EXPECT_EQ(onRack, 7) << "turn " << turn << " " << Rack();
        }
    }
}

} // namespace

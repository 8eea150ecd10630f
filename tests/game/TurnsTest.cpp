#include "GameFixture.h"
#include "game/Bag.h"
#include "support/GameSetUp.h"

#include <functional>

namespace {

// Games whose racks come from the tools frame's preset bag "ABOLIE?ANGLAISENTEA": every draw
// takes the bag's first tile, so the player's first rack reads a, b, o, l, i, e, ?.
class TurnsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadFixtureDictionary(resources, {"BOA", "BOAS", "BOL", "LOB", "AN", "NA", "LA", "ANE",
                                          "ABOLIES", "GALA", "SAIN", "SAINE", "ANGLAIS"});
    }
    void Start(std::int32_t type) {
        State().TypePartie = GameTypeOf(type);
        Load();
        GameSetUp::SetBagOption(game, 3);
        game.CmdNew_Click();
        sounds.played.clear();
        messages.shown.clear();
    }
    const TileView& Tile(int i) { return game.Display().PicGamer[i]; }
    std::string AllTilesSorted() { return Sorted(game.AllTiles()); }
    const std::string kBag = Sorted("ABOLIE?ANGLAISENTEA");
};

TEST_F(TurnsTest, ATrainingPassAsksFirstAndEndsTheGame) {
    Start(2);
    DragToSquare(game, 1, 7, 7);
    messages.answers = {kAnswerNo};
    game.CmdSauterTr_Click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].code, 260);
    EXPECT_TRUE(game.Display().TxtHisto.empty());
    EXPECT_EQ(game.Fields().NbPasses, 0);
    EXPECT_FALSE(game.Fields().JoueurAPasse);
    EXPECT_EQ(Tile(1).Left, kGeometry.SquareLeft(7)) << "the laid tile stays";

    GameSetUp::SetPlayerScore(game, 212);
    messages.answers = {kAnswerYes};
    game.CmdSauterTr_Click();
    ASSERT_EQ(effects.sheets.size(), 1u);
    const char* values[] = {"Camille", "-", "-", "212", "-", "-", "-", "-"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(effects.sheets[0].LblE[i].Caption, values[i]) << i;
    EXPECT_EQ(game.Display().TxtHisto, "01 Le joueur passe son tour     0");
    EXPECT_FALSE(kGeometry.OnBoardSide(Tile(1).Left)) << "laid tiles go back first";
    time.Advance(1000);
    EXPECT_EQ(effects.sheetsShown, 1);
}

TEST_F(TurnsTest, ATrainingGameWithoutPointsEndsWithoutASheet) {
    Start(2);
    messages.answers = {kAnswerYes};
    game.CmdSauterTr_Click();
    EXPECT_TRUE(effects.sheets.empty());
    EXPECT_FALSE(game.Display().CmdEnregPart.Visible);
    EXPECT_FALSE(game.Display().CmdArret.Visible);
    EXPECT_EQ(sounds.played, (std::vector<int>{4, 6}));
    time.Advance(2000);
    EXPECT_EQ(effects.sheetsShown, 0);
}

TEST_F(TurnsTest, AClassicPassSendsTheTilesBackAndTheComputerPlays) {
    Start(0);
    effects.jokerAnswers = {"E"};
    DragToSquare(game, 1, 7, 7);
    DragToSquare(game, 6, 8, 7);
    game.CmdSauterTr_Click();
    EXPECT_EQ(Tile(6).Tag, "?");
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(kGeometry.OnBoardSide(Tile(i).Left)) << i;
    EXPECT_TRUE(game.Fields().JoueurAPasse);
    EXPECT_EQ(game.Display().TxtHisto.rfind("01 Le joueur passe son tour     0\r\n01 ", 0), 0u);
    EXPECT_EQ(game.Fields().QuiJoue, 1);
    EXPECT_EQ(game.Display().LblIndic.Caption, "\r\nCamille, c'est à vous de jouer.");
    EXPECT_TRUE(game.Display().Enabled);
    EXPECT_EQ(sounds.played.back(), 2);
    EXPECT_EQ(AllTilesSorted(), kBag);
}

TEST_F(TurnsTest, EachClassicRoundHasOneNumberThroughThePasses) {
    LoadFixtureDictionary(resources, {"BOA", "BOAT"}); // the computer's A N G L A I S make none
    Start(0);
    const auto lay = [&](const std::string& letters, int column) {
        for (const char c : letters) {
            int tile = 0;
            while (tile < 7 &&
                   (Tile(tile).Tag != std::string(1, c) || kGeometry.OnBoardSide(Tile(tile).Left)))
                ++tile;
            ASSERT_LT(tile, 7) << c;
            DragToSquare(game, tile, column++, 7);
        }
        game.CmdValider_Click();
    };
    lay("boa", 7);            // the computer passes: its bag holds fewer than seven tiles
    game.CmdSauterTr_Click(); // and passes again
    lay("t", 10);             // BOAT; the computer passes
    ASSERT_EQ(game.Display().TxtHisto.substr(3, 7), "Camille");
    EXPECT_EQ(HistoryNumbers(game.Display().TxtHisto), (std::vector<int>{1, 1, 2, 2, 3, 3}))
        << game.Display().TxtHisto;
    EXPECT_EQ(game.Display().LblTirage.Caption, "03");
}

TEST_F(TurnsTest, TheFourthPassInARowBlocksTheGame) {
    Start(0);
    GameSetUp::SetPasses(game, 3);
    GameSetUp::SetPlayerScore(game, 150);
    GameSetUp::SetComputerScore(game, 180);
    GameSetUp::SetPlayerRack(game, {"k", "?"});
    GameSetUp::SetComputerRack(game, "ES");
    GameSetUp::SetComputerRackShown(game, "ES");
    game.CmdSauterTr_Click();
    ASSERT_EQ(effects.sheets.size(), 1u);
    const ScoreSheetView& sheet = effects.sheets[0];
    EXPECT_EQ(sheet.LblE[2].Caption, "- 10 + 2");
    EXPECT_EQ(sheet.LblE[6].Caption, "- 2 + 10");
    // Each side lost its own letters and, both racks holding some, gained the other's.
    EXPECT_EQ(game.Fields().ScoreJoueur, 142);
    EXPECT_EQ(game.Fields().ScoreOrdi, 188);
    EXPECT_EQ(game.Fields().QuiJoue, 1) << "the computer did not play again";
}

TEST_F(TurnsTest, AnExchangeReturnsTheTilesAndTheComputerAnswers) {
    State().TypePartie = GameType::Classique;
    Load();
    game.CmdNew_Click(); // the full bag: the rack holds seven A
    const std::string bag = BagFromDistribution(kStandardDistribution);
    ASSERT_TRUE(game.Display().CmdChange.Enabled);
    effects.exchangeAnswer = "0,5,";
    game.CmdChange_Click();
    EXPECT_EQ(effects.exchangeQuestions, 1);
    EXPECT_EQ(game.Display().TxtHisto.rfind("01 Le joueur change des lettres 0", 0), 0u);
    EXPECT_EQ(game.Fields().NbPasses, 0);
    EXPECT_FALSE(game.Fields().JoueurAPasse);
    EXPECT_FALSE(game.Display().CmdSauterTr.Enabled) << "no pass after an exchange";
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(Tile(i).Tag.empty()) << i;
    EXPECT_EQ(Sorted(game.AllTiles()), Sorted(bag));
}

TEST_F(TurnsTest, TheThinkTimeStandsStillWhileTilesAreChosen) {
    State().ChronoPartie = "yes";
    Start(2);
    time.Advance(10'000);
    EXPECT_EQ(game.Display().LblCrono.Caption, "01:50");
    EXPECT_EQ(game.Display().CronoSeconds, 110);
    effects.whileExchanging = [&] { time.Advance(60'000); };
    game.CmdChange_Click(); // cancelled
    time.Advance(1'000);
    EXPECT_EQ(game.Display().LblCrono.Caption, "01:49");
    EXPECT_EQ(game.Display().CronoSeconds, 109);
    EXPECT_TRUE(game.TimChrono()->Active());
}

TEST_F(TurnsTest, StoppingAGame) {
    Start(2);
    GameSetUp::SetHistoryCount(game, 1);
    game.CmdArret_Click(); // one line: no question
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(
        game.Display().LblIndic.Caption,
        "Pour commencer une nouvelle\r\npartie, cliquez sur le bouton\r\n''Nouvelle partie''");
    EXPECT_FALSE(game.Display().CmdArret.Visible);
    EXPECT_TRUE(game.Display().CmdGame.Visible);
    for (const TileView& tile : game.Display().PicGamer)
        EXPECT_FALSE(tile.Visible);

    Start(2);
    GameSetUp::SetHistoryCount(game, 2);
    GameSetUp::SetModified(game, 1);
    messages.answers = {kAnswerNo};
    game.CmdArret_Click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "La partie n'a pas été enregistrée,\r\nvoulez-vous abandonner la partie en cours ?");
    EXPECT_TRUE(game.Display().CmdArret.Visible) << "No: the game goes on";
}

TEST_F(TurnsTest, AfterNoToTheStopQuestionTheClassicGameGoesOn) {
    Start(0);
    GameSetUp::SetHistoryCount(game, 2);
    messages.answers = {kAnswerNo};
    game.CmdArret_Click();
    game.CmdSauterTr_Click();
    EXPECT_EQ(game.Fields().QuiJoue, 1);
    EXPECT_TRUE(game.Display().Enabled);
    EXPECT_TRUE(game.Display().CmdSauterTr.Enabled);
    EXPECT_EQ(AllTilesSorted(), kBag);
}

TEST_F(TurnsTest, DuplicateTurnsLayTheBetterWordAndScoreBothSides) {
    State().Difficulte = 5;
    Start(1);
    ASSERT_EQ(game.Fields().JetonsOrdi, "ABOLIE?");
    // The player plays BOA (10); the computer's best is ABOLIES (68): the computer's word is
    // laid, and each side scores its own.
    DragToSquare(game, 1, 7, 7);
    DragToSquare(game, 2, 8, 7);
    DragToSquare(game, 0, 9, 7);
    game.CmdValider_Click();
    EXPECT_FALSE(game.Display().Enabled);
    time.Advance(500);
    EXPECT_EQ(game.Fields().ScoreJoueur, 10);
    EXPECT_GT(game.Fields().ScoreOrdi, 10);
    EXPECT_EQ(game.Display().TxtHisto.rfind("01 Ordinateur  ", 0), 0u);
    EXPECT_EQ(game.Fields().CoupEnCours, 1) << "one line per turn";
    EXPECT_TRUE(game.Fields().PlateauJeu->Squares() == game.Fields().PlateauDupli->Squares());
    EXPECT_EQ(game.Fields().CoupJoueur, ClsWord{});
    EXPECT_TRUE(game.Display().Enabled);
    EXPECT_EQ(game.Fields().NbTirages, 2);
    EXPECT_EQ(Sorted(game.AllTiles()), kBag);
}

TEST_F(TurnsTest, ATimedDuplicatePassEndsTheTurnASecondLater) {
    State().ChronoPartie = "yes";
    Start(1);
    game.CmdSauterTr_Click();
    EXPECT_EQ(game.Fields().CoupJoueur.CountP, -1);
    time.Advance(500);
    EXPECT_EQ(game.Fields().ScoreOrdi, 0) << "not yet";
    time.Advance(500);
    EXPECT_GT(game.Fields().ScoreOrdi, 0);
    EXPECT_EQ(game.Fields().ScoreJoueur, 0);
    EXPECT_EQ(game.Fields().NbPasses, 0);
    // The pass's line, then the laid word's.
    EXPECT_EQ(
        game.Display().TxtHisto.rfind("01 Le joueur passe son tour     0\r\n02 Ordinateur", 0), 0u);
}

TEST_F(TurnsTest, AnUntimedDuplicateTurnEndsAtTheClocksNextTick) {
    Start(1);
    game.CmdSauterTr_Click();
    EXPECT_FALSE(game.TimPasseEnDupli()->Active());
    time.Advance(1000); // the clock's tick asks for the end
    time.Advance(500);  // and the turn is concluded
    EXPECT_GT(game.Fields().ScoreOrdi, 0);
}

TEST_F(TurnsTest, ADuplicateTurnWithoutAnyWordBlocksTheGame) {
    LoadFixtureDictionary(resources, {"ZZZZ"}); // no word for anybody
    State().ChronoPartie = "yes";
    Start(1);
    game.CmdSauterTr_Click();
    time.Advance(1000);
    ASSERT_EQ(effects.sheets.size(), 1u);
    EXPECT_TRUE(State().PartieTerminee);
}

TEST_F(TurnsTest, ARunOutPassesTheTurnOnceAndClosesTheInputMeanwhile) {
    State().ChronoPartie = "yes";
    State().Chronometrage = 30;
    Start(0);
    time.Advance(30'000);
    ASSERT_EQ(messages.shown.size(), 1u);
    // In the half second before the pass, the player can do nothing more.
    game.CmdSauterTr_Click();
    game.CmdChange_Click();
    DragToSquare(game, 1, 7, 7);
    EXPECT_FALSE(kGeometry.OnBoardSide(Tile(1).Left));
    time.Advance(500);
    const std::string& history = game.Display().TxtHisto;
    EXPECT_EQ(history.rfind("01 Joueur, temps de jeu dépassé 0\r\n", 0), 0u);
    EXPECT_EQ(std::count(history.begin(), history.end(), '\n'), 1) << "one pass, one reply";
    EXPECT_EQ(game.Fields().QuiJoue, 1);
    EXPECT_TRUE(game.Display().CmdSauterTr.Enabled);
    EXPECT_EQ(Sorted(game.AllTiles()), kBag);
}

TEST_F(TurnsTest, RunningOutDuringTheExchangeWarningPassesNothing) {
    State().ChronoPartie = "yes";
    State().Chronometrage = 30;
    State().AffichMessage = "Oui";
    State().TypePartie = GameType::Classique;
    Load();
    game.CmdNew_Click(); // the full bag
    messages.shown.clear();
    messages.answers = {kAnswerYes};
    messages.whileOpen = [&](const ScriptedMessages::Box&) { time.Advance(40'000); };
    effects.exchangeAnswer = "0,";
    game.CmdChange_Click();
    messages.whileOpen = nullptr;
    time.Advance(2'000);
    const std::string& history = game.Display().TxtHisto;
    // The player's exchange, then the computer's turn, and no pass.
    EXPECT_EQ(history.rfind("01 Le joueur change des lettres 0\r\n01 ", 0), 0u) << history;
    EXPECT_EQ(std::count(history.begin(), history.end(), '\n'), 1) << history;
    EXPECT_EQ(history.find("JoueurTimer"), std::string::npos);
    EXPECT_EQ(history.find("dépassé"), std::string::npos);
    EXPECT_EQ(messages.shown.size(), 1u) << "the warning only";
    EXPECT_EQ(game.Fields().QuiJoue, 1);
    EXPECT_EQ(Sorted(game.AllTiles()), Sorted(BagFromDistribution(kStandardDistribution)));
}

// "No" to ending a timed training game on its run-out reopens the turn with the tiles where
// they were laid: the live check runs on them, and a legal word can be validated at once.
TEST_F(TurnsTest, ATrainingTurnReopenedAfterItsRunOutChecksTheTilesLaid) {
    State().ChronoPartie = "yes";
    State().Chronometrage = 30;
    struct Case {
        const char* laid;
        std::vector<int> tiles; // b, o, a across from H8
        bool validates;
        const char* points;
    };
    const Case cases[] = {
        {"BOA", {1, 2, 0}, true, "10"}, {"B alone", {1}, false, "0"}, {"nothing", {}, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.laid);
        Start(2);
        for (std::size_t k = 0; k < c.tiles.size(); ++k)
            DragToSquare(game, c.tiles[k], 7 + static_cast<int>(k), 7);
        ASSERT_EQ(game.Display().CmdValider.Enabled, c.validates);
        // The run-out's box, then "No" to ending the game on the pass.
        messages.answers = {kAnswerOk, kAnswerNo};
        time.Advance(30'000);
        EXPECT_FALSE(game.Display().CmdValider.Enabled) << "closed until the pass";
        time.Advance(1'000);
        ASSERT_EQ(messages.shown.size(), 2u);
        EXPECT_EQ(messages.shown[1].code, 260) << "the training pass's question";
        EXPECT_TRUE(game.Display().CmdSauterTr.Enabled) << "the turn is open again";
        EXPECT_EQ(game.Display().CmdValider.Enabled, c.validates);
        EXPECT_EQ(game.Display().PicBut22, c.validates);
        EXPECT_EQ(game.Display().LblPts.Caption, c.points);
        EXPECT_EQ(game.Display().LblCrono.Caption, "00:30") << "with a fresh think time";
        game.CmdValider_Click();
        EXPECT_EQ(game.Fields().ScoreJoueur, c.validates ? 10 : 0);
        EXPECT_EQ(Sorted(game.AllTiles()), kBag);
        game.Unload();
    }
}

TEST_F(TurnsTest, APendingRunOutDiesWithTheGame) {
    State().ChronoPartie = "yes";
    State().Chronometrage = 30;
    Start(0);
    time.Advance(30'000);
    ASSERT_TRUE(game.TimNext()->Active());
    game.CmdArretBis_Click();
    time.Advance(1000);
    EXPECT_TRUE(game.Display().TxtHisto.empty()) << "no pass of a stopped game";
}

TEST_F(TurnsTest, AfterARunOutTheHintComesBackWithTheNextTurn) {
    State().ChronoPartie = "yes";
    State().Chronometrage = 30;
    for (std::int32_t type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        Start(type);
        // The run-out's box, then in a training game "No" to ending the game on the pass.
        messages.answers = {kAnswerOk, kAnswerNo};
        time.Advance(30'000);
        EXPECT_FALSE(game.Display().CmdSolution.Enabled);
        time.Advance(1'000);
        ASSERT_GE(messages.shown.size(), 1u);
        EXPECT_NE(messages.shown[0].text.find("dépassé"), std::string::npos);
        EXPECT_TRUE(game.Display().CmdSauterTr.Enabled) << "the player's next turn";
        EXPECT_TRUE(game.Display().CmdSolution.Enabled);
        effects.hints.clear();
        effects.boardMessages.clear();
        game.CmdSolution_Click();
        EXPECT_EQ(effects.hints.size() + effects.boardMessages.size(), 1u) << "a hint is given";
        game.Unload();
    }
}

TEST_F(TurnsTest, AGameThatIsOverAsksNothingAboutAbandoningIt) {
    struct Case {
        const char* how;
        std::int32_t type;
    };
    for (const Case& c : {Case{"stopped", 0}, Case{"passed at 0 points", 2}}) {
        SCOPED_TRACE(c.how);
        Start(c.type);
        // Two lines written: a running game would ask whether to abandon it.
        GameSetUp::SetHistoryCount(game, 2);
        GameSetUp::SetHistory(game, "01 Le joueur passe son tour 0\r\n01 Ordinateur  la 2");
        messages.answers = {kAnswerYes};
        if (c.type == 2)
            game.CmdSauterTr_Click();
        else
            game.CmdArret_Click();
        EXPECT_EQ(game.FormUnloadQuestion().text, "               Quitter le jeu ?");
        EXPECT_EQ(game.FormUnloadQuestion().code, 4);
        if (c.type == 2) {
            EXPECT_EQ(game.Display().LblIndic.Caption, "\r\nFin de la partie.");
        }
        game.Unload();
    }
}

// A tile held with the mouse when the player's turn ends goes back where it was grabbed, and
// whatever the mouse does with it afterwards changes nothing.
TEST_F(TurnsTest, EveryEndOfTheTurnPutsTheHeldTileBackAndIgnoresTheMouseAfterwards) {
    struct Case {
        const char* end;
        bool fromBoard;
        // Where the held tile must stand once the turn has ended: where it was grabbed, or on
        // the rack when the end sends laid tiles back.
        bool backOnRack;
        std::function<void(Game&, VirtualTime&)> act;
    };
    const auto runOut = [](Game&, VirtualTime& time) { time.Advance(30'000); };
    const auto pass = [](Game& game, VirtualTime&) { game.CmdSauterTr_Click(); };
    const auto validate = [](Game& game, VirtualTime&) { game.CmdValider_Click(); };
    const auto stop = [](Game& game, VirtualTime&) { game.CmdArretBis_Click(); };
    const auto newGame = [](Game& game, VirtualTime&) {
        GameSetUp::SetBagOption(game, 3);
        game.CmdNew_Click();
    };
    // A run-out's pass and a pass send the laid tiles back; a validation takes BOA off the rack
    // and draws anew.
    const Case cases[] = {
        {"run-out", false, true, runOut},      {"run-out", true, true, runOut},
        {"pass", false, true, pass},           {"pass", true, true, pass},
        {"validation", false, true, validate}, {"validation", true, true, validate},
        {"stop", false, true, stop},           {"stop", true, false, stop},
        {"new game", false, true, newGame},
    };
    State().ChronoPartie = "yes";
    State().Chronometrage = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.end) + (c.fromBoard ? ", grabbed on the board" : ""));
        Start(0);
        game.GameSaved("Dimanche");
        // BOA across from H8, then the a (from the board) or the l (from the rack) held over
        // another square.
        DragToSquare(game, 1, 7, 7);
        DragToSquare(game, 2, 8, 7);
        DragToSquare(game, 0, 9, 7);
        const int held = c.fromBoard ? 0 : 3;
        const int grabLeft = Tile(held).Left, grabTop = Tile(held).Top;
        game.PicGamer_MouseDown(held);
        game.PicGamer_MouseMove(held, kGeometry.SquareLeft(3) + 9, kGeometry.SquareTop(3) + 4);
        messages.whileOpen = [&](const ScriptedMessages::Box&) {
            // The run-out's box shows the tile back already.
            EXPECT_EQ(Tile(held).Left, grabLeft);
            EXPECT_EQ(Tile(held).Top, grabTop);
        };
        c.act(game, time);
        messages.whileOpen = nullptr;
        time.Advance(1'000); // what the end left pending: a run-out's pass, the computer's turn

        EXPECT_EQ(messages.shown.size(), std::string(c.end) == "run-out" ? 1u : 0u);
        EXPECT_EQ(game.Fields().PositionSouris.tile, -1);
        if (c.backOnRack) {
            EXPECT_FALSE(kGeometry.OnBoardSide(Tile(held).Left));
        } else {
            EXPECT_EQ(std::pair(Tile(held).Left, Tile(held).Top), std::pair(grabLeft, grabTop));
        }
        if (std::string(c.end) == "validation") {
            EXPECT_NE(game.Display().TxtHisto.find("BOA"), std::string::npos) << "BOA, as laid";
        }
        ExpectRackPlacesAgree(game);

        // The mouse lets go of the tile later, over the tile standing at rack place 5.
        const std::array<TileView, 7> tiles = game.Display().PicGamer;
        const std::array<RackPlace, 7> places = game.Fields().JetonsPoses;
        sounds.played.clear();
        game.PicGamer_MouseMove(held, kGeometry.PlaceLeft(5) + 8, kGeometry.PlaceTop() + 5);
        game.PicGamer_MouseUp(held);
        EXPECT_TRUE(sounds.played.empty()) << "no drop";
        EXPECT_EQ(game.Fields().JetonsPoses, places);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(std::pair(Tile(i).Left, Tile(i).Top), std::pair(tiles[i].Left, tiles[i].Top))
                << i;
        EXPECT_EQ(game.Fields().NomPartie, "Dimanche");
        EXPECT_FALSE(game.Fields().PartieRestauree);
    }
}

} // namespace

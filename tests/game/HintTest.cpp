/*
 * Tests the hint button, first through its pure helpers (place to position text, summary,
 * short-word definitions, cross-hair geometry) and then through CmdSolution_Click in whole games.
 * The game tests install a small dictionary and the short-word list, start from a preset bag and
 * set racks and counters through GameSetUp. They read the hint box from effects.hints, the board
 * mark from Display().HintMark and timers through the fixture's clock. They check the best move
 * and its definition, that a hint changes no score, history or tile, that the second hint without
 * a move ends the game, the marker's blinking, and how a hint meets a time-out or the computer's
 * search.
 */
#include "game/Hint.h"

#include "GameFixture.h"
#include "GameInvariants.h"
#include "common/Events.h"
#include "common/TextLines.h"
#include "support/GameSetUp.h"

namespace {

// The two- and three-letter list's first lines and its last, in Windows-1252.
const std::string kM23 = "AA\247AA$ - n - Coul\351e de lave, \340 Hawaii.\r\n"
                         "AAS\247AAS$ - n - Pluriel de AA.\r\n"
                         "ZUT\247ZUT$ - interj - Marque le d\351pit.";

// Games whose racks come from the tools frame's preset bag "ABOLIE?ANGLAISENTEA", the player
// first: the player's rack reads a, b, o, l, i, e, ? and the computer's A, N, G, L, A, I, S.
class HintTest : public GameTest {
protected:
    // Each game gets the short-word list and the player beginning, so the racks come out as the
    // class comment gives.
    void SetUp() override {
        GameTest::SetUp();
        State().LignesM23 = TextLines::Own(kM23);
        State().PremierTour = 1;
    }
    // Hooks set in these tests capture locals by reference, so the hook is cleared before they go
    // out of scope.
    void TearDown() override {
        SetEventsHook({});
        GameTest::TearDown();
    }
    // `bag`: the tools frame's preset bag, 0 the full one.
    void Start(std::int32_t type, const std::vector<std::string>& words, int bag = 3) {
        // The dictionary and game type are set before Unload and Load, so each case of a loop gets
        // a fresh window with its own words. A reload also resets window-wide counters such as
        // CompteSansSolution, which CmdNew_Click alone keeps. The start's sounds are cleared so a
        // test sees only those of the hint.
        LoadFixtureDictionary(resources, words);
        State().TypePartie = GameTypeOf(type);
        game.Unload();
        Load();
        GameSetUp::SetBagOption(game, bag);
        game.CmdNew_Click();
        sounds.played.clear();
    }
    // Picture i of the player's rack.
    const TileView& Tile(int i) { return game.Display().PicGamer[i]; }
    // Gives the rack places the tiles `letters`, one a place, the rest empty.
    void Rack(const std::string& letters) {
        // Each character becomes one tag: "k?" gives the places k and ? and leaves the rest empty.
        std::vector<std::string> tags;
        for (const char letter : letters)
            tags.emplace_back(1, letter);
        GameSetUp::SetPlayerRack(game, tags);
    }
    const HintMarkView& Mark() const { return game.Display().HintMark; }
    // True if any part of the mark shows: either cross-hair line or the marker picture.
    bool MarkShown() const { return Mark().LinVx || Mark().LinVy || Mark().ImgXY; }
};

// A place may give the row letter first or the column number first, and the text is always letter,
// dash, number: "15O" gives "O-15". Empty text, row P, columns 16 and 0, and a number alone are
// refused.
TEST(HintHelpers, PlacesAcrossAndDownGiveTheSamePositionText) {
    struct Case {
        std::string place;
        std::string position;
    };
    for (const Case& c : {Case{"H8", "H-8"}, Case{"8H", "H-8"}, Case{"A1", "A-1"},
                          Case{"15O", "O-15"}, Case{"O15", "O-15"}, Case{"3K", "K-3"}}) {
        const std::optional<HintSquare> square = HintSquareOf(c.place);
        ASSERT_TRUE(square) << c.place;
        EXPECT_EQ(PositionText(*square), c.position) << c.place;
    }
    for (const char* place : {"", "P1", "H16", "H0", "8"})
        EXPECT_FALSE(HintSquareOf(place)) << place;
}

// The direction keeps its leading space, so the summary shows one space before it, while
// PositionLine adds another and shows two.
TEST(HintHelpers, TheSummaryTellsWordPositionDirectionAndPoints) {
    HintView view{"BOA", "H-8", " Horizontal", 12, ""};
    EXPECT_EQ(HintSummary(view, "\r\n"),
              "Solution: BOA\r\nPosition: H-8 Horizontal\r\nNombre de points: 12");
    EXPECT_EQ(view.PositionLine(), "H-8  Horizontal");
}

// The look-up ignores case ("aas" finds AAS) and returns the rest of the line after the dollar,
// leading space included. "A" is not matched by the AA line, and a word missing from the list
// gives nullopt.
TEST(HintHelpers, ShortWordsTakeTheTextAfterTheDollarOfTheirLine) {
    const TextLines lines = TextLines::Own(kM23);
    EXPECT_EQ(ShortWordDefinition(lines, "AA"), " - n - Coulée de lave, à Hawaii.");
    EXPECT_EQ(ShortWordDefinition(lines, "aas"), " - n - Pluriel de AA.");
    EXPECT_EQ(ShortWordDefinition(lines, "ZUT"), " - interj - Marque le dépit.");
    EXPECT_EQ(ShortWordDefinition(lines, "A"), std::nullopt);
    EXPECT_EQ(ShortWordDefinition(lines, "EU"), std::nullopt);
}

// Squares are 46 pixels after a one-pixel line, so column 7 starts at 7 * 46 = 322. Its middle is
// 322 + 24 = 346, and the marker sits one pixel in, at 323.
TEST(HintHelpers, TheCrossHairCrossesAtTheSquaresMiddle) {
    // The board window's picture: 15 squares of 46 pixels and a line around them.
    const CrossHair h = CrossHairAt(691, 7, 7);
    EXPECT_EQ(h.x, 346);
    EXPECT_EQ(h.y, 346);
    EXPECT_EQ(h.top, 322);
    EXPECT_EQ(h.left, 322);
    EXPECT_EQ(h.markerLeft, 323);
    EXPECT_EQ(h.markerTop, 323);
    EXPECT_EQ(h.square, 46);
    EXPECT_EQ(CrossHairAt(691, 0, 14).x, 14 * 46 + 24);
}

// Words of two or three letters take their definition from the short-word list: the box prefixes
// "Définition: " and the board label prefixes the word. ABAT takes its definition from LignesDef,
// where the box shows "nom" and the board label only the text. EU is in neither list, so both are
// empty. Each case first puts text on the board label to show the hint replaces it.
TEST_F(HintTest, TheBestMoveComesWithItsDefinition) {
    // A definition for the look-up of longer words.
    State().ListeMots = TextLines::Own(WordListResource({"ABAT"}));
    State().MaxMots = 0;
    State().LignesDef =
        TextLines::Own("[Cont]\r\n 1= n\247Action d'abattre.\r\n" + std::string(3, '\0'));
    struct Case {
        std::string word;
        std::string rack;
        std::string boxDefinition;
        std::string boardDefinition;
    };
    const Case cases[] = {
        {"AA", "aa", "Définition:  - n - Coulée de lave, à Hawaii.",
         "AA:  - n - Coulée de lave, à Hawaii."},
        {"ZUT", "zut", "Définition:  - interj - Marque le dépit.",
         "ZUT:  - interj - Marque le dépit."},
        {"ABAT", "tbaa", "Définition: nom - Action d'abattre.", "Action d'abattre."},
        {"EU", "eu", "", ""},
    };
    for (const Case& c : cases) {
        Start(2, {c.word});
        effects.hints.clear();
        // The rack's order does not matter: tbaa still yields ABAT.
        Rack(c.rack);
        game.ShowDefinition("AVANT: un mot.");
        game.CmdSolution_Click();
        ASSERT_EQ(effects.hints.size(), 1u) << c.word;
        const HintView& hint = effects.hints[0];
        EXPECT_EQ(hint.word, c.word);
        EXPECT_EQ(hint.definition, c.boxDefinition) << c.word;
        EXPECT_EQ(game.Display().LblDef.Caption, c.boardDefinition) << c.word;
        // The first word lies across the centre, its points doubled there.
        EXPECT_EQ(hint.direction, " Horizontal") << c.word;
        EXPECT_EQ(hint.position.substr(0, 2), "H-") << c.word;
        EXPECT_EQ(game.Display().LblIndic.Caption,
                  "Solution: " + c.word + "\r\nPosition: " + hint.position +
                      " Horizontal\r\nNombre de points: " + std::to_string(hint.points))
            << c.word;
        EXPECT_GT(hint.points, 0);
        EXPECT_FALSE(game.Display().LblIndic.Bold);
        // With the board empty, the whole mark shows on row 7, letter H, and lies horizontal.
        EXPECT_TRUE(Mark().ImgXY && Mark().LinVx && Mark().LinVy) << c.word;
        EXPECT_EQ(Mark().Row, 7);
        EXPECT_FALSE(Mark().Vertical);
        EXPECT_EQ(sounds.played, std::vector<int>{3}) << "the box rings";
    }
}

// Column 1 drops LinVy and row A drops LinVx, so A-1 shows the marker alone. The history count of
// 3 keeps the first-move direction rule of the next test out of the way.
TEST_F(HintTest, TheCrossHairLeavesOutTheLinesOfTheFirstColumnAndRow) {
    Start(2, {"AA"});
    GameSetUp::SetHistoryCount(game, 3);
    struct Case {
        std::string column, row;
        int c, r;
        bool linVx, linVy;
    };
    for (const Case& k : {Case{"8", "H", 7, 7, true, true}, Case{"1", "H", 0, 7, true, false},
                          Case{"8", "A", 7, 0, false, true}, Case{"1", "A", 0, 0, false, false},
                          Case{"15", "O", 14, 14, true, true}}) {
        game.SubPositionSolution(k.column, k.row);
        EXPECT_EQ(Mark().Column, k.c);
        EXPECT_EQ(Mark().Row, k.r);
        EXPECT_EQ(Mark().LinVx, k.linVx) << k.column << k.row;
        EXPECT_EQ(Mark().LinVy, k.linVy) << k.column << k.row;
        EXPECT_TRUE(Mark().ImgXY);
    }
}

// With no move made (coup 0), row H makes the marker horizontal, column 8 on another row makes it
// vertical, and any other square keeps the earlier direction, as 3C does. After moves (coup 2),
// the earlier direction always stays.
TEST_F(HintTest, BeforeTheFirstMoveTheSquareTellsTheDirection) {
    Start(2, {"AA"});
    struct Case {
        std::int16_t coup;
        std::string column, row;
        bool before, after;
    };
    for (const Case& c :
         {Case{0, "8", "D", 0, 1}, Case{0, "8", "H", 1, 0}, Case{0, "5", "H", 1, 0},
          Case{0, "3", "C", 1, 1}, Case{2, "8", "D", 0, 0}, Case{2, "8", "H", 1, 1}}) {
        GameSetUp::SetHistoryCount(game, c.coup);
        GameSetUp::SetHintVertical(game, c.before);
        game.SubPositionSolution(c.column, c.row);
        EXPECT_EQ(game.Display().HintMark.Vertical, c.after) << c.coup << " " << c.column << c.row;
    }
}

// The hint's text keeps the search's " Vertical", while the marker is then turned horizontal by
// the first-move rule for row H, because no history line exists yet.
TEST_F(HintTest, TheDirectionTextIsTakenBeforeTheFirstMoveCorrection) {
    // A game opened with a letter on the board and no history line yet: the best move is AS
    // down from the centre, onto the S.
    Start(2, {"AS"});
    GameSetUp::SetSquare(game, 7, 8, "s");
    GameSetUp::SetFirstWordPlayed(game, true);
    Rack("a");
    game.CmdSolution_Click();
    ASSERT_EQ(effects.hints.size(), 1u);
    EXPECT_EQ(effects.hints[0].position, "H-8");
    EXPECT_EQ(effects.hints[0].direction, " Vertical");
    EXPECT_NE(game.Display().LblIndic.Caption.find("Position: H-8 Vertical"), std::string::npos);
    EXPECT_FALSE(Mark().Vertical) << "row H makes the marker horizontal";
}

// In each game type, scores, passes, history, move number, tiles and board are taken before the
// hint and must be unchanged after it. The window must be idle again. ABOLIES comes from a, b, o,
// l, i, e with the joker as S.
TEST_F(HintTest, AHintCostsNothing) {
    for (const std::int32_t type : {0, 1, 2}) {
        Start(type, {"BOA", "BOL", "LOB", "ABOLIES"});
        effects.hints.clear();
        GameSetUp::SetPlayerScore(game, 40);
        GameSetUp::SetComputerScore(game, 55);
        GameSetUp::SetPasses(game, 2);
        const std::string history = game.Display().TxtHisto;
        const std::int16_t coup = game.Fields().CoupEnCours;
        const std::string tiles = Sorted(game.AllTiles());
        const BoardSquares board = game.Fields().PlateauJeu->Squares();
        game.CmdSolution_Click();
        ASSERT_EQ(effects.hints.size(), 1u) << type;
        EXPECT_EQ(effects.hints[0].word, "ABOLIES");
        EXPECT_EQ(game.Fields().ScoreJoueur, 40) << type;
        EXPECT_EQ(game.Fields().ScoreOrdi, 55) << type;
        EXPECT_EQ(game.Fields().NbPasses, 2) << type;
        EXPECT_EQ(game.Display().TxtHisto, history) << type;
        EXPECT_EQ(game.Fields().CoupEnCours, coup) << type;
        EXPECT_EQ(Sorted(game.AllTiles()), tiles) << type;
        EXPECT_EQ(game.Fields().PlateauJeu->Squares().cells, board.cells) << type;
        EXPECT_TRUE(game.Display().Enabled) << type;
        EXPECT_FALSE(game.Display().BusyPointer) << type;
        EXPECT_FALSE(game.ActionRunning()) << type;
        EXPECT_EQ(game.Fields().CompteSansSolution, 0) << type;
    }
}

// ZZZZ cannot be formed from k, a, b, e and a joker. Two jokers make only a pointless AA, which
// counts as no move. In both cases the box message replaces the hint, the failure count goes from
// 0 to 1, and nothing else moves.
TEST_F(HintTest, WithoutAMoveTheBoxSaysSoAndNothingElseChanges) {
    struct Case {
        std::vector<std::string> words;
        std::string rack;
    };
    // No word at all, and only a word of jokers, worth nothing.
    for (const Case& c : {Case{{"ZZZZ"}, "kabe?"}, Case{{"AA"}, "??"}}) {
        Start(0, c.words);
        GameSetUp::SetHintsWithoutMove(game, 0);
        Rack(c.rack);
        GameSetUp::SetPlayerScore(game, 12);
        game.CmdSolution_Click();
        EXPECT_TRUE(effects.hints.empty()) << c.rack;
        EXPECT_EQ(effects.boardMessages, std::vector<std::string>{"Pas de solution possible."});
        effects.boardMessages.clear();
        EXPECT_EQ(game.Fields().CompteSansSolution, 1);
        EXPECT_EQ(game.Fields().ScoreJoueur, 12);
        EXPECT_TRUE(game.Display().TxtHisto.empty());
        EXPECT_EQ(game.Display().LblIndic.Caption, "");
        EXPECT_FALSE(MarkShown());
        EXPECT_FALSE(game.TimCligno()->Active());
        EXPECT_TRUE(game.Display().CmdArret.Visible) << "the game goes on";
        EXPECT_TRUE(game.Display().CmdSolution.Enabled);
        EXPECT_TRUE(game.Display().Enabled);
    }
}

// Worked scores: in a classic game the player has 150 - 10 + 2 = 142 and the computer 180 - 2 + 10
// = 188. In duplicate each side only loses its own letters: 140 and 178. In training both scores
// stay put.
TEST_F(HintTest, TheSecondHintWithoutAMoveEndsTheGame) {
    struct Case {
        std::int32_t type;
        std::vector<std::string> sheet; // LblE 0..7 as the sheet shows them
        int player, computer;           // the scores after the end
    };
    // Rack K and a joker (10 points), the computer's E and S (2 points); 150 and 180 before.
    const Case cases[] = {
        // Each side loses its own letters; the classic sheet gives each the other's.
        {0,
         {"Camille", "150", "- 10 + 2", "142", "Ordinateur", "180", "- 2 + 10", "188"},
         142,
         188},
        {1, {"Camille", "150", "- 10", "140", "Ordinateur", "180", "- 2", "178"}, 140, 178},
        // As when the player passes in a training game.
        {2, {"Camille", "-", "-", "150", "-", "-", "-", "-"}, 150, 180},
    };
    for (const Case& c : cases) {
        Start(c.type, {"ZZZZ"});
        GameSetUp::SetHintsWithoutMove(game, 0);
        effects.sheets.clear();
        effects.sheetsShown = 0;
        GameSetUp::SetPlayerScore(game, 150);
        GameSetUp::SetComputerScore(game, 180);
        game.CmdSolution_Click();
        // The first hint without a move only counts; it must not end the game.
        ASSERT_TRUE(effects.sheets.empty()) << c.type;
        // A tile laid meanwhile goes back to the rack before the count.
        DragToSquare(game, 1, 7, 7);
        ASSERT_TRUE(kGeometry.OnBoardSide(Tile(1).Left));
        Rack("k?");
        GameSetUp::SetComputerRack(game, "ES");
        GameSetUp::SetComputerRackShown(game, "ES");
        effects.boardMessages.clear();
        game.CmdSolution_Click();
        EXPECT_TRUE(effects.boardMessages.empty()) << "no box at the end";
        ASSERT_EQ(effects.sheets.size(), 1u) << c.type;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(effects.sheets[0].LblE[i].Caption, c.sheet[i]) << c.type << " " << i;
        EXPECT_EQ(game.Fields().ScoreJoueur, c.player) << c.type;
        EXPECT_EQ(game.Fields().ScoreOrdi, c.computer) << c.type;
        EXPECT_FALSE(kGeometry.OnBoardSide(Tile(1).Left)) << c.type;
        EXPECT_FALSE(game.Display().CmdArret.Visible);
        EXPECT_FALSE(game.Display().CmdSolution.Enabled);
        EXPECT_FALSE(game.ActionRunning());
        EXPECT_EQ(game.Display().LblIndic.Caption, "");
        // The end sheet is shown only when the full 1000 ms have passed, not at 999.
        time.Advance(999);
        EXPECT_EQ(effects.sheetsShown, 0);
        time.Advance(1);
        EXPECT_EQ(effects.sheetsShown, 1) << c.type;
    }
}

// The failure of the first game carries into the second, where the next failure is the second and
// ends it. Only a reload of the window brings the count back to 0.
TEST_F(HintTest, TheFailuresCountAcrossTheGamesOfOneWindow) {
    Start(2, {"ZZZZ"});
    game.CmdSolution_Click();
    game.CmdArretBis_Click();
    game.CmdNew_Click();
    GameSetUp::SetPlayerScore(game, 30);
    game.CmdSolution_Click();
    EXPECT_EQ(effects.boardMessages.size(), 1u);
    EXPECT_EQ(effects.sheets.size(), 1u) << "the second failure ends the new game";
    game.Unload();
    Load();
    game.CmdNew_Click();
    EXPECT_EQ(game.Fields().CompteSansSolution, 0);
}

// The blink timer flips the marker every 400 ms: hidden, shown, hidden, shown, then it stops with
// the marker shown.
TEST_F(HintTest, TheMarkerBlinksFourTimesAndStaysShown) {
    Start(2, {"BOA"});
    game.CmdSolution_Click();
    ASSERT_TRUE(Mark().ImgXY);
    ASSERT_TRUE(game.TimCligno()->Active());
    for (const bool shown : {false, true, false, true}) {
        time.Advance(400);
        EXPECT_EQ(Mark().ImgXY, shown);
    }
    EXPECT_FALSE(game.TimCligno()->Active());
    time.Advance(2000);
    EXPECT_TRUE(Mark().ImgXY);
    EXPECT_TRUE(Mark().LinVx && Mark().LinVy) << "the cross-hair stays";

    // A game that ends meanwhile takes the marker away at the next tick.
    game.CmdSolution_Click();
    time.Advance(800);
    ASSERT_TRUE(Mark().ImgXY);
    game.SubFinBlocage();
    time.Advance(400);
    EXPECT_FALSE(Mark().ImgXY);
    EXPECT_FALSE(game.TimCligno()->Active());
}

// A laid tile, a pass, an exchange and a stop each remove the whole mark and stop the blinking.
TEST_F(HintTest, TheMarkGoesWithThePlayersNextMove) {
    const std::vector<std::pair<std::string, std::function<void()>>> moves = {
        {"drop", [&] { DragToSquare(game, 0, 2, 2); }},
        {"pass", [&] { game.CmdSauterTr_Click(); }},
        {"exchange",
         [&] {
             effects.exchangeAnswer = "0,";
             game.CmdChange_Click();
         }},
        {"stop", [&] { game.CmdArretBis_Click(); }},
    };
    for (const auto& [name, move] : moves) {
        Start(0, {"AA"}, 0); // seven A on each rack
        game.CmdSolution_Click();
        ASSERT_TRUE(MarkShown()) << name;
        move();
        EXPECT_FALSE(MarkShown()) << name;
        EXPECT_FALSE(game.TimCligno()->Active()) << name;
    }
}

// The hook fires once, while the hint's search runs, and moves the clock 130 s. The whileHinting
// check shows that inside the hint box the time-out is already flagged and the clock reset, but no
// pass is written yet.
TEST_F(HintTest, ATimeOutDuringTheSearchWaitsForTheHintsEnd) {
    State().ChronoPartie = "yes";
    Start(0, {"BOA", "BOL", "LOB", "ANGLAIS", "LA"});
    bool ranOut = false;
    SetEventsHook(
        [&] {
            if (game.ActionRunning() && !ranOut) {
                ranOut = true;
                time.Advance(130'000); // past the move's two minutes
            }
        },
        0);
    effects.whileHinting = [&] {
        EXPECT_EQ(game.Fields().TempsDepasse, 1);
        EXPECT_EQ(game.Display().LblCrono.Caption, "00:00");
        EXPECT_EQ(game.Display().CronoSeconds, 0) << "the box closes on the time up";
        EXPECT_TRUE(game.Display().TxtHisto.empty()) << "no pass inside the hint";
    };
    game.CmdSolution_Click();
    SetEventsHook({});
    ASSERT_TRUE(ranOut);
    ASSERT_EQ(effects.hints.size(), 1u);
    EXPECT_TRUE(game.Display().TxtHisto.empty());
    EXPECT_TRUE(messages.shown.empty());
    // The run-out comes at the clock's next tick, and its pass half a second later.
    time.Advance(1000);
    EXPECT_EQ(messages.shown.size(), 1u);
    time.Advance(500);
    EXPECT_NE(game.Display().TxtHisto.find("temps de jeu dépassé"), std::string::npos)
        << game.Display().TxtHisto;
    EXPECT_EQ(GameInvariants::HistoryLines(game), 2) << "one pass, one answer";
    EXPECT_EQ(game.Fields().QuiJoue, 1);
    time.Advance(10'000);
    EXPECT_EQ(GameInvariants::HistoryLines(game), 2);
}

// For classic and duplicate games with the computer beginning, the hook presses the hint once
// while the computer's search runs. It enables the button first so the press reaches the handler.
TEST_F(HintTest, AHintPressedDuringTheComputersSearchDoesNothing) {
    for (const std::int32_t type : {0, 1}) {
        State().PremierTour = 2; // the computer begins a classic game
        bool pressed = false;
        SetEventsHook(
            [&] {
                const bool searching =
                    game.Fields().PlateauJeu && game.Fields().PlateauJeu->SubCherche();
                const bool duplicate =
                    game.Fields().PlateauDupli && game.Fields().PlateauDupli->SubCherche();
                if (pressed || !(searching || duplicate)) return;
                pressed = true;
                GameSetUp::SetHintEnabled(game, true);
                game.CmdSolution_Click();
                // The hint's own search must not have started: its searching text is not shown.
                EXPECT_NE(game.Display().LblIndic.Caption, "\r\nRecherche d'une solution...");
            },
            0);
        effects.hints.clear();
        effects.boardMessages.clear();
        // The computer's search, and so the hook's press, happens inside the CmdNew_Click that
        // Start makes.
        Start(type, {"BOA", "BOL", "LOB", "ANGLAIS", "LA", "AGA"});
        SetEventsHook({});
        ASSERT_TRUE(pressed) << type;
        EXPECT_TRUE(effects.hints.empty()) << type;
        EXPECT_EQ(game.Fields().CompteSansSolution, 0) << type;
        EXPECT_FALSE(game.ActionRunning());
        // The search must have gone on: the computer scores in a classic game, and in duplicate at
        // least two solutions are found.
        EXPECT_GT(type == 0 ? game.Fields().ScoreOrdi
                            : game.Fields().PlateauDupli->SolutionCount() - 1,
                  0)
            << "the computer's search went on";
    }
}

} // namespace

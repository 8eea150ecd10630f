#include "GameFixture.h"
#include "support/GameSetUp.h"

namespace {

// A training game whose rack holds a, b, o, l, i, e and a joker, in that order.
class DraggingTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadFixtureDictionary(resources, {"BOA", "BOAS", "BOL", "LIE", "LOB", "OLE", "ABOLIE"});
        State().TypePartie = GameType::Entrainement;
        Load();
        GameSetUp::SetBagOption(game, 3);
        game.CmdNew_Click();
        sounds.played.clear();
    }

    const TileView& Tile(int i) { return game.Display().PicGamer[i]; }
    void ToSquare(int i, int column, int row) {
        DragTile(game, i, kGeometry.SquareLeft(column) + 10, kGeometry.SquareTop(row) - 5);
    }
    void ToPlace(int i, int place) { DragTile(game, i, kGeometry.PlaceLeft(place) + 8, 70); }
};

TEST_F(DraggingTest, ATileDroppedOnTheBoardSnapsTurnsBlueAndIsChecked) {
    ToSquare(1, 7, 7); // b on H8
    const TileView& b = Tile(1);
    EXPECT_EQ(b.Left, kGeometry.SquareLeft(7));
    EXPECT_EQ(b.Top, kGeometry.SquareTop(7));
    EXPECT_EQ(b.Colour, TileColour::Bleu);
    EXPECT_EQ(game.Fields().JetonsPoses[1], RackPlace{});
    EXPECT_TRUE(game.Display().CmdRanger.Enabled);
    EXPECT_EQ(game.Display().LblPts.Caption, "0"); // one tile is no first move
    EXPECT_EQ(game.Display().LblPtsBis.Caption, "pts");
    EXPECT_FALSE(game.Display().CmdValider.Enabled);
    EXPECT_EQ(sounds.played, std::vector<int>{1});

    ToSquare(2, 8, 7); // o
    ToSquare(0, 9, 7); // a: BOA across from H8
    EXPECT_EQ(game.Display().LblPts.Caption, "10");
    EXPECT_TRUE(game.Display().CmdValider.Enabled);
    EXPECT_TRUE(game.Display().PicBut22);
    ExpectRackPlacesAgree(game);
    EXPECT_TRUE(game.Fields().PlateauJeu->Squares() == BoardSquares{})
        << "a proposal stays off the board";
}

TEST_F(DraggingTest, DropsThatCannotStandGoBackWhereTheTileWasGrabbed) {
    ToSquare(1, 7, 7);
    const TileView before = Tile(2);
    ToSquare(2, 7, 7); // the square of the b
    EXPECT_EQ(Tile(2).Left, before.Left);
    EXPECT_EQ(Tile(2).Top, before.Top);
    DragTile(game, 2, 900, 400); // right of the board, below the rack
    EXPECT_EQ(Tile(2).Left, before.Left);
    GameSetUp::SetSquare(game, 3, 3, "z");
    ToSquare(2, 3, 3); // a board letter there, and no rack under it
    EXPECT_EQ(Tile(2).Left, before.Left);
    ExpectRackPlacesAgree(game);
}

// The tile's picture stays inside the window while the mouse takes it out; where the mouse
// lets it go decides: outside the window, beyond the board's edge squares, it is over nothing
// and goes back where it was grabbed, as anywhere else off the board and the rack.
TEST_F(DraggingTest, ATileLetGoOutsideTheWindowIsOverNothing) {
    const Area& window = kGeometry.client;
    const int tile = kGeometry.tile;
    struct Case {
        const char* where;
        int left, top; // the tile's corner where the mouse lets it go
    };
    const Case cases[] = {
        {"left", -tile - 30, kGeometry.SquareTop(7)},
        {"left, just past the edge square", kGeometry.board.left - tile - 1, 300},
        {"below", kGeometry.SquareLeft(7), window.height + 20},
        {"below, by the corner", -80, window.height + 80},
        {"above", kGeometry.SquareLeft(3), -tile - 5},
        {"right, at the rack's height", window.width + 40, kGeometry.PlaceTop()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        for (const bool fromBoard : {false, true}) {
            SCOPED_TRACE(fromBoard ? "grabbed on the board" : "grabbed on the rack");
            if (fromBoard) ToSquare(2, 4, 4);
            const TileView before = Tile(2);
            game.PicGamer_MouseDown(2);
            game.PicGamer_MouseMove(2, c.left, c.top);
            const TileView& held = Tile(2);
            EXPECT_TRUE(held.Left >= 0 && held.Left + tile <= window.width && held.Top >= 0 &&
                        held.Top + tile <= window.height)
                << "the picture stays in the window";
            game.PicGamer_MouseUp(2);
            EXPECT_EQ(Tile(2).Left, before.Left);
            EXPECT_EQ(Tile(2).Top, before.Top);
            EXPECT_EQ(Tile(2).Colour, before.Colour);
            EXPECT_EQ(game.Fields().JetonsJoueur[2].Laid,
                      fromBoard ? std::optional(Square{4, 4}) : std::nullopt);
            ExpectRackPlacesAgree(game);
            game.CmdRanger_Click();
        }
    }
    // Let go partly outside the window, still over the board: the nearest edge square.
    DragTile(game, 2, -20, kGeometry.SquareTop(7));
    EXPECT_EQ(game.Fields().JetonsJoueur[2].Laid, (Square{0, 7}));
    DragTile(game, 1, kGeometry.SquareLeft(7), window.height - tile + 1);
    EXPECT_EQ(game.Fields().JetonsJoueur[1].Laid, (Square{7, 14}));
}

TEST_F(DraggingTest, RackDropsMoveSwapAndRefillPlaces) {
    ToPlace(0, 4); // a onto the i: the two swap
    EXPECT_EQ(game.Fields().JetonsPoses[4], (RackPlace{"a", 0}));
    EXPECT_EQ(game.Fields().JetonsPoses[0], (RackPlace{"i", 4}));
    ToPlace(3, 3); // l over its own place stays
    EXPECT_EQ(game.Fields().JetonsPoses[3], (RackPlace{"l", 3}));
    ToSquare(1, 7, 7);
    ToPlace(1, 5); // from the board onto the e: the e goes to the first free place
    EXPECT_EQ(game.Fields().JetonsPoses[5], (RackPlace{"b", 1}));
    EXPECT_EQ(game.Fields().JetonsPoses[1], (RackPlace{"e", 5}));
    EXPECT_EQ(Tile(1).Colour, TileColour::Noir);
    EXPECT_FALSE(game.Display().CmdRanger.Enabled);
    ExpectRackPlacesAgree(game);
}

TEST_F(DraggingTest, AJokerTakesOnlyALetter) {
    struct Case {
        std::string answer;
        bool laid;
    };
    for (const Case& c : {Case{"E", true}, Case{"Nul", false}, Case{"", false}, Case{"é", false},
                          Case{"AB", false}, Case{"5", false}}) {
        effects.jokerAnswers = {c.answer};
        ToSquare(6, 4, 4);
        const TileView& joker = Tile(6);
        if (c.laid) {
            EXPECT_EQ(joker.Tag, "E");
            EXPECT_EQ(joker.Colour, TileColour::Rouge);
            EXPECT_EQ(joker.Left, kGeometry.SquareLeft(4));
            EXPECT_EQ(game.Fields().JetonsPoses[6], RackPlace{});
            EXPECT_EQ(Sorted(game.AllTiles()), Sorted("ABOLIE?ANGLAISENTEA")) << "still a joker";
            ToPlace(6, 6); // back to the rack: the joker forgets its letter
        } else {
            EXPECT_EQ(joker.Left, kGeometry.PlaceLeft(6)) << c.answer;
            EXPECT_EQ(game.Fields().JetonsPoses[6], (RackPlace{"?", 6})) << c.answer;
        }
        EXPECT_EQ(joker.Tag, "?") << c.answer;
        EXPECT_EQ(joker.FaceLetter, '?') << c.answer;
        ExpectRackPlacesAgree(game);
    }
}

TEST_F(DraggingTest, AJokerMovedOnTheBoardIsAskedAgain) {
    effects.jokerAnswers = {"S", "O"};
    ToSquare(6, 7, 7);
    ToSquare(6, 7, 8);
    EXPECT_EQ(effects.jokerQuestions, 2);
    EXPECT_EQ(Tile(6).Tag, "O");
    // Without an answer the second time, it keeps the square and letter it had.
    effects.jokerAnswers = {"Nul"};
    ToSquare(6, 2, 2);
    EXPECT_EQ(Tile(6).Tag, "O");
    EXPECT_EQ(Tile(6).Left, kGeometry.SquareLeft(7));
    EXPECT_EQ(Tile(6).Top, kGeometry.SquareTop(8));
}

TEST_F(DraggingTest, RangerSendsEveryLaidTileBack) {
    effects.jokerAnswers = {"S"};
    ToSquare(1, 7, 7);
    ToSquare(2, 8, 7);
    ToSquare(0, 9, 7);
    ToSquare(6, 10, 7);                             // BOAS
    EXPECT_EQ(game.Display().LblPts.Caption, "10"); // the joker S scores nothing
    game.CmdRanger_Click();
    EXPECT_EQ(game.Display().LblPts.Caption, "");
    EXPECT_EQ(game.Display().LblPtsBis.Caption, "");
    EXPECT_FALSE(game.Display().CmdValider.Enabled);
    EXPECT_FALSE(game.Display().CmdRanger.Enabled);
    EXPECT_EQ(Tile(6).Tag, "?");
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(kGeometry.OnBoardSide(Tile(i).Left)) << i;
    ExpectRackPlacesAgree(game);
}

TEST_F(DraggingTest, OnlyEnabledTilesAreGrabbed) {
    TileView disabled = Tile(1);
    disabled.Enabled = false;
    GameSetUp::SetRackTile(game, 1, disabled);
    const int left = Tile(1).Left;
    ToSquare(1, 7, 7);
    EXPECT_EQ(Tile(1).Left, left);
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(DraggingTest, ATileHeldWhenItsReleaseWasLostIsPutBackAtTheNextGrab) {
    const int left = Tile(1).Left;
    game.PicGamer_MouseDown(1);
    game.PicGamer_MouseMove(1, kGeometry.SquareLeft(3), kGeometry.SquareTop(3));
    ToSquare(2, 7, 7);
    EXPECT_EQ(Tile(1).Left, left);
    EXPECT_EQ(Tile(2).Left, kGeometry.SquareLeft(7));
    ExpectRackPlacesAgree(game);
}

TEST_F(DraggingTest, TheDisplayTellsWhichTileIsHeldUntilItIsLetGo) {
    EXPECT_EQ(game.Display().HeldTile, -1);
    game.PicGamer_MouseDown(2);
    EXPECT_EQ(game.Display().HeldTile, 2);
    game.PicGamer_MouseUp(2);
    EXPECT_EQ(game.Display().HeldTile, -1);
    // A grab whose release was lost ends at the next grab.
    game.PicGamer_MouseDown(1);
    game.PicGamer_MouseDown(3);
    EXPECT_EQ(game.Display().HeldTile, 3);
}

// Where the window puts its rack is no part of the rules: with the rack under the board as
// beside it, the tiles dropped on squares make the move, the others keep their places.
TEST_F(DraggingTest, TheRulesSeeSquaresAndPlacesWhereverTheRackLies) {
    struct Case {
        const char* layout;
        TileGeometry geometry;
    };
    const Case cases[] = {
        {"rack right of the board", kGeometry},
        {"rack under the board", {{6, 6, 691, 691}, {6, 705, 325, 52}, {0, 0, 1036, 780}, 46, 46}},
    };
    for (const Case& c : cases) {
        const TileGeometry& g = c.geometry;
        game.Unload();
        game.Load(g);
        GameSetUp::SetBagOption(game, 3);
        game.CmdNew_Click();                                     // a, b, o, l, i, e and a joker
        DragTile(game, 3, g.PlaceLeft(5) + 8, g.PlaceTop() + 5); // l onto the e: they swap
        EXPECT_EQ(game.Fields().JetonsPoses[5], (RackPlace{"l", 3})) << c.layout;
        EXPECT_EQ(game.Fields().JetonsPoses[3], (RackPlace{"e", 5})) << c.layout;
        for (const auto& [tile, column] : {std::pair{1, 7}, std::pair{2, 8}, std::pair{0, 9}})
            DragTile(game, tile, g.SquareLeft(column) + 10, g.SquareTop(7) - 5); // BOA on H8
        EXPECT_EQ(game.Display().LblPts.Caption, "10") << c.layout;
        EXPECT_TRUE(game.Display().CmdValider.Enabled) << c.layout;
        EXPECT_EQ(game.Display().PicGamer[1].Left, g.SquareLeft(7)) << c.layout;
        ExpectRackPlacesAgree(game);
        game.CmdValider_Click();
        EXPECT_EQ(game.Fields().ScoreJoueur, 10) << c.layout;
        EXPECT_EQ(game.Fields().PlateauJeu->SubCase(7, 7), "b") << c.layout;
        EXPECT_EQ(game.Fields().JetonsPoses[5], (RackPlace{"l", 3})) << c.layout;
        EXPECT_EQ(game.Fields().JetonsPoses[3], (RackPlace{"e", 5})) << c.layout;
        ExpectRackPlacesAgree(game);
    }
}

} // namespace

#include "support/GameSetUp.h"

#include "GameFixture.h"

#include <functional>

namespace {

// The rack set-ups leave the tiles' records and the rack places agreeing, as the handlers do.
class GameSetUpTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        State().TypePartie = GameType::Entrainement;
        Load();
        NewGame();
    }

    // A new game whose rack holds a, b, o, l, i, e and a joker, tile i at place i.
    void NewGame() {
        GameSetUp::SetBagOption(game, 3);
        game.CmdNew_Click();
    }

    std::string Places() const {
        std::string places;
        for (const RackPlace& place : game.RackPlaces())
            places += place.Letter.empty() ? "." : place.Letter + std::to_string(place.Tile);
        return places;
    }
};

TEST_F(GameSetUpTest, RackSetUpsKeepTilesAndPlacesAgreeing) {
    struct Case {
        const char* why;
        std::function<void(Game&)> setUp;
        std::string places;
    };
    const Case cases[] = {
        {"letters by tile",
         [](Game& g) {
             GameSetUp::SetPlayerRack(g, {"s", "", "k"});
         },
         "s0.k2...."},
        {"a tile taken", [](Game& g) { GameSetUp::TakeTile(g, 3); }, "a0b1o2.i4e5?6"},
        {"places given",
         [](Game& g) {
             GameSetUp::SetRackPlaces(g, {RackPlace{"z", 4}, {}, {"y", 0}});
         },
         "z4.y0...."},
    };
    for (const Case& c : cases) {
        NewGame();
        c.setUp(game);
        EXPECT_EQ(Places(), c.places) << c.why;
        ExpectRackPlacesAgree(game);
    }
}

TEST_F(GameSetUpTest, NewLettersLeaveALaidTileOnTheBoard) {
    DragToSquare(game, 1, 7, 7);
    ASSERT_TRUE(game.Fields().JetonsJoueur[1].OnBoard());
    GameSetUp::SetPlayerRack(game, {"k", "s"});
    EXPECT_TRUE(game.Fields().JetonsJoueur[1].OnBoard());
    EXPECT_EQ(game.Fields().JetonsJoueur[1].Tag, "s");
    EXPECT_EQ(Places(), "k0......");
    ExpectRackPlacesAgree(game);
}

} // namespace

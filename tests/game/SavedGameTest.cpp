/*
 * Tests the saved-game record. The 225-character board string and the seven-place rack string are
 * checked first. ReadSavedGame must refuse damaged fields and tile counts that no known bag
 * allows. Finally a game is saved with SavedGameValues, read back with ReadSavedGame, rebuilt in a
 * second Game through RestoreSavedGame and EndOpening, and written again, so the round trip can be
 * compared with its display, buttons, clock and messages.
 */
#include "game/SavedGame.h"

#include "GameFixture.h"
#include "common/Failure.h"
#include "game/Bag.h"
#include "support/FixtureDictionary.h"
#include "support/GameSetUp.h"

namespace {

// The marker written for an empty rack place; it is two bytes long, so a rack string's length
// depends on how many places are empty.
const std::string kSection = "\xC2\xA7";

TEST(SavedGameStringsTest, TheBoardStringHoldsEachSquareRowByRow) {
    ClsPlateau board = ProgramBoard();
    // An empty board is 225 dashes, one per square.
    EXPECT_EQ(BoardString(board), std::string(225, '-'));
    board.SubCase(7, 7, "e");
    const std::string centre = BoardString(board);
    ASSERT_EQ(centre.size(), 225u);
    // The string runs row by row, so row 7, column 7 is index 7 * 15 + 7 = 112.
    EXPECT_EQ(centre[112], 'e') << "character 113";
    EXPECT_EQ(std::count(centre.begin(), centre.end(), '-'), 224);
    // An empty string clears the square back to a dash.
    board.SubCase(7, 7, "");
    board.SubCase(14, 0, "S");
    // Index 0 * 15 + 14 = 14, and the capital is kept as written.
    EXPECT_EQ(BoardString(board)[14], 'S') << "a joker at row 0, column 14 is character 15";
}

TEST(SavedGameStringsTest, TheRackStringMarksEmptyTilesWithTheSectionSign) {
    // Places 2, 4, 5 and 6 have no Tag and become the marker, while '?' is kept as it is.
    std::array<PlayerTile, 7> tiles;
    tiles[0].Tag = "a";
    tiles[1].Tag = "?";
    tiles[3].Tag = "t";
    const std::string rack = RackString(tiles);
    EXPECT_EQ(rack, "a?" + kSection + "t" + kSection + kSection + kSection);
}

// A record as saving writes it: a classic game, the player to play.
SavedGameRecord ValidRecord() {
    // By the tests' indexing, field 0 is the type, 1 the creator, 2 the bag, 3 the computer's
    // rack, 4 the finished flag, 5 the turns, 7 the player's score, 9 the board, 10 the rack and
    // 11 the history.
    return {"0",
            "Camille",
            "ABC?",
            "DEFG",
            "0",
            "3",
            "4",
            "-12",
            "30",
            std::string(225, '-'),
            "a?" + kSection + "t" + kSection + kSection + kSection,
            "01 history"};
}

TEST(SavedGameReadTest, AValidRecordReadsBack) {
    const SavedGame saved = ReadSavedGame(ValidRecord(), kStandardDistribution);
    EXPECT_EQ(saved.type, GameType::Classique);
    EXPECT_EQ(saved.bag, "ABC?");
    EXPECT_EQ(saved.playerScore, -12);
    EXPECT_EQ(saved.turns, 3);
    // Rack places map back as a letter, a joker '?', or an empty string for the marker.
    EXPECT_EQ(saved.rack, (std::array<std::string, 7>{"a", "?", "", "t", "", "", ""}));
}

TEST(SavedGameReadTest, ADamagedRecordIsRefused) {
    // Each pair replaces one field of the valid record, and every damage must throw Failure. The
    // cases cover non-numeric or out-of-range numbers, an unknown type, a lower-case or overlong
    // bag, and a board string of the wrong length or holding a non-letter. For the rack they cover
    // capitals, eight places or six, and a trailing lone first byte of the marker.
    const std::pair<std::size_t, std::string> damages[] = {
        {0, ""},
        {0, "x"},
        {0, "7"},
        {0, "12"},
        {2, "abc"},
        {2, std::string(103, 'A')},
        {2, ""}, // the tiles of the bag gone
        {3, ""}, // the computer's rack gone from a classic game
        {3, "ABCDEFGH"},
        {4, "2"},
        {5, "abc"},
        {5, "-1"},
        {6, ""},
        {7, "1.5"},
        {7, "10000"},
        {7, "-10000"},
        {8, "99999"},
        {8, "32767"},
        {9, std::string(200, '-')},
        {9, std::string(224, '-')},
        {9, std::string(224, '-') + "1"},
        {10, "A??????"},
        {10, "aaaaaaaa"},
        {10, "aaaaaa"},
        {10, "aaaaaa" + kSection.substr(0, 1)},
    };
    for (const auto& [key, value] : damages) {
        SavedGameRecord record = ValidRecord();
        // key indexes the record, and kSavedGameKeys[key] names the field in the failure message.
        record[key] = value;
        EXPECT_THROW(ReadSavedGame(record, kStandardDistribution), Failure)
            << kSavedGameKeys[key] << " = " << value;
    }
}

// A board string with `tiles` laid from the top-left square on.
std::string Board(const std::string& tiles) {
    // Pads with dashes to 225 squares, with the tiles starting at row 0, column 0.
    return tiles + std::string(225 - tiles.size(), '-');
}

// A rack string with `tiles` in the first places, the others empty.
std::string Rack(const std::string& tiles) {
    std::string rack = tiles;
    // Each missing place up to seven adds one marker.
    for (std::size_t i = tiles.size(); i < 7; ++i)
        rack += kSection;
    return rack;
}

// A record's tiles: its type, bag, computer's rack, board and player's rack, and whether a game
// can have them.
struct TilesCase {
    const char* what;
    int type;
    const char* bag;
    const char* computer;
    std::string board;
    std::string rack;
    bool valid;
};

// Puts each case's type, bag, computer's rack, board and rack into the valid record, then expects
// acceptance or a Failure.
template <std::size_t N> void ExpectRead(const TilesCase (&cases)[N]) {
    for (const TilesCase& c : cases) {
        SavedGameRecord record = ValidRecord();
        record[0] = std::to_string(c.type);
        record[2] = c.bag;
        record[3] = c.computer;
        record[9] = c.board;
        record[10] = c.rack;
        if (c.valid)
            EXPECT_NO_THROW(ReadSavedGame(record, kStandardDistribution)) << c.what;
        else
            EXPECT_THROW(ReadSavedGame(record, kStandardDistribution), Failure) << c.what;
    }
}

TEST(SavedGameReadTest, TheTilesMayNotOutnumberTheBagsDistribution) {
    // The standard bag holds 1 K, 2 B, 15 E and 2 jokers.
    const TilesCase cases[] = {
        {"one K in the bag", 0, "K", "B", Board(""), Rack("a"), true},
        {"K in the bag and on the board", 0, "K", "B", Board("k"), Rack("a"), false},
        {"K on the board and in the computer's rack", 0, "A", "K", Board("k"), Rack("a"), false},
        {"K in the player's rack and in the bag", 0, "K", "B", Board(""), Rack("k"), false},
        {"two B anywhere", 2, "B", "", Board("b"), Rack("a"), true},
        {"three B", 2, "B", "B", Board("b"), Rack("a"), false},
        {"fifteen E", 0, "EEEEEEEEEEEEE", "B", Board("e"), Rack("e"), true},
        {"sixteen E", 0, "EEEEEEEEEEEEE", "E", Board("e"), Rack("e"), false},
        {"a joker on the board and one in the bag", 0, "?", "B", Board("Z"), Rack("a"), true},
        {"two jokers on the board, one in the rack", 0, "A", "B", Board("ZQ"), Rack("?"), false},
        {"three jokers among rack, bag and computer", 0, "?", "?", Board(""), Rack("?"), false},
        {"a board joker counts as a joker, not as its letter", 0, "A", "K", Board("K"), Rack("a"),
         true},
        // The duplicate rack shows the common draw, already counted.
        {"the duplicate rack is the draw", 1, "A", "K?", Board("Z"), Rack("k?"), true},
        {"a duplicate rack with a tile the draw lacks", 1, "A", "K", Board(""), Rack("e"), false},
        {"a duplicate rack with the draw's K twice", 1, "A", "K", Board(""), Rack("kk"), false},
    };
    // Worked counts: K in the bag and k on the board make 2 K against 1. The thirteen E in the
    // bag, plus an e on the board and one in the rack, make 15; one more in the computer's rack
    // makes 16. A Z on the board is a joker, so with one in the bag that makes 2. In duplicate, a
    // rack tile missing from the draw, or the draw's single K shown twice, is refused.
    ExpectRead(cases);
}

// A board holding the tiles of `bag` but those `kept` on the racks (upper case, "?" a joker),
// its jokers standing for Z.
std::string BoardOfTheRest(std::string bag, const std::string& kept) {
    for (const char c : kept)
        bag.erase(bag.find(c), 1);
    for (char& c : bag)
        c = c == '?' ? 'Z' : static_cast<char>(c - 'A' + 'a');
    return Board(bag);
}

// With an empty bag, the tiles on the racks and board must make up a whole bag, either the
// standard one or the preset; one tile short is refused. An empty computer's rack is accepted in
// training, and in classic or duplicate only once the bag is empty.
TEST(SavedGameReadTest, TheBagAndTheComputersRackAreEmptyOnlyWhereAGameCanHaveThem) {
    const std::string all = BagFromDistribution(kStandardDistribution);
    // A bag that differs from the standard one; ReadSavedGame still accepts its tiles when they
    // are all accounted for.
    const std::string preset = "ABOLIE?ANGLAISENTEA";
    const TilesCase cases[] = {
        {"the last turns of a classic game", 0, "", "KE", BoardOfTheRest(all, "KES?"), Rack("s?"),
         true},
        {"a classic game whose bag lost a tile", 0, "", "KE", BoardOfTheRest(all, "KES?A"),
         Rack("s?"), false},
        {"the computer gone out", 0, "", "", BoardOfTheRest(all, "S"), Rack("s"), true},
        {"the last turns of a training game", 2, "", "", BoardOfTheRest(all, "ABC"), Rack("abc"),
         true},
        {"a training game whose bag was emptied", 2, "", "", Board("k"), Rack("abc"), false},
        {"the last draw of a duplicate game", 1, "", "KE?", BoardOfTheRest(all, "KE?"), Rack("ke?"),
         true},
        {"a finished duplicate game", 1, "", "", BoardOfTheRest(all, ""), Rack(""), true},
        {"a duplicate game whose bag was emptied", 1, "", "KE?", Board("ab"), Rack("ke?"), false},
        {"the tools' preset bag used up", 0, "", "GL", BoardOfTheRest(preset, "GLB?"), Rack("b?"),
         true},
        {"the tools' preset bag short of a tile", 0, "", "GL", BoardOfTheRest(preset, "GLB?A"),
         Rack("b?"), false},
        {"a classic game without the computer's rack", 0, "ABC?", "", Board(""), Rack("ab"), false},
        {"a duplicate game without its draw", 1, "ABC?", "", Board(""), Rack(""), false},
        {"a training game, which has no computer's rack", 2, "ABC?", "", Board(""), Rack("ab"),
         true},
    };
    ExpectRead(cases);
}

// A game saved, then opened in a second game of the board window.
class SavedGameTest : public GameTest {
protected:
    // The second window is unloaded before the base fixture's teardown runs.
    void TearDown() override {
        restored.Unload();
        GameTest::TearDown();
    }
    // Sets the type and starts a new game in the fixture's window. Messages are cleared so that
    // later checks see only those of the reopening.
    void Start(std::int32_t type) {
        State().TypePartie = GameTypeOf(type);
        State().PremierTour = 2; // the computer's first move fills the board
        Load();
        game.CmdNew_Click();
        messages.shown.clear();
    }
    // Reads the record with the program's distribution and restores it into the second window
    // under the name Tournoi. After ending the opening, it returns the record that window would
    // now save, so a round trip can be compared field by field.
    SavedGameRecord Reopen(const SavedGameRecord& record) {
        restored.Load(kGeometry);
        restored.RestoreSavedGame(ReadSavedGame(record, State().Distribution), "Tournoi");
        restored.EndOpening(true);
        return SavedGameValues(restored, State());
    }
    void ExpectPlacesFromTheRack() {
        // A place with a Tag must be recorded in JetonsPoses under its own index, be visible and
        // sit at its place's left edge. An empty place holds a default RackPlace and is hidden.
        for (int i = 0; i < Game::kRackSize; ++i) {
            const TileView& tile = restored.Display().PicGamer[i];
            const RackPlace expected =
                tile.Tag.empty() ? RackPlace{} : RackPlace{tile.Tag, static_cast<std::int16_t>(i)};
            EXPECT_EQ(restored.Fields().JetonsPoses[i], expected) << i;
            EXPECT_EQ(tile.Visible, !tile.Tag.empty()) << i;
            EXPECT_EQ(tile.Left, kGeometry.PlaceLeft(i)) << i;
        }
    }

    // The second window shares State() and effects with the fixture's game, so state checks read
    // what the reopening left.
    Game restored{State(), effects};
};

// For each type, a saved game with a score and a history is reopened while the program holds
// another type. It must save back identically, take back the saved type, keep its tiles, and show
// the score, the caption and the rack places; the computer's letters show only in a classic game.
TEST_F(SavedGameTest, EachGameTypeComesBackWhole) {
    for (std::int32_t type : {0, 1, 2}) {
        Start(type);
        GameSetUp::SetPlayerScore(game, -7);
        GameSetUp::SetHistory(game, "01 BAS H8 12\r\n02 Le joueur passe son tour     0");
        const SavedGameRecord saved = SavedGameValues(game, State());
        EXPECT_EQ(saved[0], std::to_string(type));
        if (type == 0) {
            EXPECT_NE(saved[9], std::string(225, '-')) << "the computer's first word";
        }
        // The game's tiles, wherever they are, must equal the standard bag before saving, so the
        // round trip starts from a whole set.
        ASSERT_EQ(Sorted(game.AllTiles()), Sorted(BagFromDistribution(kStandardDistribution)));
        State().TypePartie = GameTypeOf((type + 1) % 3); // the opened type is the saved one
        EXPECT_EQ(Reopen(saved), saved) << type;
        EXPECT_EQ(State().TypePartie, GameTypeOf(type));
        EXPECT_EQ(Sorted(restored.AllTiles()), Sorted(game.AllTiles())) << "102 tiles";
        EXPECT_EQ(restored.Display().LblPtsJoueur.Caption, "-7");
        EXPECT_EQ(restored.Display().LblLettresUC.Caption,
                  type == 0 ? game.Fields().JetonsOrdi : "");
        EXPECT_EQ(restored.Display().Caption,
                  "Tavelune - Tournoi - Mode " + std::string(type == 0   ? "classique."
                                                             : type == 1 ? "duplicate."
                                                                         : "entraînement."));
        ExpectPlacesFromTheRack();
        if (type == 1) {
            // In duplicate, the reopened window's own duplicate board matches the saved board, has
            // already been searched, and runs the clock.
            EXPECT_EQ(BoardString(*restored.Fields().PlateauDupli), saved[9]);
            EXPECT_TRUE(restored.Fields().PlateauDupli->SubResult())
                << "the common rack was searched";
            EXPECT_TRUE(restored.TimChrono()->Active());
        }
        EXPECT_TRUE(restored.Display().CmdSauterTr.Enabled) << type;
        // Change is enabled outside duplicate only while the bag holds at least seven tiles.
        EXPECT_EQ(restored.Display().CmdChange.Enabled,
                  type != 1 && restored.Fields().Pioche.size() >= 7);
        for (const TileView& tile : restored.Display().PicGamer)
            EXPECT_TRUE(tile.Enabled);
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_EQ(messages.shown.back().code, 64);
        restored.Unload();
        game.Unload();
    }
}

// HistoryNumbers reads each line's leading number. A reopened classic game must continue the round
// numbering from the saved history.
TEST_F(SavedGameTest, AReopenedClassicGameNumbersItsRoundsOn) {
    Start(0); // the computer's word opens round 1
    Reopen(SavedGameValues(game, State()));
    restored.CmdSauterTr_Click(); // closes it; the computer's answer opens round 2
    EXPECT_EQ(HistoryNumbers(restored.Display().TxtHisto), (std::vector<int>{1, 1, 2}))
        << restored.Display().TxtHisto;
}

// A training record is reopened over a game started fresh, so the rack must come from the record
// alone. Places 0, 1 and 3 are shown, with a '?' face for the joker, the others are hidden, and
// the rack writes back to the same string.
TEST_F(SavedGameTest, TheRackIsRebuiltFromTheSavedTilesOnly) {
    Start(2);
    SavedGameRecord record = ValidRecord();
    record[0] = "2";
    Reopen(record);
    const auto& tiles = restored.Display().PicGamer;
    EXPECT_EQ(tiles[1].FaceLetter, '?');
    EXPECT_TRUE(tiles[0].Visible && tiles[1].Visible && tiles[3].Visible);
    EXPECT_FALSE(tiles[2].Visible || tiles[4].Visible || tiles[5].Visible || tiles[6].Visible);
    ExpectPlacesFromTheRack();
    EXPECT_EQ(RackString(restored.Fields().JetonsJoueur), record[10]);
}

// With the clock option set, a classic record starts the player's turn with the clock running.
// Only 4 tiles in the bag keep Change disabled, and turn 3 shows as 03.
TEST_F(SavedGameTest, ATimedClassicGameOpensThePlayersTurnWithItsClock) {
    Start(0);
    State().ChronoPartie = "yes";
    SavedGameRecord record = ValidRecord();
    Reopen(record);
    EXPECT_TRUE(restored.TimChrono()->Active());
    EXPECT_TRUE(restored.Display().CmdSauterTr.Enabled);
    EXPECT_FALSE(restored.Display().CmdChange.Enabled) << "4 tiles in the bag";
    EXPECT_EQ(restored.Fields().QuiJoue, 1);
    EXPECT_EQ(restored.Display().LblTirage.Caption, "03");
    EXPECT_EQ(messages.shown.back().text,
              "Tournoi - Partie de type classique.\r\nCréée par Camille.");
}

// Field 4 set to 1 marks the record finished. The program state records the end; the rack, skip,
// solution and clock are all off, and the saved score of -12 still shows.
TEST_F(SavedGameTest, AFinishedGameOpensWithItsRackDisabled) {
    Start(0);
    SavedGameRecord record = ValidRecord();
    record[4] = "1";
    Reopen(record);
    EXPECT_TRUE(State().PartieTerminee);
    EXPECT_EQ(State().PartieFinie, 1);
    for (const TileView& tile : restored.Display().PicGamer)
        EXPECT_FALSE(tile.Enabled);
    EXPECT_FALSE(restored.Display().CmdSauterTr.Enabled);
    EXPECT_FALSE(restored.Display().CmdSolution.Enabled);
    EXPECT_FALSE(restored.TimChrono()->Active());
    EXPECT_EQ(restored.Display().LblIndic.Caption, "\r\nPartie terminée.");
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().text, "\r\nCette partie, commencée par Camille, est terminée.");
    EXPECT_EQ(restored.Display().LblPtsJoueur.Caption, "-12");
}

// PartieOuverte is forced the opposite way before each reopen. A board with an e on the centre
// square (index 7 * 15 + 7) leaves it set, and an empty board clears it.
TEST_F(SavedGameTest, TheOpeningRulesAreOffOnlyForABoardThatHoldsALetter) {
    for (const bool lettered : {false, true}) {
        Start(2);
        SavedGameRecord record = ValidRecord();
        record[0] = "2";
        if (lettered) record[9] = Board(std::string(7 * 15 + 7, '-') + "e");
        State().PartieOuverte = lettered ? 0 : 1;
        Reopen(record);
        EXPECT_EQ(State().PartieOuverte, lettered ? 1 : 0) << lettered;
        restored.Unload();
        game.Unload();
    }
}

} // namespace

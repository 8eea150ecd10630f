/*
 * Checks that ChooseMove returns the same move as the board's own SubSortie at the same strength,
 * and checks its effect on the opened-game flag. A board holding AB is searched with a rack of Z,
 * which can make no word from the fixture dictionary, or a rack of A, which can.
 */
#include "game/MoveChoice.h"

#include "common/ProgramState.h"
#include "support/FixtureDictionary.h"

namespace {

class MoveChoiceTest : public SeamsTest {};

// The strength-5 choice of no move clears the opened-game flag; a move, or a weaker strength,
// keeps it.
TEST_F(MoveChoiceTest, NoBestMoveClearsTheOpenedGameFlag) {
    LoadFixtureDictionary(resources, {"AB", "BA"});
    const struct {
        std::string rack;
        std::int16_t strength;
        bool moved;
        std::uint8_t opened;
    } cases[] = {
        {"Z", 5, false, 0},
        {"Z", 4, false, 1},
        {"A", 5, true, 1},
        {"A", 1, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rack + " at " + std::to_string(c.strength));
        ClsPlateau board = ProgramBoard();
        board.SubCaserWord({"ab", "H8", 0});
        board.SubWordFirst(false);
        std::string rack = c.rack;
        board.TrouveSolution(rack);
        // The flag is set after the search, so each case starts from an opened game whatever the
        // search did.
        State().PartieOuverte = 1;
        const std::optional<ClsWord> move = ChooseMove(board, c.strength, State());
        EXPECT_EQ(move.has_value(), c.moved);
        EXPECT_EQ(move, board.SubSortie(c.strength));
        EXPECT_EQ(State().PartieOuverte, c.opened);
    }
}

} // namespace

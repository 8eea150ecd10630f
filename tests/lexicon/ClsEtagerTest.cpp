/*
 * Tests ClsEtager as a stack of 32-bit values: RazEtager resets it, SubTirer pushes, SubMuse pops
 * the last value pushed and Hauteur gives the count. Popping an empty stack shows an internal
 * error box and ends the program.
 */
#include "lexicon/ClsEtager.h"

#include "support/Seams.h"

namespace {

using ClsEtagerTest = SeamsTest;

TEST_F(ClsEtagerTest, GivesBackTheLastValueFirst) {
    ClsEtager stack;
    EXPECT_EQ(stack.RazEtager(50), 0);
    for (std::int32_t v : {7, 0, 617594})
        stack.SubTirer(v);
    EXPECT_EQ(stack.Hauteur(), 3);
    EXPECT_EQ(stack.SubMuse(), 617594);
    EXPECT_EQ(stack.SubMuse(), 0);
    stack.SubTirer(-3);
    EXPECT_EQ(stack.SubMuse(), -3);
    EXPECT_EQ(stack.SubMuse(), 7);
    EXPECT_EQ(stack.Hauteur(), 0);
    // More values than places stay inside the table.
    stack.RazEtager(2);
    for (std::int32_t v = 1; v <= 5; ++v)
        stack.SubTirer(v);
    for (std::int32_t v = 5; v >= 1; --v)
        EXPECT_EQ(stack.SubMuse(), v);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ClsEtagerTest, PoppingAnEmptyStackEndsTheProgram) {
    for (bool pushedFirst : {false, true}) {
        messages.shown.clear();
        ClsEtager stack;
        if (pushedFirst) stack.SubTirer(4);
        // RazEtager empties the stack even after a push, so the pop always finds it empty.
        stack.RazEtager(50);
        EXPECT_THROW(stack.SubMuse(), ProgramEnded);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, "Erreur interne 101.\r\nImpossible de continuer      ");
        EXPECT_EQ(messages.shown[0].code, 0);
        EXPECT_EQ(messages.shown[0].title, "Tavelune");
    }
    // One end of the program per loop pass.
    EXPECT_EQ(endCalls, 2);
}

} // namespace

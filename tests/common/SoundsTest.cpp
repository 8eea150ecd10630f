/*
 * Checks that PlaySon hands sound numbers 1 to 6 to the installed player in the order asked,
 * repeats included, drops any other number, plays nothing while SonsOK is false, and stays silent
 * with no player. The fixture turns sounds on and installs a recording player, then removes it and
 * resets the whole shared state so that no test leaks into the next.
 */
#include "common/Sounds.h"

#include "common/ProgramState.h"
#include "support/RecordedSounds.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class SoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        State().SonsOK = true;
        SetSoundPlayer(&player);
    }
    void TearDown() override {
        SetSoundPlayer(nullptr);
        State() = ProgramState{};
    }
    RecordedSounds player;
};

TEST_F(SoundsTest, PlaysTheSixSoundsInTheOrderAsked) {
    for (const std::int16_t n : {1, 2, 3, 4, 5, 6, 4, 6})
        PlaySon(n);
    EXPECT_EQ(player.played, (std::vector<int>{1, 2, 3, 4, 5, 6, 4, 6}));
}

TEST_F(SoundsTest, ANumberOutsideTheSixPlaysNothing) {
    for (const std::int16_t n : {0, 7, -1, 101, -32768, 32767})
        PlaySon(n);
    EXPECT_TRUE(player.played.empty());
}

TEST_F(SoundsTest, WithSoundsOffNothingPlaysAndTheOptionStaysOff) {
    State().SonsOK = false;
    PlaySon(5);
    PlaySon(3);
    EXPECT_TRUE(player.played.empty());
    EXPECT_FALSE(State().SonsOK);
}

TEST_F(SoundsTest, WithoutAPlayerTheGameIsSilent) {
    SetSoundPlayer(nullptr);
    PlaySon(1);
    EXPECT_TRUE(player.played.empty());
}

} // namespace

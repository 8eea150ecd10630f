#include "common/qt/QtSoundPlayer.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Without an audio output, or without the sounds built into the test, every request is left
// out quietly and at once.
TEST(QtSoundPlayer, EveryRequestReturnsAtOnceAndNeverFails) {
    QtSoundPlayer player;
    QElapsedTimer clock;
    clock.start();
    for (int round = 0; round < 2; ++round)
        for (int n = -1; n <= 8; ++n)
            player.Play(n);
    player.Play(4);
    player.Play(6);
    EXPECT_LT(clock.elapsed(), 3000);
    QTest::qWait(50);
    player.Play(2);
}

} // namespace

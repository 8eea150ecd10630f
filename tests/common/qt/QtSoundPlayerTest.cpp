#include "common/qt/QtSoundPlayer.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList received;

void Receive(QtMsgType, const QMessageLogContext&, const QString& text) {
    received << text;
}

// Without a sound server the audio library reports it the first time it is asked, once per
// process: this test comes first, and runs in a process of its own under ctest. Nothing of that
// reaches the program's message handler, while the program's own messages still do.
TEST(QtSoundPlayer, ASilentGameSaysNothingOnTheTerminal) {
    const QtMessageHandler previous = qInstallMessageHandler(Receive);
    QtSoundPlayer player;
    player.Play(1);
    player.Play(2);
    qWarning("Erreur du jeu");
    qInstallMessageHandler(previous);
    EXPECT_EQ(received.join(QStringLiteral(" | ")).toStdString(), "Erreur du jeu");
}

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

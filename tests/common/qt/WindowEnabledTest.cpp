/*
 * Checks a window-level switch that blocks input to a window's controls without disabling them.
 * While the switch is off, the window's dialogs stay usable, and the window system cannot close
 * the window though the program still can.
 */
#include "common/qt/WindowEnabled.h"

#include <QCloseEvent>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

TEST(WindowEnabled, ADisabledWindowTakesNoInputWhileItsDialogsDo) {
    QWidget board;
    auto* play = new QPushButton(QStringLiteral("Jouer"), &board);
    auto* pass = new QPushButton(QStringLiteral("Passer"), &board);
    pass->move(0, 40);
    // pass starts disabled so the test can show that turning the window back on does not enable
    // it.
    pass->setEnabled(false);
    QDialog box(&board);
    auto* close = new QPushButton(QStringLiteral("Fermer"), &box);
    int plays = 0, closes = 0;
    QObject::connect(play, &QPushButton::clicked, [&] { ++plays; });
    QObject::connect(close, &QPushButton::clicked, [&] { ++closes; });
    board.show();
    box.show();

    SetWindowEnabled(&board, false);
    EXPECT_FALSE(WindowEnabled(&board));
    QTest::mouseClick(play, Qt::LeftButton);
    QTest::keyClick(play, Qt::Key_Space);
    EXPECT_EQ(plays, 0);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(closes, 1);
    // play still reports itself enabled, so the input block does not work by disabling controls.
    EXPECT_TRUE(play->isEnabled()) << "the controls keep their look";

    SetWindowEnabled(&board, true);
    EXPECT_TRUE(WindowEnabled(&board));
    QTest::mouseClick(play, Qt::LeftButton);
    EXPECT_EQ(plays, 1);
    EXPECT_FALSE(pass->isEnabled()) << "a control's own state comes back as it was";
}

// The window system's close, as it reaches the window.
void CloseFromWindowSystem(QWidget& window) {
    QCloseEvent event;
    // Marked spontaneous and sent to the QWindow, the event reaches the window as a close from the
    // window system, not from a close() call.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::sendEvent(window.windowHandle(), &event);
}

TEST(WindowEnabled, OnlyTheProgramCanCloseADisabledWindow) {
    QWidget board;
    board.show();
    SetWindowEnabled(&board, false);
    CloseFromWindowSystem(board);
    EXPECT_TRUE(board.isVisible());
    // A close() from the program still hides the window while it is disabled.
    board.close();
    EXPECT_FALSE(board.isVisible());

    board.show();
    SetWindowEnabled(&board, true);
    CloseFromWindowSystem(board);
    EXPECT_FALSE(board.isVisible());
}

} // namespace

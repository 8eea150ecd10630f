#pragma once

#include "common/VirtualTime.h"
#include "common/qt/FormWindow.h"
#include "common/qt/ModalLoop.h"
#include "startup/StartupFixture.h"

#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>

// A dialog of the board window over a stand-in board on a 1280 × 1024 screen, on virtual time;
// each test acts while the dialog is open, as the player and the clock would, through the modal
// runner. The dialog is unloaded afterwards.
class BoardDialogTest : public StartupTest {
protected:
    explicit BoardDialogTest(FormWindow& dialog) : dialog_(dialog) {}

    void SetUp() override {
        StartupTest::SetUp();
        // Frameless, so that its frame is the rectangle it is given.
        board.setWindowFlags(Qt::FramelessWindowHint);
        board.setGeometry(100, 50, 1040, 763);
        board.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
        SetModalRunner([this](QDialog&) {
            ++runs;
            whileOpen();
        });
    }
    void TearDown() override {
        SetModalRunner({});
        dialog_.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StartupTest::TearDown();
    }

    QWidget board;
    VirtualTime time;
    // The move clock's seconds as the dialog reads them.
    std::int64_t secondsLeft = 90;
    std::function<void()> whileOpen;
    // How many times a dialog ran modally.
    int runs = 0;

private:
    FormWindow& dialog_;
};

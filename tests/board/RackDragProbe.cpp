// Run by the rack bar's test at the pixel ratio the program chooses for a desktop (given as
// QT_SCALE_FACTOR, the desktop as RACK_DRAG_DESKTOP "WIDTH HEIGHT SCALE"): drags each rack tile
// onto the board with the mouse, the sixth first, and checks the rack bar's pixels after each.
#include "FittedScreen.h"
#include "PlatoFixture.h"
#include "board/BoardView.h"
#include "common/qt/DevicePixels.h"

#include <QBackingStore>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// The window's pixels as they stand, painted bit by bit as the window changed.
QImage Stored(QWidget* window) {
    QPaintDevice* device = window->backingStore()->paintDevice();
    if (device->devType() != QInternal::Image) return {};
    QImage stored = static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32);
    stored.setDevicePixelRatio(1);
    return stored;
}

// The window's pixels drawn anew, all at once.
QImage Drawn(QWidget* window) {
    QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    drawn.setDevicePixelRatio(1);
    return drawn;
}

// Drags what lies under `from` to `to` with the left button, in moves of about 30 pixels, as a
// quick hand does.
void Drag(QWindow* window, QPoint from, QPoint to) {
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    const QPoint way = to - from;
    const int moves = std::max(1, std::max(std::abs(way.x()), std::abs(way.y())) / 30);
    for (int i = 1; i <= moves; ++i) {
        QTest::mouseMove(window, from + way * i / moves);
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    QCoreApplication::processEvents();
}

TEST_F(PlatoTest, AfterEachDragTheRackBarShowsOnlyItsOwnPixels) {
    const QStringList desktop = qEnvironmentVariable("RACK_DRAG_DESKTOP").split(' ');
    ASSERT_EQ(desktop.size(), 3);
    SetScreen(
        FittedScreen(QSize(desktop[0].toInt(), desktop[1].toInt()), desktop[2].toDouble(), 0));
    State().TypePartie = GameType::Entrainement;
    Open();
    QWidget* window = frm.Widget();
    ASSERT_TRUE(window->isVisible());
    QCoreApplication::processEvents();
    // What is painted lands on the pixels the window is shown from.
    const qreal ratio = window->devicePixelRatioF();
    ASSERT_EQ(ratio, window->windowHandle()->devicePixelRatio());

    const FrmPlato::Controls* ui = frm.Ui();
    const DevicePixels device(ratio);
    const auto pixels = [&](QRect logical) {
        return QRect(QPoint(device.X(logical.x()), device.Y(logical.y())),
                     QPoint(device.X(logical.right() + 1) - 1, device.Y(logical.bottom() + 1) - 1));
    };
    const QRect bar = pixels(ui->PicReglette->geometry());
    const QRect board = ui->Plateau1->geometry();
    const int square = (board.width() - 1) / 15;
    const int order[] = {5, 4, 6, 3, 2, 1, 0};
    for (int n = 0; n < 7; ++n) {
        QLabel* tile = ui->PicGamer[order[n]];
        SCOPED_TRACE("rack place " + std::to_string(order[n] + 1) + " at ratio " +
                     std::to_string(ratio));
        const QRect place = tile->geometry();
        const QPoint onto = board.topLeft() +
                            QPoint(1 + (1 + n) * square + square / 2, 1 + 7 * square + square / 2);
        Drag(window->windowHandle(), place.center(), onto);
        ASSERT_TRUE(board.contains(tile->geometry())) << "laid on the board";

        const QImage stored = Stored(window), drawn = Drawn(window);
        ASSERT_EQ(stored.size(), drawn.size());
        EXPECT_EQ(stored.copy(bar), drawn.copy(bar)) << "the bar as drawn anew";
        // The emptied place shows the bar's dark wood alone: no light line of the tile stays.
        const QRect emptied = pixels(place);
        int light = 0;
        for (int y = emptied.top(); y <= emptied.bottom(); ++y)
            for (int x = emptied.left(); x <= emptied.right(); ++x)
                if (qGray(stored.pixel(x, y)) > 160) ++light;
        EXPECT_EQ(light, 0) << "light pixels in the emptied place";
    }
}

} // namespace

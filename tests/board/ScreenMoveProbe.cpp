// Shows the board, a tile laid over it, a drawn picture and an icon in a window on the first of
// the screens the platform gives (by their names), moves the window to each of the others and
// back to the first,
// and prints for each screen "RATIO BOARD TILE PICTURE ICON": each 1 when what the screen shows
// is what is drawn for that ratio, pixel for pixel, 0 otherwise.
#include "board/BoardPicture.h"
#include "board/BoardView.h"
#include "board/TileFaces.h"
#include "board/TileLabel.h"
#include "board/TrophyPicture.h"
#include "common/qt/DevicePixels.h"
#include "common/qt/SharpPicture.h"
#include "engine/ClsPlateau.h"
#include "startup/StartupPictures.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cstdio>

namespace {

constexpr QPoint kBoard(6, 6);
const QRect kTile(kBoard + QPoint(1 + 46 * 3, 1 + 46 * 5), QSize(46, 46));
const QRect kPicture(720, 10, 34, 24);
const QRect kButton(720, 60, 31, 34);

// What `window` shows, in the pixels of its screen, counted pixel for pixel.
QImage Shown(QWidget& window) {
    QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    return shown;
}

// The part of `shown` that the widget at `logical` covers.
QImage Part(const QImage& shown, const QRect& logical, qreal ratio) {
    const DevicePixels device(ratio);
    return shown.copy(
        QRect(QPoint(device.X(logical.x()), device.Y(logical.y())),
              QPoint(device.X(logical.right() + 1) - 1, device.Y(logical.bottom() + 1) - 1)));
}

// Whether `part` shows `picture`, pixel for pixel, somewhere over the ground colour of its
// corner, as a label or a button shows it.
bool Shows(const QImage& part, const QPixmap& picture) {
    QImage expected(picture.size(), QImage::Format_RGB32);
    expected.fill(part.pixel(0, 0));
    QImage top = picture.toImage();
    top.setDevicePixelRatio(1);
    QPainter(&expected).drawImage(0, 0, top);
    for (int y = 0; y + expected.height() <= part.height(); ++y)
        for (int x = 0; x + expected.width() <= part.width(); ++x)
            if (part.copy(QRect(QPoint(x, y), expected.size())) == expected) return true;
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const TileFaces faces;
    BoardPicture picture(faces);
    ClsPlateau board(nullptr, {});
    board.SubCase(3, 5, "e");
    picture.DrawGrille(board);

    QWidget window;
    window.resize(800, 720);
    BoardView view(picture, 691, &window);
    view.move(kBoard);
    TileLabel tile(faces, &window);
    TileView face;
    face.FaceLetter = 'E';
    tile.SetFace(face);
    tile.setGeometry(kTile);
    QLabel label(&window);
    label.setGeometry(kPicture);
    ShowSharp(&label, FriendPicture);
    QToolButton button(&window);
    button.setGeometry(kButton);
    button.setIconSize(QSize(26, 26));
    button.setIcon(TrophyIcon());
    button.setAutoRaise(true);

    // In the order of their names, and back to the first.
    QList<QScreen*> screens = QGuiApplication::screens();
    std::ranges::sort(screens, {}, [](const QScreen* screen) { return screen->name(); });
    screens.append(screens.front());
    window.move(screens.front()->geometry().topLeft() + QPoint(40, 40));
    window.show();
    QCoreApplication::processEvents();
    for (QScreen* screen : screens) {
        if (window.screen() != screen) {
            // Moved, and given its size again in the new screen's logical pixels.
            window.windowHandle()->setScreen(screen);
            window.move(screen->geometry().topLeft() + QPoint(40, 40));
            QCoreApplication::processEvents();
            window.resize(800, 720);
            QCoreApplication::processEvents();
        }
        const qreal ratio = window.devicePixelRatioF();
        const QImage shown = Shown(window);
        const DevicePixels device(ratio, QPointF(kBoard) * ratio);
        const QImage& drawn = picture.Picture(BoardPixels(device, 46));
        const bool boardShown = Part(shown, QRect(kBoard, QSize(691, 691)), ratio) ==
                                drawn.convertToFormat(QImage::Format_RGB32);
        const QImage tilePart = Part(shown, kTile, ratio);
        const bool tileShown = tilePart == faces.At(tilePart.size())->Shown(face);
        const bool pictureShown = label.pixmap().devicePixelRatio() == ratio &&
                                  Shows(Part(shown, kPicture, ratio), FriendPicture(ratio));
        const bool iconShown =
            Shows(Part(shown, kButton, ratio), TrophyIcon().pixmap(QSize(26, 26), ratio));
        std::printf("%g %d %d %d %d\n", ratio, boardShown, tileShown, pictureShown, iconShown);
    }
    return 0;
}

#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

// Moves a tile picture with the left mouse button: tells its owner when the tile is grabbed,
// each new top-left corner the mouse asks for (in its parent's coordinates), and when it is
// dropped. The owner decides where the tile really stands.
class TileMouse : public QObject {
public:
    TileMouse(QWidget* tile, std::function<void()> grabbed, std::function<void(QPoint)> moved,
              std::function<void()> dropped);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* tile_;
    std::function<void()> grabbed_;
    std::function<void(QPoint)> moved_;
    std::function<void()> dropped_;
    QPoint offset_; // where the tile was taken, from its corner
    bool held_ = false;
};

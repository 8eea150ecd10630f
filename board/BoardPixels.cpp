/*
 * Puts each line and tile area of the board at the device pixel where its logical edge falls, so
 * neighbouring squares share their edges exactly.
 */
#include "board/BoardPixels.h"

#include "board/BoardGeometry.h"

BoardPixels::BoardPixels(const DevicePixels& device, int pitch)
    : ratio_(device.Ratio()), scale_(device.Ratio() * pitch / BoardGeometry::kPitch) {
    for (int k = 0; k <= kSquares; ++k) {
        lineX_[k] = device.X(pitch * k);
        lineY_[k] = device.Y(pitch * k);
        tileX_[k] = device.X(pitch * k + 1);
        tileY_[k] = device.Y(pitch * k + 1);
    }
}

QRect BoardPixels::Tile(int col, int row) const {
    return QRect(QPoint(tileX_[col], tileY_[row]),
                 QPoint(tileX_[col + 1] - 1, tileY_[row + 1] - 1));
}

// Inside stops before the next line, while Tile runs up to the next tile area.
QRect BoardPixels::Inside(int col, int row) const {
    return QRect(QPoint(tileX_[col], tileY_[row]),
                 QPoint(lineX_[col + 1] - 1, lineY_[row + 1] - 1));
}

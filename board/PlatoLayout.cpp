#include "board/PlatoLayout.h"

#include "startup/FrmEcranResol.h"

#include <algorithm>

namespace {

bool Fits(const PlatoLayout& layout, QSize frame, QSize available) {
    return layout.clientWidth + frame.width() <= available.width() &&
           layout.clientHeight + frame.height() <= available.height();
}

// Kept free beside a window drawn smaller: Qt rounds the free area and the frame is counted in
// whole pixels, each up to a pixel off at the program's scale.
constexpr QSize kRoundingRoom(2, 2);

} // namespace

const PlatoLayout& LayoutFor(const ScreenMeasure& screen) {
    return Fits(kDesignLayout, WindowFrame(screen), screen.available.size()) ? kDesignLayout
                                                                             : kCompactLayout;
}

qreal ProgramFitFor(const ScreenMeasure& desktop) {
    const QSize free = desktop.available.size();
    if (!HasOwnPixels(desktop, FrmEcranResol::kSmallestScreen) ||
        Fits(kCompactLayout, kWindowFrame, free))
        return 1;
    const QSize room = free - kWindowFrame;
    if (room.isEmpty()) return 1;
    const QSize needed =
        QSize(kCompactLayout.clientWidth, kCompactLayout.clientHeight) + kRoundingRoom;
    return std::min(room.width() / qreal(needed.width()), room.height() / qreal(needed.height()));
}

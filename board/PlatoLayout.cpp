#include "board/PlatoLayout.h"

namespace {
// Room for a window frame: its borders and its title bar.
constexpr QSize kFrame(12, 36);
} // namespace

const PlatoLayout& LayoutFor(QSize available) {
    const QSize design = QSize(kDesignLayout.clientWidth, kDesignLayout.clientHeight) + kFrame;
    const bool fits = design.width() <= available.width() && design.height() <= available.height();
    return fits ? kDesignLayout : kCompactLayout;
}

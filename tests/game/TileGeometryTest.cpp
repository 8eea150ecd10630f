/*
 * Checks the pixel geometry that maps dragged tiles to board squares, rack places and the window.
 * It covers DropCell's rounding, snapping and clamping at the board's edges, round trips from each
 * square and place back to its index, and clamping a dragged tile to the window.
 */
#include "GameFixture.h"

namespace {

// Width of one board square in pixels, 689 / 15, about 45.93.
constexpr double kCell = (691 - 2) / 15.0;

TEST(TileGeometryTest, ADropReachesTheNextCellFromSixTenths) {
    // Every case fits floor(x + 0.4): 2.59 gives 2, 2.61 gives 3, -0.3 gives 0 and -0.45 gives -1.
    const std::pair<double, int> cases[] = {{0.0, 0},    {2.59, 2}, {2.61, 3},  {2.99, 3},
                                            {14.61, 15}, {-0.3, 0}, {-0.5, -1}, {-0.45, -1}};
    for (const auto& [x, cell] : cases)
        EXPECT_EQ(DropCell(x), cell) << x;
}

TEST(TileGeometryTest, DroppedTilesSnapToTheNearestSquareOnTheBoard) {
    struct Case {
        double cells; // the tile's left, in cells from the board's left
        int column;
    };
    for (const Case& c : {Case{0.0, 0}, Case{0.59, 0}, Case{0.61, 1}, Case{6.5, 6}, Case{6.7, 7},
                          Case{-0.9, 0}, Case{14.7, 14}, Case{20.0, 14}}) {
        // The board's left edge is at pixel 6, and both axes share the same origin and square
        // size.
        const int left = 6 + static_cast<int>(c.cells * kCell);
        // Drops outside the board clamp to its first or last square: -0.9 cells gives 0 and 20
        // cells gives 14.
        EXPECT_EQ(kGeometry.DropColumn(left), c.column) << c.cells;
        EXPECT_EQ(kGeometry.DropRow(left), c.column) << c.cells;
    }
    // A square's left lies one pixel inside its cell, so square 0 is at 6 + 1.
    EXPECT_EQ(kGeometry.SquareLeft(0), 7);
    EXPECT_EQ(kGeometry.SquareLeft(14), 6 + 644 + 1);
    EXPECT_EQ(kGeometry.SquareTop(7), 6 + 322 + 1);
}

TEST(TileGeometryTest, EverySquareAndPlaceReadsBackWhereItWasPut) {
    for (int c = 0; c < 15; ++c)
        for (int r = 0; r < 15; ++r) {
            const int left = kGeometry.SquareLeft(c), top = kGeometry.SquareTop(r);
            EXPECT_TRUE(kGeometry.OverBoard(left, top));
            EXPECT_TRUE(kGeometry.OnBoardSide(left));
            EXPECT_EQ(kGeometry.DropColumn(left), c);
            EXPECT_EQ(kGeometry.DropRow(top), r);
        }
    for (int k = 0; k < 7; ++k) {
        const int left = kGeometry.PlaceLeft(k);
        // Rack places start at pixel 705, 46 pixels apart, and a tile sits 2 pixels inside its
        // place.
        EXPECT_EQ(left, 705 + 46 * k + 2);
        EXPECT_FALSE(kGeometry.OnBoardSide(left)) << "the rack lies right of the board";
        EXPECT_TRUE(kGeometry.OverRack(left, kGeometry.PlaceTop()));
        EXPECT_EQ(kGeometry.DropPlace(left), k);
        // 2 + 25 pixels: 0.59 of a place stays; 2 + 26: 0.61 goes on.
        EXPECT_EQ(kGeometry.DropPlace(left + 25), k);
        EXPECT_EQ(kGeometry.DropPlace(left + 26), std::min(k + 1, 6));
    }
}

TEST(TileGeometryTest, ADraggedTileStaysInTheWindow) {
    EXPECT_EQ(kGeometry.Clamped(-20, -5), std::pair(0, 0));
    // The tile's 46-pixel square is kept inside a 1036 by 735 window, so the far corner clamps to
    // 990, 689.
    EXPECT_EQ(kGeometry.Clamped(2000, 900), std::pair(1036 - 46, 735 - 46));
    EXPECT_EQ(kGeometry.Clamped(300, 200), std::pair(300, 200));
}

} // namespace

/*
 * Tests BoardPicture, which keeps the board's image for each pixel grid it was asked for. Each
 * test lays tiles on a ClsPlateau with SubCase, SubCaserWord or a move, and has the picture
 * redrawn by DrawGrille or SubDessineMot. It then compares tile areas cut by BoardPixels::Tile
 * with the empty board or with the faces TileFaces renders. The later tests render BoardView and
 * TileLabel widgets at whole and fractional pixel ratios to check that the picture lands on the
 * screen's own pixels.
 */
#include "board/BoardPicture.h"

#include "board/BoardGeometry.h"
#include "board/BoardView.h"
#include "board/EmptyBoard.h"
#include "board/HintPictures.h"
#include "board/TileFaces.h"
#include "board/TileLabel.h"
#include "common/qt/DevicePixels.h"
#include "engine/ClsPlateau.h"
#include "engine/ClsWord.h"
#include "game/Hint.h"
#include "support/FixtureDictionary.h"

#include <QPainter>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Square = std::pair<int, int>; // (col, row)

// The board on a screen at 100 %: one pixel to a logical one, squares of 46 pixels.
const BoardPixels kAt100(DevicePixels(1), BoardGeometry::kPitch);

// Tiles start one pixel past a line: Tile(3, 5) starts 46 × 3 + 1 = 139 across and 46 × 5 + 1 =
// 231 down, and is 46 pixels each way.
QImage TileAt(const QImage& picture, int col, int row) {
    return picture.copy(kAt100.Tile(col, row));
}

// The squares whose tile area differs between two pictures; the line along the top and the
// left edge, which no tile covers, must be the same.
std::set<Square> ChangedSquares(const QImage& before, const QImage& after) {
    std::set<Square> changed;
    for (int row = 0; row < 15; ++row)
        for (int col = 0; col < 15; ++col)
            if (TileAt(before, col, row) != TileAt(after, col, row)) changed.insert({col, row});
    // Row 0 and column 0, each 691 pixels long, are the grid line before the first tiles; 691 is
    // 15 squares of 46 plus that line.
    EXPECT_EQ(before.copy(0, 0, 691, 1), after.copy(0, 0, 691, 1));
    EXPECT_EQ(before.copy(0, 0, 1, 691), after.copy(0, 0, 1, 691));
    return changed;
}

class BoardPictureTest : public SeamsTest {
protected:
    void SetUp() override {
        SeamsTest::SetUp();
        LoadFixtureDictionary(resources, {"table"});
        // The faces come before the picture, which is built on them.
        faces.emplace();
        board.emplace(ProgramBoard());
        picture.emplace(*faces);
    }
    // The board as shown at 100 %, and the empty board.
    const QImage& Shown() const { return picture->Picture(kAt100); }
    static QImage Empty() { return EmptyBoardPicture(kAt100); }
    // The faces of a square at 100 %, as the board draws them.
    QImage Face(int index) const { return faces->At(kAt100.Tile(0, 0).size())->ImgLet(index); }
    QImage Rendered(const char* letter, TileColour colour) const {
        // value() throws, failing the test, where the faces give no picture for that letter and
        // colour.
        return faces->At(kAt100.Tile(0, 0).size())->Face(letter, colour).value();
    }

    std::optional<TileFaces> faces;
    std::optional<ClsPlateau> board;
    std::optional<BoardPicture> picture;
};

TEST_F(BoardPictureTest, StartsAsTheEmptyBoardAndAnEmptyModelPaintsNothing) {
    EXPECT_EQ(Shown().size(), QSize(691, 691));
    EXPECT_EQ(Shown(), Empty());
    picture->DrawGrille(*board);
    EXPECT_EQ(Shown(), Empty());
}

TEST_F(BoardPictureTest, OrdinaryTilesShowTheirFaceAndJokersDarkRed) {
    board->SubCase(3, 5, "e");
    // An upper-case letter is a joker: it is drawn with the dark red face, not its ordinary one.
    board->SubCase(9, 2, "E");
    board->SubCase(0, 0, "w");
    picture->DrawGrille(*board);
    EXPECT_EQ(ChangedSquares(Empty(), Shown()), (std::set<Square>{{3, 5}, {9, 2}, {0, 0}}));
    EXPECT_EQ(TileAt(Shown(), 3, 5), Face(4));
    EXPECT_EQ(TileAt(Shown(), 0, 0), Face(22));
    EXPECT_EQ(TileAt(Shown(), 9, 2), Rendered("E", TileColour::Rouge));
    EXPECT_EQ(kAt100.Tile(3, 5), QRect(139, 231, 46, 46));
}

TEST_F(BoardPictureTest, TheCornerSquareTileIsWhole) {
    // 645 + 46 = 691, the picture's width, so the last tile ends on the picture's last pixel and
    // is not cut.
    EXPECT_EQ(kAt100.Tile(14, 14), QRect(645, 645, 46, 46));
    board->SubCase(14, 14, "z");
    picture->DrawGrille(*board);
    EXPECT_EQ(Shown().copy(645, 645, 46, 46), Face(25));
}

TEST_F(BoardPictureTest, AMovePaintsOnlyItsNewTilesOrangeAndItsJokersDarkRed) {
    board->SubCase(7, 7, "t");
    picture->DrawGrille(*board);
    const QImage before = Shown();
    // A place that starts with a number goes down: 8H is column 7 (the eighth) from row H (7), so
    // t, A, b, l and e take rows 7 to 11.
    const ClsWord move{"tAble", "8H", 12};

    picture->SubDessineMot(move, *board);

    const QImage& after = Shown();
    // The t at (7, 7) was already laid, so only the four new squares change and the t keeps its
    // ordinary face.
    EXPECT_EQ(ChangedSquares(before, after), (std::set<Square>{{7, 8}, {7, 9}, {7, 10}, {7, 11}}));
    EXPECT_EQ(TileAt(after, 7, 7), Face(19));
    EXPECT_EQ(TileAt(after, 7, 8), Rendered("A", TileColour::Rouge));
    EXPECT_EQ(TileAt(after, 7, 9), Rendered("B", TileColour::Orange));
    EXPECT_EQ(TileAt(after, 7, 10), Rendered("L", TileColour::Orange));
    EXPECT_EQ(TileAt(after, 7, 11), Rendered("E", TileColour::Orange));

    // Once laid, the move has no new tile left to paint; the next repaint shows its tiles
    // in their ordinary colours and its joker still dark red.
    board->SubCaserWord(move);
    const QImage laid = Shown();
    // Every square of the laid move is taken, so SubDessineMot changes nothing.
    picture->SubDessineMot(move, *board);
    EXPECT_EQ(Shown(), laid);
    picture->DrawGrille(*board);
    EXPECT_EQ(TileAt(Shown(), 7, 8), Rendered("A", TileColour::Rouge));
    // Once DrawGrille repaints the laid move, b is face 1 and e is face 4 again.
    EXPECT_EQ(TileAt(Shown(), 7, 9), Face(1));
    EXPECT_EQ(TileAt(Shown(), 7, 11), Face(4));
}

TEST_F(BoardPictureTest, AnAcrossMoveWalksAlongItsRow) {
    // A place that starts with a letter goes across: C13 is row C (2) from column 12, so the three
    // letters fill columns 12 to 14.
    picture->SubDessineMot({"bel", "C13", 0}, *board);
    EXPECT_EQ(ChangedSquares(Empty(), Shown()), (std::set<Square>{{12, 2}, {13, 2}, {14, 2}}));
    EXPECT_EQ(TileAt(Shown(), 14, 2), Rendered("L", TileColour::Orange));
}

TEST_F(BoardPictureTest, AMoveStopsAtTheEdgeAndAPlaceItCannotReadPaintsNothing) {
    struct Case {
        ClsWord move;
        std::set<Square> painted;
    };
    // H13 and 13M leave room for three letters and O15 for one. A dash leaves its square blank and
    // the letter after it still goes on. After a in a?é nothing more is painted. A place with no
    // letter, a lower-case letter, a row beyond O or a column of 0 or 16 paints nothing.
    const std::vector<Case> cases = {
        {{"tables", "H13", 0}, {{12, 7}, {13, 7}, {14, 7}}},
        {{"tables", "13M", 0}, {{12, 12}, {12, 13}, {12, 14}}},
        {{"zoo", "O15", 0}, {{14, 14}}},
        {{"a-b", "A1", 0}, {{0, 0}, {2, 0}}},
        {{"a?é", "A1", 0}, {{0, 0}}},
        {{"le", "", 0}, {}},
        {{"le", "Z9", 0}, {}},
        {{"le", "H0", 0}, {}},
        {{"le", "H16", 0}, {}},
        {{"le", "16H", 0}, {}},
        {{"le", "99", 0}, {}},
        {{"le", "h8", 0}, {}},
        {{"", "H8", 0}, {}},
    };
    for (const Case& c : cases) {
        // The picture is cleared before each case, so each case is compared with the empty board
        // alone.
        picture->Clear();
        picture->SubDessineMot(c.move, *board);
        EXPECT_EQ(ChangedSquares(Empty(), Shown()), c.painted)
            << c.move.Express << " at " << c.move.Place;
    }
}

TEST_F(BoardPictureTest, ClearRestoresTheEmptyBoard) {
    board->SubCase(7, 7, "k");
    picture->DrawGrille(*board);
    picture->SubDessineMot({"ki", "H8", 0}, *board);
    ASSERT_NE(Shown(), Empty());
    picture->Clear();
    EXPECT_EQ(Shown(), Empty());
}

TEST_F(BoardPictureTest, DrawGrilleNeverClearsASquare) {
    // The move is painted but not laid, so the model has no tile there; DrawGrille must still
    // leave those squares painted.
    picture->SubDessineMot({"le", "H8", 0}, *board);
    const QImage painted = Shown();
    picture->DrawGrille(*board);
    EXPECT_EQ(Shown(), painted);
}

TEST_F(BoardPictureTest, SquaresAreColouredByTheirPremium) {
    const QImage empty = Empty();
    // A pixel near a square's top-left, clear of its caption.
    const auto fill = [&](int col, int row) {
        return empty.pixel(kAt100.Tile(col, row).topLeft() + QPoint(2, 2));
    };
    // A1 is (0, 0): the number gives the first index and the row's letter the second, so A4 is (3,
    // 0).
    const QRgb wordTriple = fill(0, 0);   // A1
    const QRgb wordDouble = fill(7, 7);   // H8, the centre
    const QRgb letterDouble = fill(3, 0); // A4
    const QRgb letterTriple = fill(5, 1); // B6
    const QRgb plain = fill(1, 0);        // A2
    EXPECT_EQ(fill(1, 1), wordDouble);    // B2
    EXPECT_EQ(fill(14, 14), wordTriple);
    EXPECT_EQ(fill(0, 3), letterDouble);
    EXPECT_EQ(std::set<QRgb>({wordTriple, wordDouble, letterDouble, letterTriple, plain}).size(),
              5u);
    // Every square of a kind has its kind's colour, and every line the lines' colour.
    const std::map<char, QRgb> byPremium = {{'0', plain},
                                            {'1', letterDouble},
                                            {'2', letterTriple},
                                            {'3', wordDouble},
                                            {'4', wordTriple}};
    // Premium gives one character per square: '0' is plain, '1' and '2' double or triple a letter,
    // '3' and '4' double or triple a word. Each is mapped to the fill read above.
    for (int row = 0; row < 15; ++row)
        for (int col = 0; col < 15; ++col)
            EXPECT_EQ(fill(col, row), byPremium.at(ClsPlateau::Premium(col, row)))
                << col << "," << row;
    const QRgb line = empty.pixel(0, 0);
    EXPECT_EQ(
        std::set<QRgb>({line, plain, wordTriple, wordDouble, letterDouble, letterTriple}).size(),
        6u);
    // The lines lie at 46 × k for k from 0 to 15, that is from 0 to 690, over the whole length.
    // ASSERT stops at the first wrong pixel instead of reporting thousands of failures.
    for (int k = 0; k <= 15; ++k)
        for (int i = 0; i < 691; ++i) {
            ASSERT_EQ(empty.pixel(46 * k, i), line) << k << " " << i;
            ASSERT_EQ(empty.pixel(i, 46 * k), line) << k << " " << i;
        }
    // The centre square shows its star.
    const QImage centre = TileAt(empty, 7, 7).copy(0, 0, 45, 45);
    bool star = false;
    for (int y = 0; y < 45; ++y)
        for (int x = 0; x < 45; ++x)
            star |= centre.pixel(x, y) != wordDouble;
    EXPECT_TRUE(star);
}

// A screen's pixel ratio, and where the board's top-left corner falls in its pixels.
struct Screen {
    qreal ratio;
    QPointF origin;
};

// 100 %, 200 %, 300 %, and fractional ratios whose board corner falls inside a pixel (a
// ratio as Qt keeps it: in 65536ths).
const Screen kScreens[] = {{1, {}},           {2, {}},
                           {3, {}},           {1.25, {7.5, 7.5}},
                           {1.5, {9, 9}},     {1.40625, {8.4375, 8.4375}},
                           {1.75, {10.5, 7}}, {88474 / 65536.0, {8.1, 8.1}}};

TEST_F(BoardPictureTest, TheBoardIsDrawnInTheScreensOwnPixels) {
    board->SubCase(3, 5, "e");
    board->SubCase(9, 2, "E");
    picture->DrawGrille(*board);
    for (const int times : {2, 3}) {
        const BoardPixels grid(DevicePixels(times), 46);
        // At ratios 2 and 3 the picture is 1382 and 2073 pixels square. Each tile is the face
        // rendered at 92 or 138 pixels, not a 46-pixel face enlarged.
        const QImage& drawn = picture->Picture(grid);
        EXPECT_EQ(drawn.size(), QSize(691, 691) * times);
        EXPECT_EQ(drawn.devicePixelRatio(), times);
        const QSize tile(46 * times, 46 * times);
        EXPECT_EQ(drawn.copy(QRect(kAt100.Tile(3, 5).topLeft() * times, tile)),
                  faces->At(tile)->ImgLet(4));
        EXPECT_EQ(drawn.copy(QRect(kAt100.Tile(9, 2).topLeft() * times, tile)),
                  faces->At(tile)->Face("E", TileColour::Rouge).value());
    }
}

// At a fractional ratio the tile areas meet edge to edge, each on the very pixels where a tile
// widget over its square starts, so that a full board shows no line between its tiles.
TEST_F(BoardPictureTest, AtAnyRatioTheSquaresMeetWithoutASeam) {
    // Every square gets m, face 12, so any pixel left in the line's colour below is a seam.
    for (int row = 0; row < 15; ++row)
        for (int col = 0; col < 15; ++col)
            board->SubCase(col, row, "m");
    picture->DrawGrille(*board);
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(std::to_string(screen.ratio));
        const DevicePixels device(screen.ratio, screen.origin);
        const BoardPixels grid(device, 46);
        const QImage drawn = picture->Picture(grid).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(drawn.size(), device.Size({691, 691}));
        for (int k = 0; k < 15; ++k) {
            const QRect tile = grid.Tile(k, k);
            // Tile k runs from the device pixel of logical 46k + 1 to just before that of 46k +
            // 47, where tile k + 1 starts. So neighbours share a boundary and leave no gap.
            EXPECT_EQ(tile.topLeft(), QPoint(device.X(46 * k + 1), device.Y(46 * k + 1)));
            EXPECT_EQ(tile.bottomRight() + QPoint(1, 1),
                      QPoint(device.X(46 * k + 47), device.Y(46 * k + 47)));
            EXPECT_EQ(drawn.copy(tile), faces->At(tile.size())->ImgLet(12)) << k;
        }
        const QRgb line = Empty().pixel(0, 0);
        // The area is everything but the top and left line; the last tile reaches the picture's
        // corner, since 46 × 14 + 47 = 691.
        const QRect tiles(grid.Tile(0, 0).topLeft(), drawn.rect().bottomRight());
        int seams = 0;
        for (int y = tiles.top(); y <= tiles.bottom(); ++y)
            for (int x = tiles.left(); x <= tiles.right(); ++x)
                seams += drawn.pixel(x, y) == line;
        EXPECT_EQ(seams, 0);
    }
}

TEST_F(BoardPictureTest, EachGridShownIsKeptUpToDate) {
    const BoardPixels large(DevicePixels(2), 46);
    // A pitch of 44 gives 15 × 44 + 1 = 661 pixels, the board size of the smaller BoardView below.
    const BoardPixels compact(DevicePixels(1), 44);
    picture->Picture(large);
    board->SubCase(7, 7, "k");
    picture->DrawGrille(*board);
    picture->Picture(compact);
    // The move is drawn while the compact grid was the last one asked for; the large grid, asked
    // for first, must still show it.
    picture->SubDessineMot({"ki", "H8", 0}, *board);
    const QImage& shown = picture->Picture(large);
    // 92 = 46 × 2 is a tile at ratio 2, and k is face 10.
    EXPECT_EQ(shown.copy(large.Tile(7, 7)), faces->At({92, 92})->ImgLet(10));
    EXPECT_EQ(shown.copy(large.Tile(8, 7)),
              faces->At({92, 92})->Face("I", TileColour::Orange).value());
    picture->Clear();
    EXPECT_EQ(picture->Picture(compact), EmptyBoardPicture(compact));
    EXPECT_EQ(Shown(), Empty());
}

// The board's widget shows its picture pixel for pixel at any ratio, whatever the pixel its
// corner falls in, and a tile widget laid over a square covers exactly that square's tile.
TEST_F(BoardPictureTest, TheBoardWidgetShowsThePicturePixelForPixel) {
    board->SubCase(3, 5, "e");
    picture->DrawGrille(*board);
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(std::to_string(screen.ratio));
        QWidget window;
        // 720 holds the board placed at (6, 6): 6 + 691 = 697.
        window.resize(720, 720);
        BoardView view(*picture, 691, &window);
        const QPoint at(6, 6);
        view.move(at);
        TileLabel tile(*faces, &window);
        TileView face;
        face.FaceLetter = 'E';
        tile.SetFace(face);
        tile.setGeometry(kAt100.Tile(3, 5).translated(at));
        // The tile is hidden first, so the first render shows the board alone.
        tile.hide();

        const auto shown = [&] {
            QImage image(window.size() * screen.ratio, QImage::Format_RGB32);
            image.setDevicePixelRatio(screen.ratio);
            window.render(&image);
            return image;
        };
        // The board's corner in device pixels is at × ratio, for example 7.5 at 1.25, so the
        // picture is drawn for where that corner falls inside a pixel.
        const DevicePixels device(screen.ratio, QPointF(at) * screen.ratio);
        // Rounded to the pixel where the picture's corner lands in the render.
        const QPoint corner = (QPointF(at) * screen.ratio).toPoint();
        const QImage& drawn = picture->Picture(BoardPixels(device, 46));
        QImage board = shown();
        EXPECT_EQ(board.copy(QRect(corner, drawn.size())),
                  drawn.convertToFormat(QImage::Format_RGB32));
        tile.show();
        EXPECT_EQ(shown(), board) << "the tile covers its square's tile exactly";
    }
}

TEST_F(BoardPictureTest, ASmallerBoardIsDrawnAtItsOwnSizeNotShrunk) {
    board->SubCase(3, 5, "e");
    picture->DrawGrille(*board);
    // The view of 661 is compared below with the grid of pitch 44 drawn as it is, not with the 691
    // picture shrunk.
    BoardView view(*picture, 661);
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& drawn = picture->Picture(BoardPixels(DevicePixels(1), 44));
    EXPECT_EQ(shown, drawn);
    // 44 × 3 + 1 = 133 and 44 × 5 + 1 = 221 give the corner of the e tile at pitch 44.
    EXPECT_EQ(shown.copy(44 * 3 + 1, 44 * 5 + 1, 44, 44), faces->At({44, 44})->ImgLet(4));
}

// The hint's marker is drawn at the size of a square in the screen's own pixels.
TEST_F(BoardPictureTest, TheHintsMarkerIsDrawnInTheScreensOwnPixels) {
    HintMarkView mark;
    mark.Row = 4;
    mark.Column = 9;
    mark.ImgXY = true;
    for (const bool vertical : {true, false})
        for (const int times : {1, 2, 3}) {
            mark.Vertical = vertical;
            const QSize pixels(46 * times, 46 * times);
            const QImage marker =
                vertical ? ImgClassicVer(pixels, times) : ImgClassicHor(pixels, times);
            EXPECT_EQ(marker.size(), pixels);
            EXPECT_EQ(marker.devicePixelRatio(), times);
            // The marker's corner is transparent and its centre, at 23 × times, is painted, so the
            // board shows around it.
            EXPECT_EQ(qAlpha(marker.pixel(0, 0)), 0);
            EXPECT_GT(qAlpha(marker.pixel(23 * times, 23 * times)), 0);

            BoardView view(*picture, 691);
            view.SetHintMark(mark);
            QImage shown(view.size() * times, QImage::Format_RGB32);
            shown.setDevicePixelRatio(times);
            view.render(&shown);
            // CrossHairAt places the marker in logical pixels; it is scaled by times below.
            const CrossHair at = CrossHairAt(691, mark.Row, mark.Column);
            QImage expected = picture->Picture(BoardPixels(DevicePixels(times), 46))
                                  .convertToFormat(QImage::Format_RGB32);
            // Ratios are set to 1 so that drawing and comparing work on raw pixels, with the
            // marker at its logical place times the ratio.
            expected.setDevicePixelRatio(1);
            QImage over = marker;
            over.setDevicePixelRatio(1);
            QPainter(&expected).drawImage(QPoint(at.markerLeft, at.markerTop) * times, over);
            shown.setDevicePixelRatio(1);
            EXPECT_EQ(shown, expected) << vertical << " " << times;
        }
}

} // namespace

#include "board/BoardPicture.h"

#include "board/BoardGeometry.h"
#include "board/TileFaces.h"
#include "engine/ClsPlateau.h"
#include "engine/ClsWord.h"
#include "support/FixtureDictionary.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using BoardGeometry::SquareOrigin;
using Square = std::pair<int, int>; // (col, row)

QImage TileAt(const QImage& picture, int col, int row) {
    return picture.copy(QRect(SquareOrigin(col, row), QSize(46, 46)));
}

// The squares whose tile area differs between two pictures; the line along the top and the
// left edge, which no tile covers, must be the same.
std::set<Square> ChangedSquares(const QImage& before, const QImage& after) {
    std::set<Square> changed;
    for (int row = 0; row < 15; ++row)
        for (int col = 0; col < 15; ++col)
            if (TileAt(before, col, row) != TileAt(after, col, row)) changed.insert({col, row});
    EXPECT_EQ(before.copy(0, 0, 691, 1), after.copy(0, 0, 691, 1));
    EXPECT_EQ(before.copy(0, 0, 1, 691), after.copy(0, 0, 1, 691));
    return changed;
}

class BoardPictureTest : public SeamsTest {
protected:
    void SetUp() override {
        SeamsTest::SetUp();
        LoadFixtureDictionary(resources, {"table"});
        faces.emplace();
        board.emplace(ProgramBoard());
        picture.emplace(*faces);
    }
    QImage Rendered(const char* letter, TileColour colour) const {
        return faces->Face(letter, colour).value();
    }

    std::optional<TileFaces> faces;
    std::optional<ClsPlateau> board;
    std::optional<BoardPicture> picture;
};

TEST_F(BoardPictureTest, StartsAsTheEmptyBoardAndAnEmptyModelPaintsNothing) {
    EXPECT_EQ(picture->Plateau1().size(), QSize(691, 691));
    EXPECT_EQ(picture->Plateau1(), picture->Plateau2());
    picture->DrawGrille(*board);
    EXPECT_EQ(picture->Plateau1(), picture->Plateau2());
}

TEST_F(BoardPictureTest, OrdinaryTilesShowTheirFaceAndJokersDarkRed) {
    board->SubCase(3, 5, "e");
    board->SubCase(9, 2, "E");
    board->SubCase(0, 0, "w");
    picture->DrawGrille(*board);
    EXPECT_EQ(ChangedSquares(picture->Plateau2(), picture->Plateau1()),
              (std::set<Square>{{3, 5}, {9, 2}, {0, 0}}));
    EXPECT_EQ(TileAt(picture->Plateau1(), 3, 5), faces->ImgLet(4));
    EXPECT_EQ(TileAt(picture->Plateau1(), 0, 0), faces->ImgLet(22));
    EXPECT_EQ(TileAt(picture->Plateau1(), 9, 2), Rendered("E", TileColour::Rouge));
    EXPECT_EQ(SquareOrigin(3, 5), QPoint(139, 231));
}

TEST_F(BoardPictureTest, TheCornerSquareTileIsWhole) {
    EXPECT_EQ(SquareOrigin(14, 14), QPoint(645, 645));
    board->SubCase(14, 14, "z");
    picture->DrawGrille(*board);
    EXPECT_EQ(picture->Plateau1().copy(645, 645, 46, 46), faces->ImgLet(25));
}

TEST_F(BoardPictureTest, AMovePaintsOnlyItsNewTilesOrangeAndItsJokersDarkRed) {
    board->SubCase(7, 7, "t");
    picture->DrawGrille(*board);
    const QImage before = picture->Plateau1();
    const ClsWord move{"tAble", "8H", 12};

    picture->SubDessineMot(move, *board);

    const QImage& after = picture->Plateau1();
    EXPECT_EQ(ChangedSquares(before, after), (std::set<Square>{{7, 8}, {7, 9}, {7, 10}, {7, 11}}));
    EXPECT_EQ(TileAt(after, 7, 7), faces->ImgLet(19));
    EXPECT_EQ(TileAt(after, 7, 8), Rendered("A", TileColour::Rouge));
    EXPECT_EQ(TileAt(after, 7, 9), Rendered("B", TileColour::Orange));
    EXPECT_EQ(TileAt(after, 7, 10), Rendered("L", TileColour::Orange));
    EXPECT_EQ(TileAt(after, 7, 11), Rendered("E", TileColour::Orange));

    // Once laid, the move has no new tile left to paint; the next repaint shows its tiles
    // in their ordinary colours and its joker still dark red.
    board->SubCaserWord(move);
    const QImage laid = picture->Plateau1();
    picture->SubDessineMot(move, *board);
    EXPECT_EQ(picture->Plateau1(), laid);
    picture->DrawGrille(*board);
    EXPECT_EQ(TileAt(picture->Plateau1(), 7, 8), Rendered("A", TileColour::Rouge));
    EXPECT_EQ(TileAt(picture->Plateau1(), 7, 9), faces->ImgLet(1));
    EXPECT_EQ(TileAt(picture->Plateau1(), 7, 11), faces->ImgLet(4));
}

TEST_F(BoardPictureTest, AnAcrossMoveWalksAlongItsRow) {
    picture->SubDessineMot({"bel", "C13", 0}, *board);
    EXPECT_EQ(ChangedSquares(picture->Plateau2(), picture->Plateau1()),
              (std::set<Square>{{12, 2}, {13, 2}, {14, 2}}));
    EXPECT_EQ(TileAt(picture->Plateau1(), 14, 2), Rendered("L", TileColour::Orange));
}

TEST_F(BoardPictureTest, AMoveStopsAtTheEdgeAndAPlaceItCannotReadPaintsNothing) {
    struct Case {
        ClsWord move;
        std::set<Square> painted;
    };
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
        picture->Clear();
        picture->SubDessineMot(c.move, *board);
        EXPECT_EQ(ChangedSquares(picture->Plateau2(), picture->Plateau1()), c.painted)
            << c.move.Express << " at " << c.move.Place;
    }
}

TEST_F(BoardPictureTest, ClearRestoresTheEmptyBoard) {
    board->SubCase(7, 7, "k");
    picture->DrawGrille(*board);
    picture->SubDessineMot({"ki", "H8", 0}, *board);
    ASSERT_NE(picture->Plateau1(), picture->Plateau2());
    picture->Clear();
    EXPECT_EQ(picture->Plateau1(), picture->Plateau2());
}

TEST_F(BoardPictureTest, DrawGrilleNeverClearsASquare) {
    picture->SubDessineMot({"le", "H8", 0}, *board);
    const QImage painted = picture->Plateau1();
    picture->DrawGrille(*board);
    EXPECT_EQ(picture->Plateau1(), painted);
}

TEST_F(BoardPictureTest, SquaresAreColouredByTheirPremium) {
    const QImage& empty = picture->Plateau2();
    // A pixel near a square's top-left, clear of its caption.
    const auto fill = [&](int col, int row) {
        return empty.pixel(SquareOrigin(col, row) + QPoint(2, 2));
    };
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
    for (int row = 0; row < 15; ++row)
        for (int col = 0; col < 15; ++col)
            EXPECT_EQ(fill(col, row), byPremium.at(ClsPlateau::Premium(col, row)))
                << col << "," << row;
    const QRgb line = empty.pixel(0, 0);
    EXPECT_EQ(
        std::set<QRgb>({line, plain, wordTriple, wordDouble, letterDouble, letterTriple}).size(),
        6u);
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

} // namespace

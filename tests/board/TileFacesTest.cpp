/*
 * Checks the tile faces a TileFaces store draws: each letter's ordinary and joker face, their
 * recolouring for each TileColour, and face sets drawn at other pixel sizes. The fixture loads a
 * dictionary, builds the store and keeps the set at the design size in at100. Most tests read from
 * that set, while the size and cache tests call At on the store itself. Recoloured rebuilds an
 * expected coloured face by repainting every pixel whose channel sum is below 528, the threshold
 * PaintDarkPixels is shown to use. IsGlyphBlend accepts the tones of a dark glyph smoothed over
 * the tile body.
 */
#include "board/TileFaces.h"

#include "board/TileArtwork.h"
#include "support/FixtureDictionary.h"

#include <QSet>
#include <string>
#include <vector>

namespace {

// The colour each TileColour must paint dark pixels in: Noir black, Bleu blue, Orange orange,
// Rouge dark red.
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kBlue = qRgb(0, 75, 255);
constexpr QRgb kOrange = qRgb(255, 96, 0);
constexpr QRgb kDarkRed = qRgb(148, 0, 0);

int Sum(QRgb c) {
    return qRed(c) + qGreen(c) + qBlue(c);
}

// Counts exact matches only, so a colour with its channels swapped counts as none.
int Count(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

// The value corner runs from its top-left to the face's right and bottom sides.
bool InValueCorner(int x, int y) {
    return x >= TileArtwork::kValueLeft && y >= TileArtwork::kValueTop;
}

// The face with its dark pixels set to `colour`, pixel by pixel, as every colour must give.
QImage Recoloured(const QImage& face, QRgb colour) {
    QImage expected = face.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (Sum(expected.pixel(x, y)) < 528) expected.setPixel(x, y, colour);
    return expected;
}

// A glyph pixel antialiased over the body: every channel the body's times one same factor.
bool IsGlyphBlend(QRgb c) {
    // For example, 49,49,46 gives f 0.2. Green 243·0.2 is 48.6 and blue 228·0.2 is 45.6, both
    // within 3, so it is a blend. Pure black gives f 0 and passes too.
    const double f = qRed(c) / 245.0;
    return std::abs(qGreen(c) - 243 * f) <= 3 && std::abs(qBlue(c) - 228 * f) <= 3;
}

class TileFacesTest : public SeamsTest {
protected:
    void SetUp() override {
        SeamsTest::SetUp();
        LoadFixtureDictionary(resources, {"le"});
        // The store is built after the base fixture and the dictionary are set up.
        faces.emplace();
        at100 = faces->At(TileArtwork::kDesignSize);
    }
    std::optional<TileFaces> faces;
    // The faces of a square on a screen at 100 %, as the windows draw them.
    std::shared_ptr<const TileFaceSet> at100;
};

TEST(PaintDarkPixels, RecoloursBelowTheThresholdOnly) {
    struct Case {
        QRgb before;
        bool recoloured;
    };
    const std::vector<Case> cases = {
        {qRgb(0, 0, 0), true},        {qRgb(176, 176, 175), true},  // 527
        {qRgb(255, 255, 17), true},   {qRgb(176, 176, 176), false}, // 528
        {qRgb(255, 255, 18), false},  {TileArtwork::kEdge, false},  // 535
        {TileArtwork::kBody, false},  {TileArtwork::kHalfShade, false},
        {TileArtwork::kLight, false}, {qRgb(100, 200, 227), true},
    };
    // One column per case, two rows each, so every case is checked in two pixels.
    QImage image(static_cast<int>(cases.size()), 2, QImage::Format_RGB32);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < 2; ++y)
            image.setPixel(x, y, cases[static_cast<std::size_t>(x)].before);
    // (176,176,175) sums to 527 and is repainted. (176,176,176) sums to 528 and is kept: the bound
    // is strict.
    PaintDarkPixels(image, kBlue);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < 2; ++y) {
            const Case& c = cases[static_cast<std::size_t>(x)];
            EXPECT_EQ(image.pixel(x, y), c.recoloured ? kBlue : c.before) << "case " << x;
        }
}

TEST_F(TileFacesTest, EachColourRecoloursTheDarkPixelsOfItsFace) {
    struct Case {
        TileColour colour;
        const char* letter;
        const QImage& face;
        QRgb dark;
    };
    const std::vector<Case> cases = {
        {TileColour::Noir, "k", at100->ImgLet(10), kBlack},
        {TileColour::Bleu, "e", at100->ImgLet(4), kBlue},
        {TileColour::Bleu, "z", at100->ImgLet(25), kBlue},
        {TileColour::Orange, "E", at100->ImgLet(4), kOrange},
        {TileColour::Orange, "A", at100->ImgLet(0), kOrange},
    };
    // Letters are indexed from 0 for A, so 10 is K, 4 is E and 25 is Z. Noir and Bleu take lower
    // case, Orange upper case.
    for (const Case& c : cases) {
        const std::optional<QImage> tile = at100->Face(c.letter, c.colour);
        ASSERT_TRUE(tile) << c.letter;
        EXPECT_EQ(*tile, Recoloured(c.face, c.dark)) << c.letter;
        EXPECT_EQ(tile->format(), QImage::Format_RGB32);
        // The glyph takes the colour itself, channels in order, not its mirror.
        EXPECT_GT(Count(*tile, c.dark), 40) << c.letter;
    }
}

// The corner is 16 by 14 pixels from the value's top-left.
TEST_F(TileFacesTest, OrangeKeepsTheValueWhileDarkRedShowsTheJokerWithABlankCorner) {
    const std::optional<QImage> orange = at100->Face("E", TileColour::Orange);
    ASSERT_TRUE(orange);
    const QRect corner(TileArtwork::kValueLeft, TileArtwork::kValueTop, 16, 14);
    // Orange colours the value's digits too, so the corner holds more than ten orange pixels.
    EXPECT_GT(Count(orange->copy(corner), kOrange), 10);

    const std::optional<QImage> rouge = at100->Face("E", TileColour::Rouge);
    ASSERT_TRUE(rouge);
    // Rouge shows the joker face, whose value corner is blank, recoloured dark red.
    EXPECT_EQ(*rouge, Recoloured(at100->ImgJok(4), kDarkRed));
    // Every pixel is either fully dark red or at least as light as the threshold, so no dark tone
    // is left uncoloured.
    for (int y = 0; y < 46; ++y)
        for (int x = 0; x < 46; ++x)
            ASSERT_TRUE(rouge->pixel(x, y) == kDarkRed || Sum(rouge->pixel(x, y)) >= 528)
                << x << "," << y;
    EXPECT_GT(Count(*rouge, kDarkRed), 40);
    EXPECT_EQ(rouge->copy(corner), at100->ImgLet(TileFaces::kBlank).copy(corner));
}

TEST_F(TileFacesTest, ALetterOutOfItsColoursRangeGivesNoTile) {
    struct Case {
        TileColour colour;
        std::vector<std::string> letters;
    };
    // Noir and Bleu take exactly one letter a to z; the backtick and brace sit just outside that
    // range in ASCII. Orange and Rouge take one letter A to Z; @ and [ sit just outside it. An
    // empty string, a multi-character string, an accented letter and a single NUL byte must all
    // give nothing.
    const std::vector<std::string> notLower = {"", "?", "E", "Nul", "é", "`", "{", "ab"};
    const std::vector<std::string> notUpper = {
        "", "?", "e", "Nul", "É", "@", "[", "AB", std::string(1, '\0')};
    const std::vector<Case> cases = {
        {TileColour::Noir, notLower},
        {TileColour::Bleu, notLower},
        {TileColour::Orange, notUpper},
        {TileColour::Rouge, notUpper},
    };
    for (const Case& c : cases)
        for (const std::string& letter : c.letters)
            EXPECT_FALSE(at100->Face(letter, c.colour)) << letter;
}

TEST_F(TileFacesTest, EachColouringStartsAgainFromTheCleanFace) {
    // A deep copy of W's face is taken before any colouring, so a change made in place to the
    // stored face would show.
    const QImage clean = at100->ImgLet(22).copy();
    const std::optional<QImage> black = at100->Face("w", TileColour::Noir);
    ASSERT_TRUE(black);
    ASSERT_TRUE(at100->Face("w", TileColour::Bleu));
    ASSERT_TRUE(at100->Face("W", TileColour::Orange));
    ASSERT_TRUE(at100->Face("W", TileColour::Rouge));
    ASSERT_TRUE(at100->Face("w", TileColour::Bleu));
    // Colouring again after the other colours gives the first black result, so no colouring builds
    // on an earlier one.
    EXPECT_EQ(at100->Face("w", TileColour::Noir), black);
    EXPECT_EQ(at100->ImgLet(22), clean);
}

// A rack tile shows its letter's face in the colour it is shown in, a joker's with a blank
// value corner; a tile without a letter, the blank tile.
TEST_F(TileFacesTest, ARackTileShowsItsFaceInItsColour) {
    struct Case {
        char letter;
        bool joker;
        TileColour colour;
        std::optional<QImage> face;
    };
    // As these cases expect, a plain Noir tile shows the uncoloured face. A Noir joker shows the
    // lower-case black colouring, Bleu the lower-case colouring, Orange and Rouge the upper-case
    // one. A '?' joker and a space show the blank tile.
    const std::vector<Case> cases = {
        {'Q', false, TileColour::Noir, at100->ImgLet(16)},
        {'Q', true, TileColour::Noir, at100->Face("q", TileColour::Noir)},
        {'Q', false, TileColour::Bleu, at100->Face("q", TileColour::Bleu)},
        {'Q', false, TileColour::Orange, at100->Face("Q", TileColour::Orange)},
        {'Q', true, TileColour::Rouge, at100->Face("Q", TileColour::Rouge)},
        {'?', true, TileColour::Rouge, at100->ImgLet(TileFaces::kBlank)},
        {' ', false, TileColour::Bleu, at100->ImgLet(TileFaces::kBlank)},
    };
    for (const Case& c : cases) {
        TileView tile;
        tile.FaceLetter = c.letter;
        tile.JokerFace = c.joker;
        tile.Colour = c.colour;
        ASSERT_TRUE(c.face) << c.letter;
        EXPECT_EQ(at100->Shown(tile), *c.face) << c.letter << " " << c.joker;
    }
}

TEST_F(TileFacesTest, NoLetterEntersTheValueCornerAndTheValueStaysInIt) {
    const QImage& blank = at100->ImgLet(TileFaces::kBlank);
    for (int i = 0; i < 26; ++i) {
        const QImage& ordinary = at100->ImgLet(i);
        const QImage& joker = at100->ImgJok(i);
        int valuePixels = 0;
        for (int y = 0; y < 46; ++y)
            for (int x = 0; x < 46; ++x) {
                // Outside the corner a joker's face matches the ordinary face pixel for pixel.
                if (!InValueCorner(x, y)) {
                    ASSERT_EQ(ordinary.pixel(x, y), joker.pixel(x, y))
                        << i << ": " << x << "," << y;
                    continue;
                }
                // Inside the corner the joker shows the blank tile, so it carries no value.
                ASSERT_EQ(joker.pixel(x, y), blank.pixel(x, y)) << i << ": " << x << "," << y;
                if (ordinary.pixel(x, y) == blank.pixel(x, y)) continue;
                ++valuePixels;
                // Value pixels keep off the rim at column and row 45 and stay in rows 33 to 44.
                EXPECT_TRUE(x <= 44 && y >= 33 && y <= 44) << i << ": " << x << "," << y;
            }
        EXPECT_GT(valuePixels, 10) << i;
    }
}

TEST_F(TileFacesTest, TheValueShowsTheLettersPoints) {
    // The width of the digits in the corner: "10" is wider than "1".
    const auto valueWidth = [&](int i) {
        // With no dark pixel, left stays 46 and right -1, so the width comes out negative and the
        // check fails.
        int left = 46, right = -1;
        for (int y = TileArtwork::kValueTop; y < 46; ++y)
            for (int x = TileArtwork::kValueLeft; x < 46; ++x)
                if (Sum(at100->ImgLet(i).pixel(x, y)) < 528) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return right - left + 1;
    };
    // Ten-point letters must show a value more than 3 pixels wider than one-point ones.
    for (const int ten : {10, 22, 23, 24, 25}) // K W X Y Z
        for (const int one : {0, 4, 8, 11})    // A E I L
            EXPECT_GT(valueWidth(ten), valueWidth(one) + 3) << ten << " vs " << one;
}

// Indexes 0 to 26 of ImgLet and 0 to 25 of ImgJok: 53 faces, compared in pairs.
TEST_F(TileFacesTest, TheFacesAreAllDifferent) {
    std::vector<QImage> all;
    for (int i = 0; i <= 26; ++i)
        all.push_back(at100->ImgLet(i));
    for (int i = 0; i < 26; ++i)
        all.push_back(at100->ImgJok(i));
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            EXPECT_NE(all[i], all[j]) << i << " and " << j;
}

TEST_F(TileFacesTest, OnlyTheGlyphsAreDarkerThanTheTile) {
    const QSet<QRgb> tileColours = {TileArtwork::kBody, TileArtwork::kEdge, TileArtwork::kLight,
                                    TileArtwork::kHalfShade};
    std::vector<const QImage*> all;
    for (int i = 0; i <= 26; ++i)
        all.push_back(&at100->ImgLet(i));
    for (int i = 0; i < 26; ++i)
        all.push_back(&at100->ImgJok(i));
    for (const QImage* face : all) {
        ASSERT_EQ(face->size(), QSize(46, 46));
        ASSERT_EQ(face->format(), QImage::Format_RGB32);
        for (int i = 0; i < 46; ++i) {
            // The right column and bottom row of every face are the edge colour.
            EXPECT_EQ(face->pixel(45, i), TileArtwork::kEdge);
            EXPECT_EQ(face->pixel(i, 45), TileArtwork::kEdge);
        }
        for (int y = 0; y < 46; ++y)
            for (int x = 0; x < 46; ++x) {
                const QRgb c = face->pixel(x, y);
                ASSERT_TRUE(tileColours.contains(c) || IsGlyphBlend(c))
                    << std::hex << c << " at " << std::dec << x << "," << y;
            }
    }
    // The blank face holds the tile colours alone, with not even a glyph blend.
    const QImage& blank = at100->ImgLet(TileFaces::kBlank);
    for (int y = 0; y < 46; ++y)
        for (int x = 0; x < 46; ++x)
            ASSERT_TRUE(tileColours.contains(blank.pixel(x, y)));
}

TEST_F(TileFacesTest, AnIndexOutsideTheStoreGivesTheBlankTile) {
    // Indexes before 0 or past 26 fall back to the blank face.
    for (const int index : {-1, 27, 1000}) {
        EXPECT_EQ(at100->ImgLet(index), at100->ImgLet(TileFaces::kBlank));
        EXPECT_EQ(at100->ImgJok(index), at100->ImgLet(TileFaces::kBlank));
    }
    // Index 26, the one after Z, has no joker face and gives the blank tile.
    EXPECT_EQ(at100->ImgJok(26), at100->ImgLet(TileFaces::kBlank));
}

// The sizes a tile takes on screens of other pixel ratios: 200 %, 300 %, the compact board at
// 100 %, and squares of a fractional ratio, one pixel more across than down.
const QSize kScreenSizes[] = {{92, 92}, {138, 138}, {44, 44}, {69, 69}, {58, 57}, {57, 58}};

TEST_F(TileFacesTest, TheFacesAreDrawnInThePixelsAskedWithWholeRimsAndTheValueInItsCorner) {
    const QSet<QRgb> tileColours = {TileArtwork::kBody, TileArtwork::kEdge, TileArtwork::kLight,
                                    TileArtwork::kHalfShade};
    for (const QSize pixels : kScreenSizes) {
        const auto set = faces->At(pixels);
        const int w = pixels.width(), h = pixels.height();
        const QRect corner = TileArtwork::ValueCorner(pixels);
        const QImage& blank = set->ImgLet(TileFaces::kBlank);
        for (int i = 0; i <= 26; ++i) {
            const QImage& ordinary = set->ImgLet(i);
            const QImage& joker = set->ImgJok(i);
            for (const QImage* face : {&ordinary, &joker}) {
                ASSERT_EQ(face->size(), pixels);
                EXPECT_EQ(face->pixel(0, 0), TileArtwork::kLight) << w << "x" << h << " " << i;
                // For the faces one pixel wider than tall or the reverse, the rim checks run up to
                // the shorter side only.
                for (int k = 0; k < std::min(w, h); ++k) {
                    ASSERT_EQ(face->pixel(w - 1, k), TileArtwork::kEdge) << w << "x" << h;
                    ASSERT_EQ(face->pixel(k, h - 1), TileArtwork::kEdge) << w << "x" << h;
                }
            }
            int valuePixels = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const QRgb c = ordinary.pixel(x, y);
                    ASSERT_TRUE(tileColours.contains(c) || IsGlyphBlend(c))
                        << w << "x" << h << " " << i << ": " << x << "," << y;
                    if (!corner.contains(x, y)) {
                        ASSERT_EQ(c, joker.pixel(x, y)) << w << "x" << h << " " << i;
                        continue;
                    }
                    ASSERT_EQ(joker.pixel(x, y), blank.pixel(x, y)) << w << "x" << h << " " << i;
                    valuePixels += c != blank.pixel(x, y);
                }
            // Index 26 is left out of this check: its face is expected to carry no value.
            if (i < 26) {
                EXPECT_GT(valuePixels, 10) << w << "x" << h << " " << i;
            }
        }
    }
}

// Larger faces are drawn at their size, not enlarged: the soft edge of a glyph stays about a
// pixel wide, so it holds far fewer part-dark pixels than the design face enlarged.
TEST_F(TileFacesTest, LargerFacesAreDrawnSharpNotEnlarged) {
    const auto partDark = [](const QImage& face) {
        int count = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                count += Sum(face.pixel(x, y)) > 60 && Sum(face.pixel(x, y)) < 600;
        return count;
    };
    for (const int times : {2, 3})
        for (const int i : {0, 4, 16, 22}) { // A E Q W
            // Faces for ratios 2 and 3, from the A, E, Q and W faces.
            const QSize pixels(46 * times, 46 * times);
            const int design = partDark(at100->ImgLet(i));
            const QImage enlarged =
                at100->ImgLet(i).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // The smoothly enlarged face must go over the bound; otherwise the check below would
            // prove nothing.
            ASSERT_GT(partDark(enlarged), 2.25 * times * design) << times << " " << i;
            EXPECT_LT(partDark(faces->At(pixels)->ImgLet(i)), 2.25 * times * design)
                << times << " " << i;
        }
}

TEST_F(TileFacesTest, EachSizeIsDrawnOnceAndOnlyTheLastEightAreKept) {
    // The set at 46 pixels matches the store's own faces.
    EXPECT_EQ(faces->At({46, 46})->ImgLet(4), faces->ImgLet(4));
    std::shared_ptr<const TileFaceSet> large = faces->At({92, 92});
    EXPECT_EQ(faces->At({92, 92}), large) << "drawn once";
    // Once the caller's pointer is reset, only the store's cache keeps the 92-pixel set alive.
    const std::weak_ptr<const TileFaceSet> kept = large;
    large.reset();
    // Sizes 60 to 66 make seven newer sets, so the 92 set is still among the last eight.
    for (int side = 60; side < 67; ++side)
        faces->At({side, side});
    EXPECT_FALSE(kept.expired());
    // A ninth newer size pushes the 92 set out of the cache, and it is freed.
    faces->At({67, 67});
    EXPECT_TRUE(kept.expired());
}

} // namespace

/*
 * Tests the letter-exchange dialog, which shows seven rack places, lets the player mark tiles to
 * trade and returns the marked tiles as text. Ask opens it modally on a rack and returns its
 * answer once the checks in whileOpen have closed it. The answer lists the tile index of each
 * marked place, smallest first, each followed by a comma. It is empty for every way out except
 * Valider, or Enter with a mark. Helpers click places by index and read back each place's picture
 * or its joker label colour, which is how the tests see marking.
 */
#include "BoardDialogFixture.h"
#include "board/BoardWindows.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <vector>

namespace {

using Rack = std::array<RackTileInfo, 7>;

// The rack "tablier" with each tile at the place of its own index.
Rack InOrder(const char* tags = "tablier") {
    // tags must hold at least seven characters. Place i gets tags[i], tile index i and a visible
    // tile, so places and indices coincide and answers can be read straight off the clicked
    // places.
    Rack rack;
    for (int i = 0; i < 7; ++i)
        rack[i] = {std::string(1, tags[i]), i, true};
    return rack;
}

// The marking colour, compared both on joker labels and on the pixels of a marked tile's picture.
constexpr QRgb kOrange = qRgb(255, 128, 0);

class FrmChangLetTest : public BoardDialogTest {
protected:
    FrmChangLetTest() : BoardDialogTest(Board().FrmChangLet) {}

    std::string Ask(const Rack& rack, bool timed, std::function<void()> act) {
        whileOpen = std::move(act);
        // As with the message box, the clock callback reads secondsLeft at each call, so changes
        // made during the checks reach the dialog.
        return dialog.Ask(&board, rack, timed, [this] { return secondsLeft; });
    }
    const FrmChangLetControls& Ui() { return *dialog.Ui(); }
    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    void ClickPlaces(const std::vector<int>& places) {
        for (int place : places)
            Click(Ui().PicCh[place]);
    }
    // Converting the pixmap to an image lets tests compare pictures pixel by pixel and before and
    // after marking.
    QImage Picture(int place) { return Ui().PicCh[place]->pixmap().toImage(); }
    QColor JokColour(int place) { return Ui().LblJ[place]->palette().color(QPalette::WindowText); }

    FrmChangLet& dialog = Board().FrmChangLet;
};

TEST_F(FrmChangLetTest, ValiderAnswersTheMarkedTilesByIndexInIncreasingOrder) {
    // Places left to right hold these tiles after the player moved them around.
    const Rack moved = {{{"e", 3, true},
                         {"s", 6, true},
                         {"t", 0, true},
                         {"r", 5, true},
                         {"a", 1, true},
                         {"i", 4, true},
                         {"l", 2, true}}};
    // Each case clicks the listed places in order; a place clicked a second time is unmarked
    // again.
    const struct {
        const char* name;
        Rack rack;
        std::vector<int> places;
        const char* answer;
    } cases[] = {
        {"5 then 0", InOrder(), {5, 0}, "0,5,"},
        {"one tile", InOrder(), {3}, "3,"},
        {"three", InOrder(), {0, 3, 5}, "0,3,5,"},
        {"all seven", InOrder(), {6, 5, 4, 3, 2, 1, 0}, "0,1,2,3,4,5,6,"},
        {"marked then unmarked", InOrder(), {2, 4, 2}, "4,"},
        {"moved tiles", moved, {0, 2}, "0,3,"},
        {"moved tiles, right to left", moved, {6, 3, 1}, "2,5,6,"},
    };
    // In the moved rack, places 0 and 2 hold tiles 3 and 0, so the answer is "0,3,". Places 6, 3
    // and 1 hold tiles 2, 5 and 6, so that answer is "2,5,6,".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string got = Ask(c.rack, false, [&] {
            ClickPlaces(c.places);
            // isEnabledTo the window looks at the button's enabled state only up to the dialog,
            // whatever the state of widgets above it.
            EXPECT_TRUE(Ui().CmdQ->isEnabledTo(dialog.Widget()));
            Click(Ui().CmdQ);
            EXPECT_FALSE(dialog.Loaded());
        });
        EXPECT_EQ(got, c.answer);
    }
    // Seven cases mean seven openings.
    EXPECT_EQ(runs, 7);
}

// Marking 4, then 1, then unmarking 4 keeps Valider enabled because 1 is still marked. Unmarking 1
// leaves nothing marked and disables it.
TEST_F(FrmChangLetTest, ValiderIsEnabledExactlyWhileATileIsMarked) {
    Ask(InOrder(), false, [&] {
        const QWidget* window = dialog.Widget();
        EXPECT_FALSE(Ui().CmdQ->isEnabledTo(window));
        ClickPlaces({4});
        EXPECT_TRUE(Ui().CmdQ->isEnabledTo(window));
        ClickPlaces({1});
        ClickPlaces({4});
        EXPECT_TRUE(Ui().CmdQ->isEnabledTo(window));
        ClickPlaces({1});
        EXPECT_FALSE(Ui().CmdQ->isEnabledTo(window));
        Click(Ui().CmdAnnule);
    });
}

// All five exits must return an empty answer and leave no timer running, even with tiles marked.
// Enter is an exit here only because nothing is marked when it is pressed.
TEST_F(FrmChangLetTest, EveryOtherWayOutAnswersNothing) {
    const struct {
        const char* name;
        std::vector<int> places;
        std::function<void()> close;
    } ways[] = {
        {"Annuler", {0, 5}, [this] { Click(Ui().CmdAnnule); }},
        {"Escape", {0, 5}, [this] { QTest::keyClick(dialog.Widget(), Qt::Key_Escape); }},
        {"close box", {0, 5}, [this] { dialog.Widget()->close(); }},
        {"Enter, nothing marked", {}, [this] { QTest::keyClick(dialog.Widget(), Qt::Key_Return); }},
        {"Enter, marked then unmarked",
         {3, 3},
         [this] { QTest::keyClick(dialog.Widget(), Qt::Key_Enter); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        const std::string got = Ask(InOrder(), true, [&] {
            ClickPlaces(way.places);
            way.close();
            EXPECT_FALSE(dialog.Loaded());
            EXPECT_FALSE(time.AnyActive());
        });
        EXPECT_EQ(got, "");
    }
}

TEST_F(FrmChangLetTest, EnterActsLikeValider) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        const std::string got = Ask(InOrder(), false, [&] {
            // Places clicked as 6 then 1 are still answered in increasing order.
            ClickPlaces({6, 1});
            QTest::keyClick(dialog.Widget(), key);
            EXPECT_FALSE(dialog.Loaded());
        });
        EXPECT_EQ(got, "1,6,");
    }
}

TEST_F(FrmChangLetTest, AJokerIsMarkedAndUnmarkedByItsTileOrItsLabel) {
    // The joker sits at place 1 and is tile 5, so every marked case answers "5,".
    const Rack rack = {{{"e", 2, true},
                        {"?", 5, true},
                        {"t", 0, true},
                        {"r", 1, true},
                        {"a", 3, true},
                        {"i", 4, true},
                        {"l", 6, true}}};
    // Any mix of clicks on the picture and the label toggles the same mark. An even count leaves
    // the joker unmarked and an odd count marks it.
    const struct {
        const char* name;
        std::vector<bool> byLabel;
        bool marked;
        const char* answer;
    } cases[] = {
        {"tile", {false}, true, "5,"},
        {"label", {true}, true, "5,"},
        {"tile then label", {false, true}, false, ""},
        {"label then tile", {true, false}, false, ""},
        {"label three times", {true, true, true}, true, "5,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string got = Ask(rack, false, [&] {
            for (int i = 0; i < 7; ++i)
                EXPECT_EQ(Ui().LblJ[i]->isHidden(), i != 1) << i;
            EXPECT_EQ(Ui().LblJ[1]->text(), "Jok");
            EXPECT_EQ(JokColour(1), QColor(Qt::black));
            // Marking a joker changes only its label colour from black to orange; its picture must
            // stay exactly as drawn.
            const QImage blank = Picture(1);
            for (bool byLabel : c.byLabel)
                Click(byLabel ? static_cast<QWidget*>(Ui().LblJ[1]) : Ui().PicCh[1]);
            EXPECT_EQ(JokColour(1), c.marked ? QColor(kOrange) : QColor(Qt::black));
            EXPECT_EQ(Picture(1), blank);
            EXPECT_EQ(Ui().CmdQ->isEnabledTo(dialog.Widget()), c.marked);
            // Return answers like Valider when the joker is marked and answers nothing when it is
            // not.
            QTest::keyClick(dialog.Widget(), Qt::Key_Return);
        });
        EXPECT_EQ(got, c.answer);
    }
}

TEST_F(FrmChangLetTest, APlaceWithoutATileTakesNoMarkAndIsNeverAnswered) {
    // Place 3 holds the joker tag, so its hidden case also checks that no Jok label appears for
    // it.
    Rack rack = InOrder("tab?ier");
    rack[1].Visible = false; // a tile still on the board
    rack[2].Tag = "";        // a place left empty by the draw
    rack[3].Visible = false; // a hidden joker: neither picture nor label
    rack[6].Tile = -1;       // a place that holds no tile
    const std::string got = Ask(rack, false, [&] {
        // None of these four places gets a picture or a label. Clicking one marks nothing, so
        // Valider stays disabled.
        for (int place : {1, 2, 3, 6}) {
            SCOPED_TRACE(place);
            EXPECT_TRUE(Ui().PicCh[place]->pixmap().isNull());
            EXPECT_TRUE(Ui().LblJ[place]->isHidden());
            Click(Ui().PicCh[place]);
            EXPECT_FALSE(Ui().CmdQ->isEnabledTo(dialog.Widget()));
            EXPECT_TRUE(Ui().PicCh[place]->pixmap().isNull());
        }
        // Clicking all seven places marks only 0, 4 and 5, whose tiles 0, 4 and 5 make up the
        // answer.
        ClickPlaces({0, 1, 2, 3, 4, 5, 6});
        Click(Ui().CmdQ);
    });
    EXPECT_EQ(got, "0,4,5,");
}

TEST_F(FrmChangLetTest, AMarkedTileShowsItsLetterInOrangeWithoutItsValue) {
    // Place 3 is the joker, and its unmarked picture serves as the blank tile for the corner
    // comparison.
    Ask(InOrder("kwq?zmx"), false, [&] {
        const QImage blank = Picture(3);
        for (int place : {0, 1, 2, 4, 5, 6}) {
            SCOPED_TRACE(place);
            const QImage plain = Picture(place);
            ASSERT_EQ(plain.size(), QSize(35, 35));
            ClickPlaces({place});
            // Converting to RGB32 makes pixel() return opaque values that compare directly with
            // kOrange.
            const QImage marked = Picture(place).convertToFormat(QImage::Format_RGB32);
            int orange = 0;
            for (int y = 0; y < 35; ++y) {
                for (int x = 0; x < 35; ++x) {
                    const QRgb pixel = marked.pixel(x, y);
                    if (pixel == kOrange) ++orange;
                    // Every dark pixel, the letter's fringe too, is orange.
                    if (qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 528) {
                        EXPECT_EQ(pixel, kOrange) << x << "," << y;
                    }
                    // The value's corner is the blank tile's.
                    if (x >= 23 && y >= 24) {
                        EXPECT_EQ(pixel, blank.pixel(x, y)) << x << "," << y;
                    }
                }
            }
            // More than 40 orange pixels show that a letter was actually drawn, not just an empty
            // tile.
            EXPECT_GT(orange, 40);
            const QRect corner(23, 24, 12, 11);
            // The plain picture must differ from the blank one in that corner. Without this, the
            // corner check on the marked tile would prove nothing.
            EXPECT_NE(plain.copy(corner), blank.copy(corner)) << "the plain tile shows its value";
            ClickPlaces({place});
            // Unmarking must restore the exact original picture.
            EXPECT_EQ(Picture(place), plain);
        }
        Click(Ui().CmdAnnule);
    });
}

TEST_F(FrmChangLetTest, InATimedGameItClosesWithinATenthOfASecondWhenTheClockShowsNoTimeLeft) {
    // At zero seconds left the timed dialog must stay for 99 ms and close at 100 ms, answering
    // nothing even with places 0 and 5 marked.
    secondsLeft = 0;
    const std::string got = Ask(InOrder(), true, [&] {
        ClickPlaces({0, 5});
        time.Advance(99);
        EXPECT_TRUE(dialog.Loaded());
        time.Advance(1);
        EXPECT_FALSE(dialog.Loaded());
        EXPECT_FALSE(time.AnyActive());
    });
    EXPECT_EQ(got, "");
}

TEST_F(FrmChangLetTest, ItWaitsForThePlayerWhileTheClockHasTimeOrInAnUntimedGame) {
    // A timed game with one second left and an untimed game at zero both wait ten minutes without
    // closing.
    const std::pair<bool, std::int64_t> games[] = {{true, 1}, {false, 0}};
    for (const auto& [timed, seconds] : games) {
        SCOPED_TRACE(seconds);
        secondsLeft = seconds;
        const std::string got = Ask(InOrder(), timed, [&] {
            time.Advance(10 * 60 * 1000);
            EXPECT_TRUE(dialog.Loaded());
            ClickPlaces({2});
            Click(Ui().CmdQ);
        });
        EXPECT_EQ(got, "2,");
    }
}

TEST_F(FrmChangLetTest, ShowsTheRackUnderItsInstructionWithItsTwoButtons) {
    Ask(InOrder(), false, [&] {
        QWidget* window = dialog.Widget();
        EXPECT_EQ(window->windowTitle(), "Echanger des lettres");
        EXPECT_TRUE(window->isModal());
        EXPECT_EQ(window->parentWidget(), &board);
        EXPECT_EQ(Ui().Lab->text(), "Sélectionnez les lettres à échanger puis valider");
        EXPECT_EQ(Ui().CmdQ->text(), "Valider");
        EXPECT_EQ(Ui().CmdAnnule->text(), "Annuler");
        // Initial focus goes to Foc rather than to a place or a button.
        EXPECT_EQ(window->focusWidget(), Ui().Foc);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(Ui().PicCh[i]->size(), QSize(35, 35)) << i;
            EXPECT_FALSE(Ui().PicCh[i]->pixmap().isNull()) << i;
            EXPECT_TRUE(Ui().LblJ[i]->isHidden()) << i;
            if (i > 0) {
                // Places must run strictly left to right so that place indices follow screen
                // order.
                EXPECT_GT(Ui().PicCh[i]->x(), Ui().PicCh[i - 1]->x()) << "left to right";
            }
        }
        Click(Ui().CmdAnnule);
    });
}

TEST_F(FrmChangLetTest, StandsOverTheBoardWhereTheJokerPromptDoes) {
    // These are the points the joker prompt test expects for the same board rectangles.
    const std::pair<QRect, QPoint> places[] = {
        {QRect(100, 50, 1040, 763), QPoint(331, 203)},
        {QRect(0, 0, 800, 600), QPoint(178, 120)},
    };
    for (const auto& [rect, place] : places) {
        board.setGeometry(rect);
        // place is copied into its own capture because a structured binding cannot be captured
        // directly before C++20.
        Ask(InOrder(), false, [&, place = place] {
            EXPECT_EQ(dialog.Widget()->pos(), place);
            Click(Ui().CmdAnnule);
        });
    }
}

} // namespace

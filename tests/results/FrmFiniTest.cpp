/*
 * Tests the end-of-game score sheet. AffichageScore fills ten value labels from a '|'-separated
 * record and the two racks, colours headers and values by game type, clears the busy pointer and
 * marks the game over; it returns the completed finals in the blocked classic case. ShowModal runs
 * through a replaceable modal runner, and every way of closing calls onClosed once and unloads the
 * sheet. The fixture counts those calls; TearDown unloads, clears the runner and flushes deferred
 * deletions.
 */
#include "common/ProgramState.h"
#include "common/qt/ModalLoop.h"
#include "common/qt/MousePointer.h"
#include "common/qt/ScreenSize.h"
#include "results/ResultsWindows.h"
#include "results/ScoreTablePicture.h"
#include "support/Seams.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

namespace {

// Reference colours for the palette checks: finals are orange, cells that do not apply grey.
const QColor kBlack(0, 0, 0);
const QColor kGrey(128, 128, 128);
const QColor kWhite(255, 255, 255);
const QColor kOrange(255, 128, 0);

// WindowText is the palette role a QLabel draws its text with.
QColor TextColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

// A fresh program state on a 1280 × 1024 screen; the sheet counts its hand-backs and is
// unloaded afterwards.
class FrmFiniTest : public SeamsTest {
protected:
    void SetUp() override {
        SeamsTest::SetUp();
        SetScreenPixels(QSize(1280, 1024));
        // Counts the sheet's hand-backs, which tests expect exactly once per closing.
        sheet.onClosed = [this] { ++closings; };
    }
    void TearDown() override {
        // Unloads while onClosed is still set; the flush then deletes the closed widgets so each
        // test loads a fresh sheet.
        sheet.Unload();
        sheet.onClosed = {};
        SetModalRunner({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetScreenPixels({});
        ShowBusyPointer(false);
        SeamsTest::TearDown();
    }

    // LblD holds the five column headers and LblE the ten values: 0 to 3 the player's name, score,
    // penalty and final, 4 to 7 the same for the computer, 8 and 9 the racks.
    const QLabel* D(int i) const { return sheet.Ui()->LblD[i]; }
    const QLabel* E(int i) const { return sheet.Ui()->LblE[i]; }
    QStringList Values() const {
        QStringList values;
        for (const QLabel* label : sheet.Ui()->LblE)
            values << label->text();
        return values;
    }

    FrmFini& sheet = Results().FrmFini;
    int closings = 0;
};

TEST_F(FrmFiniTest, ShowsEachGameTypeInItsLayout) {
    struct Case {
        const char* name;
        std::string record;
        int typePartie;
        std::string playerRack, computerRack;
        QString caption;
        QStringList values;
        std::array<QColor, 5> headers;
        std::optional<CompletedFinals> finals;
    };
    // Blocked classic: each side has letters left, so each penalty adds the other's: 185 - 5 + 12
    // = 192 and 162 - 12 + 5 = 155, which are returned. Racks show uppercase and an empty rack as
    // "-"; the other cases return nothing and keep the record's values.
    const Case cases[] = {
        {"classic, blocked",
         "Marie|185|- 5|180|Ordinateur|162|- 12|150",
         0,
         "ah?",
         "ZES",
         "  Score de la partie contre l'ordinateur",
         {"Marie", "185", "- 5 + 12", "192", "Ordinateur", "162", "- 12 + 5", "155", "AH?", "ZES"},
         {kBlack, kBlack, kBlack, kBlack, kBlack},
         CompletedFinals{192, 155}},
        {"classic, the player went out",
         "Marie|240|+ 11|251|Ordinateur|198|- 11|187",
         0,
         "",
         "EZ",
         "  Score de la partie contre l'ordinateur",
         {"Marie", "240", "+ 11", "251", "Ordinateur", "198", "- 11", "187", "-", "EZ"},
         {kBlack, kBlack, kBlack, kBlack, kBlack},
         std::nullopt},
        {"duplicate, letters left",
         "Marie|280|- 4|276|Ordinateur|350|- 4|346",
         1,
         "deu",
         "DEU",
         "  Score de la partie en mode duplicate",
         {"Marie", "280", "- 4", "276", "Ordinateur", "350", "- 4", "346", "DEU", "DEU"},
         {kBlack, kWhite, kWhite, kBlack, kGrey},
         std::nullopt},
        {"training, passed",
         "Marie|212|0|212|-|-|-|-",
         2,
         "",
         "",
         "  Score de la partie en mode entraînement",
         {"Marie", "-", "-", "212", "-", "-", "-", "-", "-", "-"},
         {kBlack, kGrey, kGrey, kBlack, kGrey},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset before each case so the test sees AffichageScore set it, and clear the busy
        // pointer set just below.
        State().PartieTerminee = false;
        closings = 0;
        ShowBusyPointer(true);
        sheet.Load();
        EXPECT_EQ(
            sheet.AffichageScore(c.record, GameTypeOf(c.typePartie), c.playerRack, c.computerRack),
            c.finals);
        EXPECT_TRUE(State().PartieTerminee);
        EXPECT_FALSE(BusyPointerShown());
        EXPECT_EQ(sheet.Widget()->windowTitle(), c.caption);
        EXPECT_EQ(Values(), c.values);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(TextColour(D(i)), c.headers[i]) << "LblD(" << i << ")";
        // The finals E(3) and E(7) are orange, except the computer's in training, which is grey
        // like the computer's name.
        const bool training = c.typePartie == 2;
        EXPECT_EQ(TextColour(E(3)), kOrange);
        EXPECT_EQ(TextColour(E(7)), training ? kGrey : kOrange);
        EXPECT_EQ(TextColour(E(4)) == kGrey, training);
        EXPECT_NE(TextColour(E(0)), kGrey);
        EXPECT_EQ(closings, 0);
        sheet.Unload();
    }
}

TEST_F(FrmFiniTest, EveryWayOfClosingHandsBackOnceAndUnloads) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Fermer", [this] { sheet.Ui()->CmdQuit->click(); }},
        {"Enter", [this] { QTest::keyClick(sheet.Widget(), Qt::Key_Return); }},
        {"Escape", [this] { QTest::keyClick(sheet.Widget(), Qt::Key_Escape); }},
        {"close box", [this] { sheet.Widget()->close(); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        closings = 0;
        sheet.Load();
        sheet.AffichageScore("Marie|212|0|212|-|-|-|-", GameType::Entrainement, "", "");
        bool shownModal = false;
        // Replaces the modal loop: records that the dialog is visible and modal when the loop
        // would start, then closes it so ShowModal returns.
        SetModalRunner([&](QDialog& dialog) {
            shownModal = dialog.isVisible() && dialog.isModal();
            close();
        });
        sheet.ShowModal();
        EXPECT_TRUE(shownModal);
        EXPECT_EQ(closings, 1);
        EXPECT_FALSE(sheet.Loaded());
        // A second Unload after closing must not call onClosed again.
        sheet.Unload();
        EXPECT_EQ(closings, 1) << "an unloaded sheet hands back nothing more";
    }
}

TEST_F(FrmFiniTest, ALaterSheetStartsFromItsDesignValues) {
    // Fills and closes a sheet, then loads a new one whose values, header texts and colours must
    // be those of the design, not the last game's.
    sheet.AffichageScore("Marie|212|0|212|-|-|-|-", GameType::Entrainement, "", "");
    sheet.Ui()->CmdQuit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    sheet.Load();
    EXPECT_EQ(Values(), QStringList({"", "0", "0", "0", "", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(D(0)->text(), "JOUEURS");
    EXPECT_EQ(D(1)->text(), "Score av\ndécompte");
    EXPECT_EQ(D(2)->text(), "Pts de\npénalité");
    EXPECT_EQ(D(3)->text(), "Score\nfinal");
    EXPECT_EQ(D(4)->text(), "Lettres\nen reste");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(TextColour(D(i)), kBlack) << "LblD(" << i << ")";
    for (int i : {4, 5, 6, 7})
        EXPECT_NE(TextColour(E(i)), kGrey) << "LblE(" << i << ")";
    EXPECT_EQ(closings, 1);
}

// The panel behind the values is drawn in the pixels of a screen of 200 % and 300 %.
TEST(ScoreTablePicture, IsDrawnInTheScreensPixels) {
    // Three columns of 100 × 110 on a 300 × 110 panel; the drawing at ratio 1 is the reference.
    const std::vector<QRect> columns = {{0, 0, 100, 110}, {100, 0, 100, 110}, {200, 0, 100, 110}};
    const QImage design = ScoreTablePicture({300, 110}, columns, 55, 1).toImage();
    for (const int times : {2, 3}) {
        const QPixmap drawn = ScoreTablePicture({300, 110}, columns, 55, times);
        EXPECT_EQ(drawn.size(), QSize(300, 110) * times);
        EXPECT_EQ(drawn.devicePixelRatio(), times);
        // The same panel: the final column's tint, the card's colour left of it.
        const QImage image = drawn.toImage();
        // Pixels at the same design point must match: (250, 30) in the final column, (50, 30) in
        // the first.
        EXPECT_EQ(image.pixel(250 * times, 30 * times), design.pixel(250, 30));
        EXPECT_EQ(image.pixel(50 * times, 30 * times), design.pixel(50, 30));
    }
}

TEST_F(FrmFiniTest, StandsCentredWithItsBackgroundAndTheTableBehindTheValues) {
    // A small PNG registered as BITMAP resource 102 before Load gives the sheet a background
    // picture to scale.
    QPixmap felt(56, 32);
    felt.fill(QColor(30, 80, 50));
    QByteArray png;
    QBuffer buffer(&png);
    felt.save(&buffer, "PNG");
    resources.Add("BITMAP", 102, png.toStdString());

    sheet.Load();
    const QWidget* window = sheet.Widget();
    // Centred on the 1280 × 1024 screen, with the background scaled to the window's size.
    EXPECT_EQ(window->pos(), QPoint((1280 - window->width()) / 2, (1024 - window->height()) / 2));
    EXPECT_EQ(sheet.Ui()->ImgFond->pixmap().size(), window->size());
    EXPECT_FALSE(sheet.Ui()->ImgPFini->pixmap().isNull());
    // The table: the player's row above the computer's, columns left to right.
    const int columns[][2] = {{0, 4}, {1, 5}, {8, 9}, {2, 6}, {3, 7}};
    // Columns as pairs of player and computer value labels: name, score before, racks, penalty,
    // final; headers gives the LblD over each column.
    const int headers[] = {0, 1, 4, 2, 3};
    for (int c = 0; c < 5; ++c) {
        const QRect player = E(columns[c][0])->geometry();
        const QRect computer = E(columns[c][1])->geometry();
        // Per column: player above computer, header left-aligned with and above the cells, columns
        // left to right, and the computer's cell inside the table picture.
        EXPECT_LT(player.bottom(), computer.top() + 1);
        EXPECT_EQ(D(headers[c])->geometry().left(), player.left());
        EXPECT_LT(D(headers[c])->geometry().bottom(), player.top());
        if (c > 0) {
            EXPECT_GT(player.left(), E(columns[c - 1][0])->geometry().right());
        }
        EXPECT_TRUE(sheet.Ui()->ImgPFini->geometry().contains(computer));
    }
}

TEST_F(FrmFiniTest, TextsFitTheirCells) {
    // Long texts in every cell; the penalty cell combines both penalties into "- 123 + 456".
    sheet.AffichageScore("Maximilienn|1234|- 123|1111|Ordinateur|-1200|- 456|-1656",
                         GameType::Classique, "wxyzk??", "KWXYZJQ");
    ASSERT_EQ(E(2)->text(), "- 123 + 456");
    // A label fits when each line's advance fits its contents width and the height of all its
    // lines fits its height.
    const auto fits = [](const QLabel* label) {
        const QFontMetrics metrics(label->font());
        for (const QString& line : label->text().split('\n'))
            if (metrics.horizontalAdvance(line) > label->contentsRect().width() ||
                metrics.height() * label->text().count('\n') + metrics.height() > label->height())
                return false;
        return true;
    };
    for (const QLabel* label : sheet.Ui()->LblD)
        EXPECT_TRUE(fits(label)) << label->text().toStdString();
    for (const QLabel* label : sheet.Ui()->LblE)
        EXPECT_TRUE(fits(label)) << label->text().toStdString();
    EXPECT_EQ(E(2)->font().pointSize(), E(1)->font().pointSize())
        << "the longest penalty keeps the size of the other cells";

    // An eleven-W name must shrink the name cell's font below the other cells' size until the text
    // fits inside the indent.
    sheet.AffichageScore("WWWWWWWWWWW|0|- 0|0|Ordinateur|0|- 0|0", GameType::Classique, "", "");
    EXPECT_LT(E(0)->font().pointSize(), E(4)->font().pointSize());
    EXPECT_LE(QFontMetrics(E(0)->font()).horizontalAdvance(E(0)->text()),
              E(0)->contentsRect().width() - E(0)->indent());
}

} // namespace

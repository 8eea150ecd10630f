/*
 * Drives the board's message box through its two layouts, a plain message and a best-move
 * suggestion, and checks its text, layout, placement and the ways it closes. Each test stores its
 * checks in whileOpen and then opens the box through Message or Suggestion, so the checks run
 * while the modal box is up and must end by closing it. The tests compare runs with the number of
 * boxes they opened, so a box that never came up fails the test. The clock callback handed to the
 * box reads secondsLeft each time it is called, so a test can change the clock between steps of
 * the fixture's time.
 */
#include "BoardDialogFixture.h"
#include "board/BoardWindows.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// The box over a board window, the move clock at no time left.
class FrmBoiteDTest : public BoardDialogTest {
protected:
    // Starting at zero, a timed box is already at its time-out. Tests that need a timed box to
    // stay open raise secondsLeft inside their checks.
    FrmBoiteDTest() : BoardDialogTest(Board().FrmBoiteD) { secondsLeft = 0; }

    void Message(const std::string& text, bool timed, std::function<void()> act) {
        whileOpen = std::move(act);
        // The lambda reads secondsLeft through this on every call rather than keeping a copy, so
        // the box sees each value a test sets while it is open.
        box.ShowMessage(&board, text, timed, [this] { return secondsLeft; });
    }
    void Suggestion(const std::string& definition, std::function<void()> act) {
        whileOpen = std::move(act);
        // Only the definition varies. The word, position and points are fixed, and the layout test
        // expects them label by label.
        box.ShowSuggestion(&board, "BATEAUX", "H8 horizontal", "86", definition, false,
                           [this] { return secondsLeft; });
    }
    // Where `widget` stands in the box.
    QRect InBox(const QWidget* widget) {
        // Mapping the widget's origin into the box widget puts every rectangle in the box's own
        // coordinates. Containment and above-below checks can then compare widgets that sit in
        // different parent frames.
        return QRect(widget->mapTo(box.Widget(), QPoint(0, 0)), widget->size());
    }

    FrmBoiteD& box = Board().FrmBoiteD;
};

TEST_F(FrmBoiteDTest, ShowsTheMessageExactlyAsPlainTextUnderTheGamesTitle) {
    // The cases include doubled spaces and HTML-like markup. With plain text format the label must
    // keep both unchanged, so "<b>MOT</b> &amp;" shows those very characters instead of a bold
    // word.
    for (const char* text : {"L' ordinateur  passe  son  tour.", "L'ordinateur change une lettre.",
                             "L'ordinateur change 3 lettres.", "<b>MOT</b> &amp;"}) {
        SCOPED_TRACE(text);
        Message(text, false, [&] {
            EXPECT_EQ(box.Ui()->LblMsg->text().toStdString(), text);
            EXPECT_EQ(box.Ui()->LblMsg->textFormat(), Qt::PlainText);
            EXPECT_FALSE(box.Ui()->LblMsg->isHidden());
            EXPECT_TRUE(box.Ui()->Sha1->isHidden());
            EXPECT_TRUE(box.Ui()->LblDef->isHidden());
            for (const QLabel* label : box.Ui()->Lbl)
                EXPECT_TRUE(label->isHidden());
            EXPECT_EQ(box.Widget()->windowTitle(), "Tavelune");
            EXPECT_EQ(box.Ui()->CmdQ->text(), "Fermer");
            EXPECT_TRUE(box.Widget()->isModal());
            box.Ui()->CmdQ->click();
        });
    }
    // Four texts mean four openings; a box that never came up would leave runs short.
    EXPECT_EQ(runs, 4);
}

TEST_F(FrmBoiteDTest, AMessageOfTwoLinesShowsThemOneUnderTheOther) {
    // The "\r\n" break must come out as a single "\n" in the label.
    Message("Pas de solution\r\npossible.", false, [&] {
        EXPECT_EQ(box.Ui()->LblMsg->text(), "Pas de solution\npossible.");
        box.Ui()->CmdQ->click();
    });
}

TEST_F(FrmBoiteDTest, FermerEnterEscapeAndTheCloseBoxEachCloseIt) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Fermer", [this] { box.Ui()->CmdQ->click(); }},
        {"Enter", [this] { QTest::keyClick(box.Widget(), Qt::Key_Return); }},
        {"keypad Enter", [this] { QTest::keyClick(box.Widget(), Qt::Key_Enter); }},
        {"Escape", [this] { QTest::keyClick(box.Widget(), Qt::Key_Escape); }},
        {"close box", [this] { box.Widget()->close(); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        // Structured bindings cannot be captured by a lambda before C++20, so the closer is copied
        // into its own capture.
        Message("L' ordinateur  passe  son  tour.", true, [&, close = close] {
            // Sixty seconds left keeps a timed box from closing on its own, so only the chosen way
            // closes it. Afterwards no timer may be left running.
            secondsLeft = 60;
            EXPECT_TRUE(box.Loaded());
            close();
            EXPECT_FALSE(box.Loaded());
            EXPECT_FALSE(time.AnyActive());
        });
    }
}

TEST_F(FrmBoiteDTest, InAnUntimedGameTheBoxStaysOpenUntilFermer) {
    secondsLeft = 0;
    Message("L' ordinateur  passe  son  tour.", false, [&] {
        // Ten minutes pass with the clock at zero: an untimed box ignores the clock entirely.
        time.Advance(10 * 60 * 1000);
        EXPECT_TRUE(box.Loaded());
        box.Ui()->CmdQ->click();
        EXPECT_FALSE(box.Loaded());
    });
}

TEST_F(FrmBoiteDTest, InATimedGameTheBoxClosesWithinATenthOfASecondOfTheClockRunningOut) {
    secondsLeft = 3;
    Message("L'ordinateur change une lettre.", true, [&] {
        // The clock reads 2 and then 1 over the first seconds, and at one second left the box must
        // still be up.
        for (const std::int64_t seconds : {2, 1}) {
            time.Advance(1000);
            secondsLeft = seconds;
        }
        time.Advance(1000);
        EXPECT_TRUE(box.Loaded());
        // The 37 ms shift puts the zero reading off any whole-second boundary. The box must still
        // see it within the next 100 ms.
        time.Advance(37);
        secondsLeft = 0;
        time.Advance(100);
        EXPECT_FALSE(box.Loaded());
        EXPECT_FALSE(time.AnyActive());
    });
    EXPECT_EQ(runs, 1);
}

TEST_F(FrmBoiteDTest, InATimedGameABoxOpenedAtTheTimeOutClosesAtTheFirstWatch) {
    secondsLeft = 0;
    Message("L' ordinateur  passe  son  tour.", true, [&] {
        // Opened at zero, the box must stay for the first 99 ms and be gone at 100 ms.
        time.Advance(99);
        EXPECT_TRUE(box.Loaded());
        time.Advance(1);
        EXPECT_FALSE(box.Loaded());
    });
}

TEST_F(FrmBoiteDTest, TheSuggestionLayoutShowsItsLabelsInPlaceOfTheMessage) {
    Suggestion("Définition:  - nom masculin pluriel", [&] {
        const FrmBoiteDControls& ui = *box.Ui();
        EXPECT_TRUE(ui.LblMsg->isHidden());
        EXPECT_FALSE(ui.Sha1->isHidden());
        EXPECT_FALSE(ui.LblDef->isHidden());
        const char* texts[] = {
            "Meilleure suggestion: ", "BATEAUX", "Position: ", "H8 horizontal", "Points: ", "86"};
        // Each of the six labels must be visible, in plain text and drawn entirely inside the Sha1
        // frame.
        for (int i = 0; i < 6; ++i) {
            EXPECT_FALSE(ui.Lbl[i]->isHidden()) << i;
            EXPECT_EQ(ui.Lbl[i]->text().toStdString(), texts[i]) << i;
            EXPECT_EQ(ui.Lbl[i]->textFormat(), Qt::PlainText) << i;
            EXPECT_TRUE(InBox(ui.Sha1).contains(InBox(ui.Lbl[i]))) << i;
        }
        EXPECT_EQ(ui.LblDef->text(), "Définition:  - nom masculin pluriel");
        EXPECT_EQ(ui.LblDef->textFormat(), Qt::PlainText);
        ui.CmdQ->click();
    });
}

TEST_F(FrmBoiteDTest, AWordWithoutADefinitionLeavesNoEmptyLine) {
    Suggestion("", [&] {
        EXPECT_TRUE(box.Ui()->LblDef->isHidden());
        EXPECT_FALSE(box.Ui()->Sha1->isHidden());
        // Once the definition label is hidden, Fermer must still sit below the frame.
        EXPECT_GT(InBox(box.Ui()->CmdQ).top(), InBox(box.Ui()->Sha1).bottom());
        box.Ui()->CmdQ->click();
    });
}

TEST_F(FrmBoiteDTest, ALongDefinitionMakesTheBoxTallerAndFermerMovesBelowIt) {
    std::string longer = "Définition: nom masculin.";
    // Twelve repeats of the sentence make a definition many lines tall at the box's width.
    for (int i = 0; i < 12; ++i)
        longer += " Embarcation légère, menée à la rame ou à la voile, qui sert à la pêche.";
    int heights[2] = {};
    int i = 0;
    for (const std::string& definition : {std::string("Définition: nom masculin."), longer}) {
        Suggestion(definition, [&] {
            const FrmBoiteDControls& ui = *box.Ui();
            const QRect def = InBox(ui.LblDef);
            // heightForWidth gives the height the wrapped text needs at the label's actual width,
            // so a shorter rectangle would mean cut-off lines.
            EXPECT_GE(def.height(), ui.LblDef->heightForWidth(def.width())) << "not clipped";
            EXPECT_TRUE(box.Widget()->rect().contains(def));
            EXPECT_GT(InBox(ui.CmdQ).top(), def.bottom());
            EXPECT_TRUE(box.Widget()->rect().contains(InBox(ui.CmdQ)));
            heights[i++] = box.Widget()->height();
            ui.CmdQ->click();
        });
    }
    // The long definition must add more than 100 pixels, which shows the box grew rather than
    // clipping its text.
    EXPECT_GT(heights[1], heights[0] + 100);
}

TEST_F(FrmBoiteDTest, StandsCentredAcrossAndAQuarterOfTheWayDownTheScreen) {
    // The expected x is (screen width − box width)/2 and y is (screen height − box height)/4. For
    // a 1024×768 screen and a 400×200 box that gives x 312 and y 142. The 1 px tolerance allows
    // for integer rounding.
    for (const QSize screen : {QSize(1280, 1024), QSize(1024, 768), QSize(1920, 1080)}) {
        SetScreenPixels(screen);
        for (bool suggestion : {false, true}) {
            SCOPED_TRACE(suggestion ? "suggestion" : "message");
            const auto check = [&] {
                const QWidget* window = box.Widget();
                EXPECT_NEAR(window->x(), (screen.width() - window->width()) / 2.0, 1);
                EXPECT_NEAR(window->y(), (screen.height() - window->height()) / 4.0, 1);
                box.Ui()->CmdQ->click();
            };
            if (suggestion)
                Suggestion("Définition: nom masculin.", check);
            else
                Message("L' ordinateur  passe  son  tour.", false, check);
        }
    }
}

} // namespace

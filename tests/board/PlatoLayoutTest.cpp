#include "PlatoFixture.h"
#include "ScaledScreen.h"
#include "board/BoardView.h"
#include "common/qt/ScreenSize.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace {

// The longest definition the shipped lists give, with its word and its part of speech.
const char* const kLongDefinition =
    "INSOLUBILISE: verbe Impératif (2e pers. du sing.), présent de l’indicatif, subjonctif "
    "présent (1re pers. du sing. et 3e pers. du sing.), présent de l’indicatif (1re pers. du "
    "sing.), participe passé (1re pers. du sing.) du verbe insolubiliser. Terme technique. "
    "Rendre insoluble. Insolubiliser la colle forte ou la gélatine à l’aide du bichromate de "
    "potasse, Rev.";

struct Screen {
    QSize size;
    QPoint at; // where the window stands; x < 0 for anywhere on the screen
    QSize client;
};

class PlatoLayoutTest : public PlatoTest, public testing::WithParamInterface<Screen> {};

// Every control the window shows lies inside it.
void ExpectControlsInside(const QWidget* window) {
    for (const QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isHidden() || control->objectName() == "Foc") continue;
        EXPECT_TRUE(window->rect().contains(control->geometry()))
            << control->metaObject()->className() << " " << control->objectName().toStdString()
            << " at " << control->x() << "," << control->y();
    }
}

// The window lies on the screen, frame and title bar included, and every control lies inside it.
TEST_P(PlatoLayoutTest, TheWholeWindowLiesOnTheScreen) {
    const Screen& screen = GetParam();
    SetScreenPixels(screen.size);
    State().EcranReduit = screen.size.height() < 801 ? 1 : 0;
    Open();
    const QWidget* window = frm.Widget();
    EXPECT_EQ(window->size(), screen.client);
    if (screen.at.x() >= 0) {
        EXPECT_EQ(window->pos(), screen.at);
    }
    constexpr int kTitleBar = 30, kBorder = 4;
    EXPECT_GE(window->x() - kBorder, 0);
    EXPECT_LE(window->x() + window->width() + kBorder, screen.size.width());
    EXPECT_GE(window->y(), 0);
    EXPECT_LE(window->y() + kTitleBar + window->height() + kBorder, screen.size.height());
    ExpectControlsInside(window);

    // The side panel's pages hold what they lay out.
    for (const QWidget* page : frm.Ui()->PicPlus) {
        if (const QLayout* lines = page->layout()) {
            EXPECT_LE(lines->minimumSize().height(), page->height());
        }
    }

    // The tiles follow the board's squares, and the game knows where they lie.
    const PlatoLayout& layout = LayoutFor(MeasureScreen());
    const Game& game = frm.Partie();
    EXPECT_EQ(frm.Ui()->Plateau1->geometry(),
              QRect(layout.boardLeft, layout.boardTop, layout.BoardSide(), layout.BoardSide()));
    EXPECT_EQ(game.Geometry().board.width, layout.BoardSide());
    EXPECT_EQ(game.Geometry().tile, layout.square);
    EXPECT_EQ(frm.LargeurCaseChevalet, layout.square);
    const QRect rack = frm.Ui()->PicReglette->geometry();
    const QSize square(layout.square, layout.square);
    const TileFaces faces;
    for (int i = 0; i < Game::kRackSize; ++i) {
        // Each tile shows its face drawn at the size of a square.
        QLabel* tile = frm.Ui()->PicGamer[i];
        EXPECT_EQ(tile->size(), square);
        EXPECT_TRUE(ShowsFace(tile, faces, game.Display().PicGamer[i])) << i;
        EXPECT_TRUE(rack.contains(tile->geometry()));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PlatoLayoutTest,
                         testing::Values(Screen{{1024, 768}, {-1, -1}, {1002, 669}},
                                         // Larger screens keep the window as it always was.
                                         Screen{{1280, 800}, {122, 0}, {1036, 735}},
                                         Screen{{1280, 1024}, {122, 144}, {1036, 735}},
                                         Screen{{1920, 1080}, {442, 172}, {1036, 735}}));

// A screen at the desktop's scale, with a panel of 32 of the desktop's pixels at its top.
struct ScaledCase {
    QSize own;
    qreal scale;
    bool accepted;
    const PlatoLayout* layout;
    qreal fitted; // how much smaller than the desktop's scale the program is drawn
};

constexpr int kPanel = 32;

// The screen check counts the screen's own pixels whatever the desktop's scale, and the board
// window fits the free area the desktop leaves at every scale: where neither layout fits, the
// program is drawn smaller, as one.
TEST_F(PlatoTest, EveryScreenFromTheSmallestAcceptedShowsTheWholeBoardWindowAtAnyScale) {
    const PlatoLayout* design = &kDesignLayout;
    const PlatoLayout* compact = &kCompactLayout;
    const ScaledCase cases[] = {
        {{1024, 768}, 1, true, compact, 1},         {{1366, 768}, 1, true, compact, 1},
        {{1920, 1080}, 1, true, design, 1},         {{1920, 1080}, 1.25, true, design, 1},
        {{1920, 1080}, 1.5, true, compact, 0.9717}, {{1920, 1080}, 2, true, compact, 0.7034},
        {{2560, 1440}, 1.5, true, design, 1},       {{2560, 1440}, 2, true, compact, 0.9717},
        {{3840, 2160}, 2, true, design, 1},         {{3840, 2160}, 3, true, compact, 0.9717},
        {{1280, 720}, 1, false, nullptr, 1},
    };
    for (const ScaledCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.own.width()) + "x" + std::to_string(c.own.height()) + " at " +
                     std::to_string(c.scale));
        // The start-up check on the desktop as it is.
        const ScreenMeasure desktop = ScaledScreen(c.own, c.scale, kPanel);
        SetScreen(desktop);
        State().EcranTropPetit = 0;
        FrmEcranResol& check = Windows().FrmEcranResol;
        check.Load();
        check.TimReso_Timer();
        EXPECT_EQ(State().EcranTropPetit, c.accepted ? 0 : 1);
        if (!c.accepted) {
            // The warning, then the new-game dialog refuses to play.
            ASSERT_TRUE(check.Loaded() && check.Widget()->isVisible());
            check.Ui()->CmdContinuer->click();
            Windows().FrmPartie.Ui()->CmdQ->click();
            EXPECT_EQ(messages.shown.back().text,
                      "La taille de votre écran ne permet pas d'afficher le plateau de jeu.");
            EXPECT_EQ(ProgramFitFor(desktop), 1);
            Windows().FrmPartie.Unload();
            continue;
        }
        EXPECT_FALSE(check.Loaded());
        EXPECT_TRUE(Windows().FrmPartie.Loaded());
        Windows().FrmPartie.Unload();

        // The program as Qt shows the screen to it once drawn at the factor chosen at start.
        const qreal fitted = ProgramFitFor(desktop);
        EXPECT_NEAR(fitted, c.fitted, 0.0001);
        const ScreenMeasure program = ScaledScreen(c.own, c.scale, kPanel, fitted);
        SetScreen(program);
        Open();
        const QWidget* window = frm.Widget();
        EXPECT_EQ(frm.Ui()->Plateau1->geometry(),
                  QRect(c.layout->boardLeft, c.layout->boardTop, c.layout->BoardSide(),
                        c.layout->BoardSide()));
        // The window with its frame inside the free area, in the program's pixels and in the
        // desktop's.
        const QRect outer(window->pos(), window->size() + WindowFrame(program));
        EXPECT_TRUE(program.available.contains(outer))
            << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
        EXPECT_LE(window->width() * fitted + kWindowFrame.width(), desktop.available.width());
        EXPECT_LE(window->height() * fitted + kWindowFrame.height(), desktop.available.height());
        ExpectControlsInside(window);
        frm.NouvellePartieDemandee = true;
        frm.Unload();
        Windows().FrmPartie.Unload();
    }
}

// The definition under the side panel shows its whole text, on either layout.
TEST_P(PlatoLayoutTest, TheLongestDefinitionShowsWhole) {
    SetScreenPixels(GetParam().size);
    Open();
    frm.Partie().ShowDefinition(kLongDefinition);
    frm.Render();
    const QLabel* label = frm.Ui()->LblDef;
    const QRect needed =
        label->fontMetrics().boundingRect(QRect(0, 0, label->contentsRect().width(), 10'000),
                                          Qt::TextWordWrap | label->alignment(), label->text());
    EXPECT_LE(needed.height(), label->contentsRect().height()) << label->font().pointSize();
    EXPECT_GE(label->font().pointSize(), 6);

    // A short one keeps the window's size.
    frm.Partie().ShowDefinition("PIC: nom -  Pointe de montagne.");
    frm.Render();
    EXPECT_EQ(label->font().pointSize(), 9);
}

} // namespace

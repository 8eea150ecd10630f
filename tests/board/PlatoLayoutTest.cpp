#include "PlatoFixture.h"
#include "board/BoardView.h"
#include "common/qt/ScreenSize.h"

#include <QLabel>
#include <QLayout>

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
    for (const QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isHidden() || control->objectName() == "Foc") continue;
        EXPECT_TRUE(window->rect().contains(control->geometry()))
            << control->metaObject()->className() << " " << control->objectName().toStdString()
            << " at " << control->x() << "," << control->y();
    }

    // The side panel's pages hold what they lay out.
    for (const QWidget* page : frm.Ui()->PicPlus) {
        if (const QLayout* lines = page->layout()) {
            EXPECT_LE(lines->minimumSize().height(), page->height());
        }
    }

    // The tiles follow the board's squares, and the game knows where they lie.
    const PlatoLayout& layout = frm.Layout();
    const Game& game = frm.Partie();
    EXPECT_EQ(frm.Ui()->Plateau1->geometry(),
              QRect(layout.boardLeft, layout.boardTop, layout.BoardSide(), layout.BoardSide()));
    EXPECT_EQ(game.Geometry().board.width, layout.BoardSide());
    EXPECT_EQ(game.Geometry().tile, layout.square);
    EXPECT_EQ(frm.LargeurCaseChevalet, layout.square);
    const QRect rack = frm.Ui()->PicReglette->geometry();
    for (const QLabel* tile : frm.Ui()->PicGamer) {
        EXPECT_EQ(tile->pixmap().size(), QSize(layout.square, layout.square));
        EXPECT_TRUE(rack.contains(tile->geometry()));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PlatoLayoutTest,
                         testing::Values(Screen{{1024, 768}, {-1, -1}, {1002, 669}},
                                         // Larger screens keep the window as it always was.
                                         Screen{{1280, 800}, {122, 0}, {1036, 735}},
                                         Screen{{1280, 1024}, {122, 144}, {1036, 735}},
                                         Screen{{1920, 1080}, {442, 172}, {1036, 735}}));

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

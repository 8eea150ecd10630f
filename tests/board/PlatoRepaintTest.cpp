#include "PlatoFixture.h"
#include "support/GameSetUp.h"

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {

// What a window's widgets went through: the part of the window they repainted, in the window's
// coordinates, and the widgets that repainted or took a new palette.
class WidgetEvents : public QObject {
public:
    explicit WidgetEvents(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~WidgetEvents() override { qApp->removeEventFilter(this); }

    QRegion painted;
    std::set<const QWidget*> touched;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() != window_) return false;
        if (event->type() == QEvent::Paint) {
            const QPoint at = widget->mapTo(window_, QPoint(0, 0));
            painted += static_cast<QPaintEvent*>(event)->region().translated(at);
            touched.insert(widget);
        } else if (event->type() == QEvent::PaletteChange) {
            touched.insert(widget);
        }
        return false;
    }

private:
    QWidget* window_;
};

struct TickCase {
    const char* name;
    bool timed;
};

class ClockTickRepaintTest : public PlatoTest, public ::testing::WithParamInterface<TickCase> {};

// A second passing with nobody touching the window changes the clocks' text alone: the rest of
// the window keeps its picture.
TEST_P(ClockTickRepaintTest, ATickRepaintsTheClocksAlone) {
    State().ChronoPartie = GetParam().timed ? "yes" : "no";
    Open();
    QWidget* window = frm.Widget();
    ASSERT_TRUE(window->isVisible());
    QCoreApplication::processEvents();
    const QLabel* crono = frm.Ui()->LblCrono;
    const QLabel* duree = frm.Ui()->LblDuree;
    const QString durationBefore = duree->text();

    WidgetEvents events(window);
    time.Advance(1'000);
    QCoreApplication::processEvents();

    ASSERT_NE(duree->text(), durationBefore) << "the game clock counts";
    const QRegion clocks = QRegion(crono->geometry()) + duree->geometry();
    EXPECT_TRUE(events.painted.intersects(duree->geometry()));
    EXPECT_TRUE((events.painted - clocks).isEmpty())
        << "repainted beyond the clocks: " << (events.painted - clocks).boundingRect().width()
        << " x " << (events.painted - clocks).boundingRect().height();
    const std::set<const QWidget*> clockWidgets{window, crono, duree};
    std::string others;
    for (const QWidget* widget : events.touched)
        if (!clockWidgets.contains(widget))
            others += std::string(widget->metaObject()->className()) + " at " +
                      std::to_string(widget->x()) + "," + std::to_string(widget->y()) + "; ";
    EXPECT_EQ(others, "") << "repainted or given a palette";
}

INSTANTIATE_TEST_SUITE_P(Games, ClockTickRepaintTest,
                         ::testing::Values(TickCase{"Untimed", false}, TickCase{"Timed", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Drawing the display again changes only the controls whose part of it changed.
TEST_F(PlatoTest, DrawingTheDisplayAgainTouchesOnlyWhatChanged) {
    Open();
    EXPECT_TRUE(frm.Render().isEmpty()) << "nothing changed";
    GameSetUp::SetStatus(frm.Partie(), "A vous de jouer.");
    EXPECT_EQ(frm.Render(), QRegion(frm.Ui()->LblIndic->geometry()));
    EXPECT_EQ(frm.Ui()->LblIndic->text(), "A vous de jouer.");
}

// New desktop colours reach the labels that have none of their own.
TEST_F(PlatoTest, TheLabelsFollowTheDesktopsColours) {
    Open();
    const QPalette desktop = QApplication::palette();
    QPalette dark = desktop;
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    frm.Render();
    const QColor text = frm.Ui()->LblIndic->palette().color(QPalette::WindowText);
    QApplication::setPalette(desktop);
    EXPECT_EQ(text, QColor(230, 230, 230));
}

// The tile held by the mouse shows over the tiles it passes.
TEST_F(PlatoTest, TheHeldTileShowsOverTheOthers) {
    State().TypePartie = GameType::Entrainement;
    Open();
    const FrmPlato::Controls* ui = frm.Ui();
    QLabel* held = ui->PicGamer[3];
    QLabel* under = ui->PicGamer[5];
    const QPoint grip(10, 12);
    QTest::mousePress(held, Qt::LeftButton, {}, grip);
    const QPoint target = under->geometry().center();
    QMouseEvent move(QEvent::MouseMove, QPointF(held->mapFromParent(target)),
                     QPointF(held->mapToGlobal(held->mapFromParent(target))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(held, &move);
    ASSERT_TRUE(held->geometry().contains(target));
    EXPECT_EQ(frm.Widget()->childAt(target), held);
}

} // namespace

/*
 * Tests the life cycle of a form window through a sample subclass. Load builds fresh controls with
 * BuildControls and runs FormLoad once, and Unload asks FormUnload, clears the control pointers
 * through ForgetControls and deletes the widget later, while plain fields such as the load count
 * survive. Timers made with AddTimer run on the program's scheduler and die with their window. The
 * dialog sends Escape and the window system's close to callbacks instead of closing, and the
 * off-area button holds the focus and takes Enter and Space.
 */
#include "common/qt/FormWindow.h"

#include "common/VirtualTime.h"
#include "common/qt/FormDialog.h"
#include "common/qt/OffAreaButton.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A window with one text box, one timer and a field of its own.
class SampleWindow : public FormWindow {
public:
    QLineEdit* box = nullptr;
    QPushButton* foc = nullptr;
    Timer* timer = nullptr;
    int loads = 0; // a field: kept from one load to the next
    int ticks = 0;
    int focClicks = 0;
    bool refuseUnload = false;
    std::vector<std::string> routed;

protected:
    QWidget* BuildControls() override {
        auto* window = new FormDialog;
        window->onEscape = [this] { routed.push_back("escape"); };
        window->onClose = [this] { routed.push_back("close"); };
        foc = AddOffAreaButton(window, QStringLiteral("Foc"));
        QObject::connect(foc, &QPushButton::clicked, [this] { ++focClicks; });
        box = new QLineEdit(QStringLiteral("design"), window);
        box->setGeometry(10, 10, 100, 24);
        timer = AddTimer(window, [this] { ++ticks; });
        return window;
    }
    // The widget is only deleted later, so without this the pointers would still lead into
    // controls on their way out; the test expects them null after Unload.
    void ForgetControls() override { box = nullptr, foc = nullptr, timer = nullptr; }
    void FormLoad() override { ++loads; }
    bool FormUnload() override { return !refuseUnload; }
};

// Runs the pending deferred deletions now, so a test can see an unloaded window's widget actually
// destroyed.
void DeleteLater() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(FormWindow, ControlsAreRebuiltAtEachLoadWhileFieldsStay) {
    SampleWindow window;
    window.Load();
    window.box->setText(QStringLiteral("typed"));
    window.Load();
    EXPECT_EQ(window.loads, 1) << "loading a loaded window does nothing";
    QPointer<QWidget> first = window.Widget();
    ASSERT_TRUE(window.Unload());
    EXPECT_FALSE(window.Loaded());
    EXPECT_EQ(window.box, nullptr);
    EXPECT_FALSE(first.isNull()) << "deleted later, not inside the handler that unloads";
    DeleteLater();
    EXPECT_TRUE(first.isNull());
    window.Load();
    EXPECT_EQ(window.box->text(), "design");
    EXPECT_EQ(window.loads, 2);
    window.Unload();
    DeleteLater();
}

TEST(FormWindow, ItsTimersRunOnTheProgramsSchedulerAndAPendingOneDiesWithTheWindow) {
    VirtualTime time;
    SampleWindow window;
    window.Load();
    window.timer->Start(10);
    time.Advance(9);
    EXPECT_EQ(window.ticks, 0);
    time.Advance(1);
    EXPECT_EQ(window.ticks, 1);
    EXPECT_FALSE(window.timer->Active()) << "a one-shot timer";

    // A timer started before Unload must not fire afterwards, and once the widget is deleted no
    // timer may stay active on the scheduler.
    window.timer->Start(10);
    window.Unload();
    time.Advance(100);
    EXPECT_EQ(window.ticks, 1);
    DeleteLater();
    time.Advance(100);
    EXPECT_FALSE(time.AnyActive());
}

TEST(FormWindow, AnUnloadStepCanRefuse) {
    SampleWindow window;
    window.Load();
    window.refuseUnload = true;
    EXPECT_FALSE(window.Unload());
    EXPECT_TRUE(window.Loaded());
    window.refuseUnload = false;
    EXPECT_TRUE(window.Unload());
    DeleteLater();
}

TEST(FormWindow, EscapeAndTheWindowSystemsCloseGoToTheWindow) {
    SampleWindow window;
    window.Load();
    window.Widget()->show();
    QTest::keyClick(window.Widget(), Qt::Key_Escape);
    window.Widget()->close();
    EXPECT_EQ(window.routed, (std::vector<std::string>{"escape", "close"}));
    // Both routes only call the callbacks, so the window stays visible; a dialog with no callbacks
    // set ignores both as well.
    EXPECT_TRUE(window.Widget()->isVisible());

    FormDialog silent;
    silent.show();
    QTest::keyClick(&silent, Qt::Key_Escape);
    silent.close();
    EXPECT_TRUE(silent.isVisible()) << "nothing is done unless the window says what";
    window.Unload();
    DeleteLater();
}

TEST(FormWindow, TheOffAreaButtonHasTheFocusAndAnswersEnterAndSpace) {
    SampleWindow window;
    window.Load();
    QWidget* widget = window.Widget();
    widget->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(widget));
    EXPECT_EQ(widget->focusWidget(), window.foc);
    // The button lies outside the window's rectangle, so it is not seen, yet it has the focus;
    // Return typed in the text box reaches it too, which makes the second click.
    EXPECT_FALSE(widget->rect().intersects(window.foc->geometry()));
    QTest::keyClick(window.foc, Qt::Key_Space);
    QTest::keyClick(window.box, Qt::Key_Return);
    EXPECT_EQ(window.focClicks, 2);
    window.Unload();
    DeleteLater();
}

} // namespace

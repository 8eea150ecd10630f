/*
 * Checks how QtMessageService turns a box code into a QMessageBox, with its buttons, icon, default
 * button and title, and with the text shown as plain text after CR LF becomes LF. It also checks
 * the number Show returns: 6 for Yes, 1 for Ok, and 7 for every other way a Yes/No box closes,
 * Escape and the window's own close included.
 */
#include "common/qt/QtMessageService.h"

#include "common/ProgramState.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(QtMessageService, EachCodeGivesItsButtonsIconAndDefault) {
    struct Case {
        int code;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton defaultButton;
    };
    const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;
    // No is the default only for 260, so Return there answers No; every other Yes/No code defaults
    // to Yes.
    const Case cases[] = {
        {0, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok},
        {4, yesNo, QMessageBox::NoIcon, QMessageBox::Yes},
        {16, QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok},
        {36, yesNo, QMessageBox::Question, QMessageBox::Yes},
        {64, QMessageBox::Ok, QMessageBox::Information, QMessageBox::Ok},
        {68, yesNo, QMessageBox::Information, QMessageBox::Yes},
        {260, yesNo, QMessageBox::NoIcon, QMessageBox::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        QMessageBox box;
        QtMessageService::Configure(box, "a\r\n<b>b</b>", c.code, "Tavelune");
        EXPECT_EQ(box.standardButtons(), c.buttons);
        EXPECT_EQ(box.icon(), c.icon);
        EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(c.defaultButton));
        EXPECT_EQ(box.windowTitle(), "Tavelune");
        EXPECT_EQ(box.text(), "a\n<b>b</b>");
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
    }
}

// Acts on the box once it is shown.
void WhenShown(std::function<void(QMessageBox&)> act) {
    // Show runs a modal loop, so the action is queued on the event loop beforehand and finds the
    // box as the active modal widget once it is up.
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        act(*box);
    });
}

TEST(QtMessageService, AnswersOneSixOrSevenWhateverCloses) {
    QtMessageService service;
    WhenShown([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    EXPECT_EQ(service.Show("Quitter ?", 4, "Tavelune"), 6);

    WhenShown([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
    EXPECT_EQ(service.Show("Abandonner ?", 260, "Tavelune"), 7);

    WhenShown([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(service.Show("Effacer ?", 36, "Tavelune"), 7);

    WhenShown([](QMessageBox& box) { box.close(); });
    EXPECT_EQ(service.Show("Voir ?", 68, "Tavelune"), 7);

    WhenShown([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    // An OK-only box answers 1 even when it is dismissed with Escape.
    EXPECT_EQ(service.Show("Info", 64, "Tavelune"), 1);
}

} // namespace

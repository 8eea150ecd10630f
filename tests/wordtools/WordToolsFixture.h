#pragma once

#include "common/VirtualTime.h"
#include "common/qt/MousePointer.h"
#include "startup/StartupFixture.h"
#include "wordtools/WordToolWindows.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QString>

// The start-up fixture on virtual time; the word tools' windows are closed afterwards.
class WordToolsTest : public StartupTest {
protected:
    void TearDown() override {
        WordTools().FrmLesMots.Unload();
        WordTools().FrmListMots.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StartupTest::TearDown();
    }

    // Keys that type `text`, also characters QTest cannot spell as keys.
    static void Type(QLineEdit* box, const QString& text) {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Text that reaches a box without a key for each character.
    static void Paste(QLineEdit* box, const char* text) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
        box->paste();
    }

    VirtualTime time;
};

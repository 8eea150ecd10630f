/*
 * Checks that the clipboard gets plain text, with CR LF turned into LF and markup kept as
 * characters, in place of what it held.
 */
#include "common/qt/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

TEST(Clipboard, TakesPlainTextWithTheDesktopsLineBreaks) {
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    SetClipboardText("Bonjour Zoé,\r\n\r\n<b>à bientôt</b>");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Bonjour Zoé,\n\n<b>à bientôt</b>");
}

} // namespace

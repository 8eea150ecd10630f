/*
 * Puts text on the system clipboard through Qt, turning the program's CR LF into LF first.
 */
#include "common/qt/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void SetClipboardText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(text).replace(QStringLiteral("\r\n"), "\n"));
}

/*
 * Helpers that shape program text for Qt widgets: LF-only line breaks, labels that read no markup,
 * and a monospace font.
 */
#include "common/qt/PlainText.h"

#include <QFont>
#include <QLabel>
#include <QString>

QString ShownText(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QLabel* PlainLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFont FixedFont(int pointSize) {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    // The style hint lets Qt choose another monospace family when this one is not installed.
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(pointSize);
    return font;
}

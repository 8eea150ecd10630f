/*
 * Turns the core's description of a box code into a QMessageBox, shows it modally over the active
 * window, and maps the button pressed to the core's answer values. Configure does all the
 * building, so a box can be inspected without being run; Show builds the box, runs it and reads
 * the result.
 */
#include "common/qt/QtMessageService.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon ToQt(BoxStyle::Icon icon) {
    switch (icon) {
    case BoxStyle::Icon::Critical:
        return QMessageBox::Critical;
    case BoxStyle::Icon::Question:
        return QMessageBox::Question;
    case BoxStyle::Icon::Exclamation:
        return QMessageBox::Warning;
    case BoxStyle::Icon::Information:
        return QMessageBox::Information;
    case BoxStyle::Icon::None:
        break;
    }
    // Reached for None and for any value outside the enum.
    return QMessageBox::NoIcon;
}

} // namespace

void QtMessageService::Configure(QMessageBox& box, const std::string& text, int code,
                                 const std::string& title) {
    const BoxStyle style = DescribeBox(code);
    box.setWindowTitle(QString::fromStdString(title));
    // Names and words are shown as they are, never read as markup.
    box.setTextFormat(Qt::PlainText);
    // CR LF becomes LF, as in ShownText, because Qt breaks lines on LF alone.
    box.setText(QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box.setIcon(ToQt(style.icon));
    if (style.buttons == BoxStyle::Buttons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        // On an OK box, Escape answers OK.
        box.setEscapeButton(QMessageBox::Ok);
    } else {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // secondIsDefault makes No the button that Enter presses.
        box.setDefaultButton(style.secondIsDefault ? QMessageBox::No : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    }
}

std::int16_t QtMessageService::Show(const std::string& text, int code, const std::string& title) {
    QMessageBox box(QApplication::activeWindow());
    Configure(box, text, code, title);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Yes)) return kAnswerYes;
    if (box.clickedButton() == box.button(QMessageBox::No)) return kAnswerNo;
    // No button was recorded: an OK box answers OK and a Yes/No box answers No, so closing the
    // window counts as the safe answer.
    return DescribeBox(code).buttons == BoxStyle::Buttons::Ok ? kAnswerOk : kAnswerNo;
}

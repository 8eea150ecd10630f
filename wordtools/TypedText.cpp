#include "wordtools/TypedText.h"

#include <QLineEdit>
#include <QString>
#include <algorithm>
#include <utility>

namespace {

// Shows `clean` in place of the box's text when they differ, the caret after the characters
// that stood before it.
bool ShowClean(QLineEdit* box, const std::string& clean, std::size_t maxLength, int jokers) {
    const QString text = box->text();
    if (text.toStdString() == clean) return false;
    const int caret = static_cast<int>(
        CleanTypedLetters(text.left(box->cursorPosition()).toStdString(), maxLength, jokers)
            .size());
    box->setText(QString::fromStdString(clean));
    box->setCursorPosition(caret);
    return true;
}

} // namespace

bool CleanBoxText(QLineEdit* box, std::size_t maxLength, int jokers) {
    return ShowClean(box, CleanTypedLetters(box->text().toStdString(), maxLength, jokers),
                     maxLength, jokers);
}

TypedWordBox::TypedWordBox(QLineEdit* box, std::size_t maxLength)
    : QObject(box), box_(box), maxLength_(maxLength) {
    connect(box, &QLineEdit::textEdited, this, [this] { edited_ = true; });
}

bool TypedWordBox::Clean() {
    const QString text = box_->text();
    const QString shown = QString::fromStdString(letters_.plain);
    const bool edited = std::exchange(edited_, false);
    if (text == shown) return false;
    if (edited) {
        // The edit replaced what lies between the letters kept before the caret and those kept
        // after it.
        const qsizetype caret = box_->cursorPosition();
        qsizetype after = 0;
        const qsizetype maxAfter = std::min(text.size() - caret, shown.size());
        while (after < maxAfter && text[text.size() - 1 - after] == shown[shown.size() - 1 - after])
            ++after;
        qsizetype before = 0;
        const qsizetype maxBefore = std::min(caret, shown.size() - after);
        while (before < maxBefore && text[before] == shown[before])
            ++before;
        TypedLetters letters = letters_.Part(0, static_cast<std::size_t>(before));
        AppendTypedLetters(letters, text.mid(before, text.size() - after - before).toStdString(),
                           maxLength_);
        letters.Append(
            letters_.Part(static_cast<std::size_t>(shown.size() - after), letters_.plain.size()));
        letters_ = letters.Part(0, maxLength_);
    } else {
        letters_ = {};
        AppendTypedLetters(letters_, text.toStdString(), maxLength_);
    }
    return ShowClean(box_, letters_.plain, maxLength_, 0);
}

QString TypedWordBox::Typed() const {
    return QString::fromStdString(letters_.Typed());
}

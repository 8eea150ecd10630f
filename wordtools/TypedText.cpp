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

// The letters after an edit that left `text` in a box that showed `letters`, [start, end)
// selected before it (the caret where both are equal) and the caret at `caret` after it. The
// edit replaced the selection or the letters around the caret, and what it put in their place
// ends at the caret: the letters it kept are alike before both, and after both.
TypedLetters AfterEdit(const TypedLetters& letters, const QString& text, qsizetype start,
                       qsizetype end, qsizetype caret, std::size_t maxLength) {
    const QString shown = QString::fromStdString(letters.plain);
    const qsizetype both = std::min(text.size(), shown.size());
    const qsizetype maxBefore = std::clamp<qsizetype>(std::min(start, caret), 0, both);
    qsizetype before = 0;
    while (before < maxBefore && text[before] == shown[before])
        ++before;
    const qsizetype maxAfter =
        std::clamp<qsizetype>(std::min(shown.size() - end, text.size() - caret), 0, both - before);
    qsizetype after = 0;
    while (after < maxAfter && text[text.size() - 1 - after] == shown[shown.size() - 1 - after])
        ++after;
    TypedLetters edited = letters.Part(0, static_cast<std::size_t>(before));
    AppendTypedLetters(edited, text.mid(before, text.size() - after - before).toStdString(),
                       maxLength);
    edited.Append(
        letters.Part(static_cast<std::size_t>(shown.size() - after), letters.plain.size()));
    return edited.Part(0, maxLength);
}

} // namespace

bool CleanBoxText(QLineEdit* box, std::size_t maxLength, int jokers) {
    return ShowClean(box, CleanTypedLetters(box->text().toStdString(), maxLength, jokers),
                     maxLength, jokers);
}

TypedWordBox::TypedWordBox(QLineEdit* box, std::size_t maxLength)
    : QObject(box), box_(box), maxLength_(maxLength) {
    connect(box, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    connect(box, &QLineEdit::selectionChanged, this, [this] { before_ = Selected(); });
    connect(box, &QLineEdit::cursorPositionChanged, this, [this] { before_ = Selected(); });
}

bool TypedWordBox::Clean() {
    const QString text = box_->text();
    if (std::exchange(edited_, false)) {
        letters_ = AfterEdit(letters_, text, before_.start, before_.end, box_->cursorPosition(),
                             maxLength_);
    } else if (text != QString::fromStdString(letters_.plain)) {
        letters_ = {};
        AppendTypedLetters(letters_, text.toStdString(), maxLength_);
    }
    return ShowClean(box_, letters_.plain, maxLength_, 0);
}

QString TypedWordBox::Typed() const {
    return QString::fromStdString(letters_.Typed());
}

TypedWordBox::Selection TypedWordBox::Selected() const {
    if (!box_->hasSelectedText()) return {box_->cursorPosition(), box_->cursorPosition()};
    return {box_->selectionStart(), box_->selectionEnd()};
}

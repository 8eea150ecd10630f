#include "wordtools/TypedText.h"

#include "lexicon/TypedLetters.h"

#include <QLineEdit>

bool CleanBoxText(QLineEdit* box, std::size_t maxLength, int jokers) {
    const QString text = box->text();
    const std::string clean = CleanTypedLetters(text.toStdString(), maxLength, jokers);
    if (text.toStdString() == clean) return false;
    const int caret = static_cast<int>(
        CleanTypedLetters(text.left(box->cursorPosition()).toStdString(), maxLength, jokers)
            .size());
    box->setText(QString::fromStdString(clean));
    box->setCursorPosition(caret);
    return true;
}

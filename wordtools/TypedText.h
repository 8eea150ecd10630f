#pragma once

#include "lexicon/TypedLetters.h"

#include <QObject>
#include <cstddef>

class QLineEdit;
class QString;

// Cleans a word box's text the way CleanTypedLetters does, whatever brought it there (keys,
// paste, drop, the program), keeping the caret after the same characters. True when the text
// had to change: the box's change handler has then already run again on the clean text.
bool CleanBoxText(QLineEdit* box, std::size_t maxLength, int jokers = 0);

// A look-up box that shows a word's plain letters, as the word list writes them and as
// CleanBoxText leaves them, and keeps beside each one the letter the player typed, accent or
// ligature, for the web: "Noël" shows NOEL and is kept as typed. An edit puts the letters it
// typed in place of those it replaced, selected or deleted, whatever the text shown (E typed
// over the E of Noël is kept as E); a letter whose typed form the box does not know is kept as
// shown. A text the program writes in the box is a new word, kept as it is. A child of the box.
class TypedWordBox : public QObject {
public:
    TypedWordBox(QLineEdit* box, std::size_t maxLength);

    // Cleans the box as CleanBoxText does, on each change of its text.
    bool Clean();
    // The letters shown, as typed ("Noël" while the box shows NOEL).
    QString Typed() const;

private:
    // The box's selection, [start, end), or its caret where both are equal.
    struct Selection {
        int start;
        int end;
    };
    Selection Selected() const;

    QLineEdit* box_;
    std::size_t maxLength_;
    TypedLetters letters_;
    // Whether the change under way is the player's: the box says so just before the change.
    bool edited_ = false;
    // The selection before the change under way: the box tells a new one only after the change.
    Selection before_{0, 0};
};

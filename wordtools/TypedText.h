#pragma once

#include <cstddef>

class QLineEdit;

// Cleans a word box's text the way CleanTypedLetters does, whatever brought it there (keys,
// paste, drop, the program), keeping the caret after the same characters. True when the text
// had to change: the box's change handler has then already run again on the clean text.
bool CleanBoxText(QLineEdit* box, std::size_t maxLength, int jokers = 0);

#pragma once

#include <string>

class QFont;
class QLabel;
class QString;

// A text of the program (UTF-8, CR LF line breaks) as a widget shows it.
QString ShownText(const std::string& text);
// A label that shows its text as it is, never as markup: words and definitions may hold "<".
QLabel* PlainLabel(const QString& text);
// The font of letters of one width that lists and columns of words are shown in.
QFont FixedFont(int pointSize);

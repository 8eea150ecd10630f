#pragma once

#include "settings/IniValues.h"

#include <QByteArray>
#include <QSet>
#include <QString>

// The text of the settings file, in the INI format of the settings library: the texts it wrote,
// and files this program writes, read the same under either. Its values of other types
// ("@Variant(...)", "@Rect(1 2 3 4)", "@Invalid()"...) are never decoded: the program writes text
// alone, a text that begins with '@' as "@@...".
//
// A setting is addressed by its full key, "section/key", as the library addresses it: a
// backslash in a name of the file is a '/', so "[Parties%5CX]" holds the section "Parties\X"
// while "[Parties\X]" would be the section "Parties" and keys below "X/". Each value holds the text
// the store reads: an unquoted list "a, b" is the text "a, b".

struct IniReading {
    IniValues values;
    // Whether the reading accounted for every byte of the file: each line blank, a section header,
    // or "key=value" whose value is plain or one complete quoted string, and text; valid UTF-8 and
    // no NUL byte; no section nor key twice. A file where this fails loses what was not read at
    // its next rewrite.
    bool whole = true;
    // The sections where a line was lost, named as the store addresses them ("" for the keys of
    // no section), and whether lines were lost below a header that did not read, whose section
    // cannot be told.
    QSet<QString> sectionsWithLostLines;
    bool linesLostUnderDamagedHeader = false;
};

// Reads the text. Each line is read alone, so a damaged line costs only itself: a stray quote
// or a line ending in a backslash does not run on into the lines below, as it would in the
// library's own reading, and a key's line with a NUL byte or a typed value is lost. A header that
// does not read (its '[' or ']' lost, a byte before it, a NUL byte in it) is lost with every key
// below it up to the next header that reads: no key is ever taken for one of another section.
// Lines end at LF, CR LF or a lone CR. A file that is whole reads exactly as the library reads
// it. The time taken grows with the size of the text, whatever it holds. The values written as
// the game writes them share the text's bytes.
IniReading ReadIniText(const QByteArray& text);

// The text of `values`: sections in the order of their names, each key once.
QByteArray IniText(const IniValues& values);

// A section or key name as the library addresses it: no slash at either end, none doubled.
QString IniName(const QString& name);

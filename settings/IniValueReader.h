#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <optional>
#include <vector>

// Reads a value's text as the settings library unescapes it: quotes group, backslashes escape,
// blanks around an unquoted part go, and unquoted commas make a list, whose items are joined by
// ", ". A text, or an item, that begins with "@@" begins with "@". None when the library reads a
// value of another type: a typed text ("@Variant(...)", "@Invalid()"...), or a list with an item
// that begins with a single '@'. The bytes are read as the library reads them, one state after
// another.
class IniValueReader {
public:
    // `plain`: the value holds no quote, backslash or comma, and is read at once.
    static std::optional<QString> Text(QByteArrayView written, bool plain);

private:
    enum class State {
        Blanks,      // before a part: blanks go
        Unquoted,    // in a part, outside quotes
        Quoted,      // inside quotes
        Escape,      // after a backslash
        HexEscape,   // after "\x"
        OctalEscape, // at the first digit of "\0".."\7"
        LineEnd,     // an escaped line end, which stands for nothing
        ItemEnd,     // at an unquoted comma
        End,         // the value is read
        EscapeAtEnd, // an escape runs to the end of the value: its blanks stay
        Typed,       // an item of another type: the value is none
    };

    explicit IniValueReader(QByteArrayView bytes) : bytes_(bytes) {}

    std::optional<QString> Read();
    State Blanks();
    State Unquoted();
    State Quoted();
    State Escape();
    State HexEscape();
    State Number(int base);
    State LineEnd();
    State ItemEnd();
    std::optional<QString> Finish(bool chop);

    // The state of a part after an escape.
    State Part() const { return inQuotes_ ? State::Quoted : State::Unquoted; }
    // An escape is read: the blanks before it stay.
    State Escaped();
    // A run of bytes up to the next backslash, quote or comma, in UTF-8.
    void AppendRun();
    void ChopBlanks();
    // Whether the item that ends is text, not of another type.
    bool ItemIsText();

    const QByteArrayView bytes_;
    qsizetype at_ = 0;
    QString text_;
    // One decoder for the whole value, as in the library: a byte order mark at the start of its
    // first run is passed over, and a character cut by an escape runs on after it.
    QStringDecoder utf8_{QStringDecoder::Utf8};
    bool inQuotes_ = false;
    bool quoted_ = false; // the current part had a quote: its blanks stay
    bool isList_ = false;
    qsizetype chopFrom_ = 0;         // blanks before this place are escaped or quoted: they stay
    qsizetype item_ = 0;             // where the current item of a list begins
    std::vector<qsizetype> doubled_; // items that begin with "@@": their first '@' goes
};

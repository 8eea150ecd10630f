#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <memory>
#include <optional>
#include <string>

// A value of the settings file in the form the game writes it, its text decoded when asked for:
// quoted where a ';', ',' or '=' or a blank at either end would be lost, control characters,
// quotes, backslashes and the byte order mark (U+FEFF, which a reading may pass over) escaped, a
// leading '@' doubled. A value read from a file shares the bytes of the text it was read from,
// which it keeps alive; one the program sets holds its own. Each text has one written form, so two
// values hold the same text when their forms are the same, and a file is written anew from the
// forms alone.
class IniValue {
public:
    // The empty text.
    IniValue() = default;
    static IniValue OfText(QStringView text);
    // What the bytes of a written value hold, as the reading of a line tells it.
    enum class Bytes {
        Printable, // ASCII from ' ' on, but no quote, backslash, comma, ';' or '='
        Plain,     // no quote, backslash or comma
        Other,
    };
    // The value written `written` in `text`, which it shares when the game writes its text so, or
    // otherwise holds in the game's form; none when the settings library reads a value of another
    // type there.
    static std::optional<IniValue> Read(const std::shared_ptr<const QByteArray>& text,
                                        QByteArrayView written, Bytes bytes);

    QString Text() const;
    // The text in UTF-8.
    std::string Utf8Text() const;
    QByteArrayView Written() const { return {data_, size_}; }

    friend bool operator==(const IniValue& a, const IniValue& b) {
        return a.Written() == b.Written();
    }

private:
    IniValue(std::shared_ptr<const QByteArray> bytes, QByteArrayView written)
        : bytes_(std::move(bytes)), data_(written.data()), size_(written.size()) {}

    std::shared_ptr<const QByteArray> bytes_; // holds the written form
    const char* data_ = "";
    qsizetype size_ = 0;
};

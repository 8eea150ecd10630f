#include "common/qt/IniText.h"

#include <QDataStream>
#include <QIODevice>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QStringDecoder>
#include <QStringList>
#include <QVariant>
#include <cctype>
#include <optional>
#include <utility>

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

QString IniName(const QString& name) {
    QString clean;
    clean.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('/') && (clean.isEmpty() || clean.back() == QLatin1Char('/')))
            continue;
        clean += c;
    }
    if (clean.endsWith(QLatin1Char('/'))) clean.chop(1);
    return clean;
}

namespace {

// A section or key name of the file: UTF-8, '\' for '/', "%XX" and "%UXXXX" for other
// characters; a '%' not followed by its digits stands for itself.
QString UnescapedName(QByteArrayView bytes) {
    const QString text = QString::fromUtf8(bytes);
    QString name;
    name.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\')) {
            name += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c != QLatin1Char('%') || i == text.size() - 1) {
            name += c;
            ++i;
            continue;
        }
        qsizetype first = i + 1;
        qsizetype digits = 2;
        if (text[first] == QLatin1Char('U')) {
            ++first;
            digits = 4;
        }
        bool ok = false;
        const ushort code = first + digits <= text.size()
                                ? QStringView(text).sliced(first, digits).toUShort(&ok, 16)
                                : 0;
        if (!ok) {
            name += QLatin1Char('%');
            ++i;
            continue;
        }
        name += QChar(code);
        i = first + digits;
    }
    return name;
}

void AppendName(QByteArray& out, QStringView name) {
    for (const QChar qc : name) {
        const char16_t c = qc.unicode();
        if (c == '/') {
            out += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '_' || c == '-' || c == '.') {
            out += static_cast<char>(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 0xF];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kHexDigits[(c >> shift) & 0xF];
        }
    }
}

// A value as the library unescapes it: quotes group, backslashes escape, blanks around an
// unquoted part go, and unquoted commas make a list.
struct Unescaped {
    QString text;
    QStringList list;
    bool isList = false;
};

char EscapedCharacter(char code) {
    switch (code) {
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\':
        return code;
    default:
        return 0;
    }
}

Unescaped UnescapedValue(QByteArrayView v) {
    Unescaped result;
    QString& s = result.text;
    QStringDecoder utf8(QStringDecoder::Utf8);
    bool inQuotes = false;
    bool quoted = false;    // the current part had a quote: its blanks stay
    qsizetype chopFrom = 0; // blanks before this place are escaped or quoted: they stay
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < v.size() && IsBlank(v[i]))
            ++i;
        chopFrom = s.size();
    };
    const auto chopBlanks = [&] {
        if (quoted) return;
        qsizetype n = s.size();
        while (n > chopFrom && (s[n - 1] == QLatin1Char(' ') || s[n - 1] == QLatin1Char('\t')))
            --n;
        s.truncate(n);
    };
    // A number escape, from its first digit on; false when it runs to the end of the value.
    const auto number = [&](char16_t code, int base) {
        const auto digit = [base](char c) {
            return base == 16 ? HexValue(c) : (c >= '0' && c <= '7' ? c - '0' : -1);
        };
        while (i < v.size() && digit(v[i]) >= 0)
            code = static_cast<char16_t>(code * base + digit(v[i++]));
        s += QChar(code);
        chopFrom = s.size();
        return i < v.size();
    };
    const auto end = [&] {
        if (result.isList) result.list.append(s);
        return result;
    };

    skipBlanks();
    while (i < v.size()) {
        const char c = v[i];
        if (c == '\\') {
            if (++i == v.size()) return end();
            const char code = v[i++];
            if (const char escaped = EscapedCharacter(code)) {
                s += QLatin1Char(escaped);
            } else if (code == 'x') {
                if (i == v.size()) return end();
                if (HexValue(v[i]) >= 0 && !number(0, 16)) return end();
            } else if (code >= '0' && code <= '7') {
                if (!number(static_cast<char16_t>(code - '0'), 8)) return end();
            } else if ((code == '\n' || code == '\r') && i < v.size() &&
                       (v[i] == '\n' || v[i] == '\r') && v[i] != code) {
                ++i; // an escaped line end of two characters
            }
            chopFrom = s.size(); // any other escaped character is left out
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) skipBlanks();
        } else if (c == ',' && !inQuotes) {
            chopBlanks();
            result.isList = true;
            result.list.append(s);
            s.clear();
            quoted = false;
            ++i;
            skipBlanks();
        } else {
            qsizetype j = i + 1;
            while (j < v.size() && v[j] != '\\' && v[j] != '"' && v[j] != ',')
                ++j;
            s += utf8(v.sliced(i, j - i));
            i = j;
        }
    }
    chopBlanks();
    return end();
}

// The arguments of "@Rect(1 2 3 4)" from the parenthesis at `open`, as the library splits them:
// at each blank, and at each closing parenthesis, which ends one more.
QStringList Arguments(const QString& s, qsizetype open) {
    QStringList arguments;
    QString argument;
    for (const QChar c : QStringView(s).sliced(open + 1)) {
        if (c == QLatin1Char(')')) {
            arguments.append(argument);
        } else if (c == QLatin1Char(' ')) {
            arguments.append(std::exchange(argument, {}));
        } else {
            argument += c;
        }
    }
    return arguments;
}

// A text as the library turns it into a value: "@@" stands for "@", and "@Type(...)" for a
// value of that type.
QVariant Variant(const QString& s) {
    if (!s.startsWith(QLatin1Char('@'))) return s;
    if (s.endsWith(QLatin1Char(')'))) {
        if (s.startsWith(QLatin1String("@ByteArray(")))
            return QStringView(s).sliced(11).chopped(1).toLatin1();
        if (s.startsWith(QLatin1String("@String(")))
            return QStringView(s).sliced(8).chopped(1).toString();
        if (s.startsWith(QLatin1String("@Variant(")) || s.startsWith(QLatin1String("@DateTime("))) {
            const bool dateTime = s[1] == QLatin1Char('D');
            QByteArray bytes = QStringView(s).sliced(dateTime ? 10 : 9).toLatin1();
            QDataStream stream(&bytes, QIODevice::ReadOnly);
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            QVariant value;
            stream >> value;
            return value;
        }
        if (s.startsWith(QLatin1String("@Rect("))) {
            const QStringList a = Arguments(s, 5);
            if (a.size() == 4) return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
        } else if (s.startsWith(QLatin1String("@Size("))) {
            const QStringList a = Arguments(s, 5);
            if (a.size() == 2) return QSize(a[0].toInt(), a[1].toInt());
        } else if (s.startsWith(QLatin1String("@Point("))) {
            const QStringList a = Arguments(s, 6);
            if (a.size() == 2) return QPoint(a[0].toInt(), a[1].toInt());
        } else if (s == QLatin1String("@Invalid()")) {
            return {};
        }
    }
    if (s.startsWith(QLatin1String("@@"))) return s.sliced(1);
    return s;
}

QVariant ListVariant(const QStringList& list) {
    QStringList texts = list;
    for (QString& text : texts) {
        if (!text.startsWith(QLatin1Char('@'))) continue;
        if (text.startsWith(QLatin1String("@@"))) {
            text.remove(0, 1);
            continue;
        }
        QVariantList values;
        for (const QString& item : list)
            values.append(Variant(item));
        return values;
    }
    return texts;
}

// The text the store reads from a value: a list is its items joined by ", ", and whatever does
// not turn into text is an empty one.
std::optional<QString> TextOf(const QVariant& value) {
    if (!value.isValid()) return std::nullopt;
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

std::optional<QString> ValueText(QByteArrayView value) {
    const Unescaped u = UnescapedValue(value);
    return TextOf(u.isList ? ListVariant(u.list) : Variant(u.text));
}

// Whether a value is plain (no quote but escaped ones) or one complete quoted string.
bool IsOneValue(QByteArrayView v) {
    qsizetype i = 0;
    while (i < v.size() && IsBlank(v[i]))
        ++i;
    const bool opensQuoted = i < v.size() && v[i] == '"';
    int quotes = 0;
    qsizetype last = -1;
    for (; i < v.size(); ++i) {
        if (v[i] == '\\') {
            ++i;
        } else if (v[i] == '"') {
            ++quotes;
            last = i;
        }
    }
    if (quotes == 0) return true;
    if (!opensQuoted || quotes != 2) return false;
    for (qsizetype k = last + 1; k < v.size(); ++k)
        if (!IsBlank(v[k])) return false;
    return true;
}

// The part of a line that the library reads as one line, and where its '=' is, when the line is
// read alone; `whole` is false when the library would read it otherwise (a quote left open or a
// backslash at the end would run on into the next line) or leave part of it (a comment after
// ';').
struct LineRead {
    QByteArrayView content;
    qsizetype equals = -1;
    bool whole = true;
};

LineRead ReadLine(QByteArrayView line) {
    bool inQuotes = false;
    qsizetype equals = -1;
    for (qsizetype i = 0; i < line.size(); ++i) {
        switch (line[i]) {
        case '=':
            if (!inQuotes && equals < 0) equals = i;
            break;
        case '\\':
            if (++i == line.size()) return {line, equals, false};
            break;
        case '"':
            inQuotes = !inQuotes;
            break;
        case ';':
            if (!inQuotes) return {line.first(i), equals, false};
            break;
        default:
            break;
        }
    }
    return {line, equals, !inQuotes};
}

QByteArrayView WithoutTrailingSpace(QByteArrayView text) {
    while (!text.isEmpty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.chop(1);
    return text;
}

bool IsGeneral(QByteArrayView name) {
    return name.size() == 7 && qstrnicmp(name.data(), "general", 7) == 0;
}

class Reader {
public:
    IniReading Read(QByteArrayView text) {
        // After a byte order mark, the library keeps the blanks that begin the first key.
        bool keyBlanks = text.startsWith("\xEF\xBB\xBF");
        if (keyBlanks) text = text.sliced(3);
        reading_.whole = text.isValidUtf8();
        qsizetype start = 0;
        while (start < text.size()) {
            qsizetype end = start;
            while (end < text.size() && text[end] != '\n' && text[end] != '\r')
                ++end;
            Line(text.sliced(start, end - start), std::exchange(keyBlanks, false));
            start = end + 1;
        }
        return std::move(reading_);
    }

private:
    void Line(QByteArrayView text, bool keyBlanks) {
        qsizetype blanks = 0;
        while (blanks < text.size() && IsBlank(text[blanks]))
            ++blanks;
        const QByteArrayView line = text.sliced(blanks);
        if (line.isEmpty()) return;
        if (line.front() == ';') { // a comment
            reading_.whole = false;
            return;
        }
        const LineRead read = ReadLine(line);
        if (!read.whole) reading_.whole = false;
        if (read.content.startsWith('[')) {
            Header(read.content);
        } else if (read.equals < 0) {
            reading_.whole = false;
        } else {
            const QByteArrayView key = keyBlanks
                                           ? WithoutTrailingSpace(text.first(blanks + read.equals))
                                           : read.content.first(read.equals).trimmed();
            Entry(key, read.content.sliced(read.equals + 1));
        }
    }

    void Header(QByteArrayView line) {
        qsizetype close = line.indexOf(']');
        if (close < 0) {
            reading_.whole = false;
            close = line.size();
        } else if (!line.sliced(close + 1).trimmed().isEmpty()) {
            reading_.whole = false;
        }
        const QByteArrayView name = line.first(close).sliced(1).trimmed();
        if (IsGeneral(name)) {
            section_.clear();
        } else {
            section_ = name.startsWith('%') && IsGeneral(name.sliced(1))
                           ? QString::fromLatin1(name.sliced(1))
                           : UnescapedName(name);
            section_ += QLatin1Char('/');
        }
        Open();
    }

    // The current section is read (again).
    void Open() {
        if (sections_.contains(section_)) reading_.whole = false;
        sections_.insert(section_);
    }

    void Entry(QByteArrayView key, QByteArrayView value) {
        if (section_.isEmpty() && !sections_.contains(section_)) Open();
        if (!IsOneValue(value)) reading_.whole = false;
        const QString name = section_ + UnescapedName(key);
        // A key no call can address (empty, or with stray slashes) reads as nothing.
        if (key.isEmpty() || IniName(name) != name) {
            reading_.whole = false;
            return;
        }
        if (keys_.contains(name)) reading_.whole = false; // the later one holds
        keys_.insert(name);
        if (std::optional<QString> text = ValueText(value))
            reading_.values.insert_or_assign(name, std::move(*text));
        else
            reading_.values.erase(name);
    }

    IniReading reading_;
    QString section_; // with its closing '/'; empty for the keys of no section
    QSet<QString> sections_;
    QSet<QString> keys_;
};

void AppendValue(QByteArray& out, const QString& text) {
    QByteArray value;
    QString plain; // characters written as they are, in UTF-8
    const auto flush = [&] {
        value += plain.toUtf8();
        plain.clear();
    };
    const auto escape = [&](const QByteArray& escaped) {
        flush();
        value += escaped;
    };
    bool needsQuotes = false;
    bool escapeHexDigit = false; // a hex digit would run on into the escape before it
    if (text.startsWith(QLatin1Char('@'))) plain += QLatin1Char('@');
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == ';' || c == ',' || c == '=') needsQuotes = true;
        if (escapeHexDigit && c < 0x80 && HexValue(static_cast<char>(c)) >= 0) {
            escape("\\x" + QByteArray::number(c, 16));
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
        case '\0':
            escape("\\0");
            escapeHexDigit = true;
            break;
        case '\a':
            escape("\\a");
            break;
        case '\b':
            escape("\\b");
            break;
        case '\f':
            escape("\\f");
            break;
        case '\n':
            escape("\\n");
            break;
        case '\r':
            escape("\\r");
            break;
        case '\t':
            escape("\\t");
            break;
        case '\v':
            escape("\\v");
            break;
        case '"':
            escape("\\\"");
            break;
        case '\\':
            escape("\\\\");
            break;
        default:
            if (c <= 0x1F) {
                escape("\\x" + QByteArray::number(c, 16));
                escapeHexDigit = true;
            } else {
                plain += qc;
            }
        }
    }
    flush();
    if (needsQuotes || value.startsWith(' ') || value.endsWith(' ')) {
        out += '"';
        out += value;
        out += '"';
    } else {
        out += value;
    }
}

void AppendHeader(QByteArray& out, QStringView section) {
    if (!out.isEmpty()) out += '\n';
    out += '[';
    if (section.isEmpty()) {
        out += "General";
    } else {
        QByteArray name;
        AppendName(name, section);
        // A section of that name is told from the keys of no section.
        if (IsGeneral(name)) out += '%';
        out += name;
    }
    out += "]\n";
}

void AppendEntry(QByteArray& out, QStringView key, const QString& text) {
    AppendName(out, key);
    out += '=';
    AppendValue(out, text);
    out += '\n';
}

} // namespace

IniReading ReadIniText(QByteArrayView text) {
    return Reader().Read(text);
}

QByteArray IniText(const IniValues& values) {
    qsizetype size = 0;
    for (const auto& [key, text] : values)
        size += key.size() + text.size() + 4;
    QByteArray out;
    out.reserve(size + size / 8);
    bool anyOfNoSection = false;
    for (const auto& [key, text] : values) {
        if (key.contains(QLatin1Char('/'))) continue;
        if (!anyOfNoSection) AppendHeader(out, {});
        anyOfNoSection = true;
        AppendEntry(out, key, text);
    }
    // The keys of one section follow each other in the map: they share its name and '/'.
    QStringView current;
    for (const auto& [key, text] : values) {
        const qsizetype slash = key.indexOf(QLatin1Char('/'));
        if (slash < 0) continue;
        const QStringView section = QStringView(key).first(slash);
        if (current.isNull() || section != current) AppendHeader(out, section);
        current = section;
        AppendEntry(out, QStringView(key).sliced(slash + 1), text);
    }
    return out;
}

#include "settings/IniValue.h"

#include "settings/IniBytes.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// The escapes of one letter that the game writes, and the character each stands for.
struct LetterEscape {
    char letter;
    char character;
};
constexpr LetterEscape kLetterEscapes[] = {
    {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'},
    {'t', '\t'}, {'v', '\v'}, {'"', '"'},  {'\\', '\\'},
};

// The character that "\`letter`" stands for where the game writes that escape; 0 otherwise.
char WrittenEscape(char letter) {
    const auto* escape = std::ranges::find(kLetterEscapes, letter, &LetterEscape::letter);
    return escape != std::end(kLetterEscapes) ? escape->character : 0;
}

// The character that "\`code`" stands for as the library reads it; 0 for none.
char EscapedCharacter(char code) {
    if (const char character = WrittenEscape(code)) return character;
    return code == '?' || code == '\'' ? code : 0;
}

// Whether the library reads a text as a value of another type: "@Type(...)" for a type it writes
// so, "@Invalid()" (no value) among them.
bool IsTyped(QStringView s) {
    static constexpr QLatin1String kTypes[] = {
        QLatin1String("@ByteArray("), QLatin1String("@String("), QLatin1String("@Variant("),
        QLatin1String("@DateTime("),  QLatin1String("@Rect("),   QLatin1String("@Size("),
        QLatin1String("@Point("),     QLatin1String("@Invalid(")};
    if (!s.startsWith(u'@') || !s.endsWith(u')')) return false;
    return std::any_of(std::begin(kTypes), std::end(kTypes),
                       [s](QLatin1String type) { return s.startsWith(type); });
}

// `s` without the characters at the places `at`, in order.
QString WithoutCharactersAt(const QString& s, const std::vector<qsizetype>& at) {
    if (at.empty()) return s;
    QString kept;
    kept.reserve(s.size() - static_cast<qsizetype>(at.size()));
    qsizetype from = 0;
    for (const qsizetype place : at) {
        kept += QStringView(s).sliced(from, place - from);
        from = place + 1;
    }
    kept += QStringView(s).sliced(from);
    return kept;
}

// The text of a value that holds no quote, backslash or comma: the value without the blanks
// around it.
QString PlainText(QByteArrayView v) {
    while (!v.isEmpty() && IsIniBlank(v.front()))
        v = v.sliced(1);
    QString s = QStringDecoder(QStringDecoder::Utf8)(v);
    qsizetype n = s.size();
    while (n > 0 && (s.at(n - 1) == QLatin1Char(' ') || s.at(n - 1) == QLatin1Char('\t')))
        --n;
    s.truncate(n);
    return s;
}

// A value's text, as the library unescapes it: quotes group, backslashes escape, blanks around an
// unquoted part go, and unquoted commas make a list, whose items are joined by ", ". A text, or an
// item, that begins with "@@" begins with "@". None when the library reads a value of another
// type: a typed text (IsTyped), or a list with an item that begins with a single '@'. `plain`:
// the value holds no quote, backslash or comma.
std::optional<QString> ValueText(QByteArrayView v, bool plain) {
    if (plain) {
        QString text = PlainText(v);
        if (!text.startsWith(u'@')) return text;
    }
    QString s;
    QStringDecoder utf8(QStringDecoder::Utf8);
    qsizetype i = 0;
    bool inQuotes = false;
    bool quoted = false; // the current part had a quote: its blanks stay
    bool isList = false;
    qsizetype chopFrom = 0;         // blanks before this place are escaped or quoted: they stay
    qsizetype item = 0;             // where the current item of a list begins
    std::vector<qsizetype> doubled; // items that begin with "@@": their first '@' goes
    const auto skipBlanks = [&] {
        while (i < v.size() && IsIniBlank(v[i]))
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
            return base == 16 ? IniHexValue(c) : (c >= '0' && c <= '7' ? c - '0' : -1);
        };
        while (i < v.size() && digit(v[i]) >= 0)
            code = static_cast<char16_t>(code * base + digit(v[i++]));
        s += QChar(code);
        chopFrom = s.size();
        return i < v.size();
    };
    const auto itemIsText = [&] {
        const QStringView text = QStringView(s).sliced(item);
        if (!text.startsWith(u'@')) return true;
        if (text.size() < 2 || text[1] != u'@') return false;
        doubled.push_back(item);
        return true;
    };
    // The text once the value is read; an escape that runs to its end leaves its blanks.
    const auto end = [&](bool chop) -> std::optional<QString> {
        if (chop) chopBlanks();
        if (isList) {
            if (!itemIsText()) return std::nullopt;
            return WithoutCharactersAt(s, doubled);
        }
        if (IsTyped(s)) return std::nullopt;
        if (s.startsWith(QLatin1String("@@"))) s.remove(0, 1);
        return s;
    };

    skipBlanks();
    while (i < v.size()) {
        const char c = v[i];
        if (c == '\\') {
            if (++i == v.size()) return end(false);
            const char code = v[i++];
            if (const char escaped = EscapedCharacter(code)) {
                s += QLatin1Char(escaped);
            } else if (code == 'x') {
                if (i == v.size()) return end(false);
                if (IniHexValue(v[i]) >= 0 && !number(0, 16)) return end(false);
            } else if (code >= '0' && code <= '7') {
                if (!number(static_cast<char16_t>(code - '0'), 8)) return end(false);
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
            isList = true;
            if (!itemIsText()) return std::nullopt;
            s += QLatin1String(", ");
            item = s.size();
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
    return end(true);
}

// The escape of a character that is not written as it is, and whether a hex digit after it would
// run on into it.
std::pair<QByteArray, bool> Escape(char16_t c) {
    if (c == 0) return {"\\0", true};
    const auto* escape = std::ranges::find(kLetterEscapes, c, [](const LetterEscape& e) {
        return static_cast<char16_t>(e.character);
    });
    if (escape != std::end(kLetterEscapes)) return {QByteArray(1, '\\') + escape->letter, false};
    return {"\\x" + QByteArray::number(c, 16), true};
}

bool IsWrittenAsItIs(char16_t c) {
    return c > 0x1F && c != '"' && c != '\\';
}

void AppendValue(QByteArray& out, QStringView text) {
    const qsizetype start = out.size();
    bool needsQuotes = false;
    bool escapeHexDigit = false; // a hex digit would run on into the escape before it
    if (text.startsWith(QLatin1Char('@'))) out += '@';
    for (qsizetype i = 0; i < text.size();) {
        const char16_t c = text[i].unicode();
        if (escapeHexDigit && c < 0x80 && IniHexValue(static_cast<char>(c)) >= 0) {
            out += "\\x" + QByteArray::number(c, 16);
            ++i;
            continue;
        }
        escapeHexDigit = false;
        if (!IsWrittenAsItIs(c)) {
            const auto [escaped, beforeHexDigit] = Escape(c);
            out += escaped;
            escapeHexDigit = beforeHexDigit;
            ++i;
            continue;
        }
        // A run of characters written as they are, in UTF-8.
        qsizetype end = i;
        for (; end < text.size() && IsWrittenAsItIs(text[end].unicode()); ++end) {
            const char16_t d = text[end].unicode();
            if (d == ';' || d == ',' || d == '=') needsQuotes = true;
        }
        out += text.sliced(i, end - i).toUtf8();
        i = end;
    }
    if (needsQuotes || (out.size() > start && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// The bytes IsWrittenForm looks at; it passes over the others in a tight loop.
constexpr auto kValueMarks = [] {
    std::array<bool, 256> marks{};
    for (int c = 0; c < 0x20; ++c)
        marks[c] = true;
    for (int c = 0x80; c < 0x100; ++c)
        marks[c] = true;
    for (const char c : {'\\', '"', ';', ',', '='})
        marks[static_cast<unsigned char>(c)] = true;
    return marks;
}();

// Whether a character is escaped "\xN" or "\xNN" when no hex digit runs on into the escape.
bool IsHexEscaped(unsigned code) {
    return (code >= 0x01 && code <= 0x06) || (code >= 0x0E && code <= 0x1F);
}

// Whether `v` is what AppendValue writes for some text, told from its bytes alone. It may answer
// no for a few texts (one with a byte order mark, which the decoding of a value passes over), then
// read and written anew.
bool IsWrittenForm(QByteArrayView v) {
    const bool quoted = v.size() >= 2 && v.front() == '"' && v.back() == '"';
    const QByteArrayView content = quoted ? v.sliced(1, v.size() - 2) : v;
    // A text that begins with '@' is written "@@...".
    if (content.startsWith('@') && !content.startsWith("@@")) return false;
    bool needsQuotes = false;
    bool beyondAscii = false;
    qsizetype hexEscapeEnd = -1; // where an escape ends that a hex digit would run on into
    for (qsizetype i = 0;;) {
        while (i < content.size() && !kValueMarks[static_cast<unsigned char>(content[i])])
            ++i;
        if (i == content.size()) break;
        const auto c = static_cast<unsigned char>(content[i]);
        if (c >= 0x80) {
            beyondAscii = true;
            ++i;
            continue;
        }
        if (c == ';' || c == ',' || c == '=') {
            needsQuotes = true;
            ++i;
            continue;
        }
        if (c != '\\' || ++i == content.size()) return false; // a quote, a control character
        const bool afterHexEscape = i - 1 == hexEscapeEnd;
        const char code = content[i++];
        if (code == 'x') {
            const qsizetype first = i;
            unsigned value = 0;
            while (i < content.size() && IniHexValue(content[i]) >= 0)
                value = value * 16 + static_cast<unsigned>(IniHexValue(content[i++]));
            // Lowercase digits, none leading.
            const QByteArrayView digits = content.sliced(first, i - first);
            if (digits.isEmpty() || digits.size() > 2 || digits.front() == '0') return false;
            if (std::any_of(digits.begin(), digits.end(),
                            [](char d) { return d >= 'A' && d <= 'F'; }))
                return false;
            if (!IsHexEscaped(value) &&
                !(afterHexEscape && IniHexValue(static_cast<char>(value)) >= 0))
                return false;
            hexEscapeEnd = i;
        } else if (code == '0') {
            hexEscapeEnd = i;
        } else if (!WrittenEscape(code)) {
            return false;
        }
        if (i == hexEscapeEnd && i < content.size() && IniHexValue(content[i]) >= 0) return false;
    }
    if (beyondAscii && (!content.isValidUtf8() || content.contains("\xEF\xBB\xBF"))) return false;
    return quoted == (needsQuotes ||
                      (!content.isEmpty() && (content.front() == ' ' || content.back() == ' ')));
}

} // namespace

IniValue IniValue::OfText(QStringView text) {
    QByteArray written;
    AppendValue(written, text);
    auto bytes = std::make_shared<const QByteArray>(std::move(written));
    const QByteArrayView view = *bytes;
    return IniValue(std::move(bytes), view);
}

std::optional<IniValue> IniValue::Read(const std::shared_ptr<const QByteArray>& text,
                                       QByteArrayView written, bool plain) {
    if (IsWrittenForm(written)) return IniValue(text, written);
    const std::optional<QString> read = ValueText(written, plain);
    if (!read) return std::nullopt;
    return OfText(*read);
}

QString IniValue::Text() const {
    const QByteArrayView written = Written();
    const bool plain = !written.contains('"') && !written.contains('\\') && !written.contains(',');
    // A written form is never of another type.
    return ValueText(written, plain).value_or(QString());
}

std::string IniValue::Utf8Text() const {
    const QByteArrayView written = Written();
    // Written as it is but for a leading '@', doubled.
    if (!written.contains('"') && !written.contains('\\')) {
        const QByteArrayView text = written.startsWith('@') ? written.sliced(1) : written;
        return std::string(text.data(), static_cast<std::size_t>(text.size()));
    }
    return Text().toStdString();
}

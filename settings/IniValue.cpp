#include "settings/IniValue.h"

#include "settings/IniBytes.h"
#include "settings/IniEscapes.h"
#include "settings/IniValueReader.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace {

// The escape of a character that is not written as it is, and whether a hex digit after it would
// run on into it.
std::pair<QByteArray, bool> Escape(char16_t c) {
    if (c == 0) return {"\\0", true};
    const auto* escape = std::ranges::find(kIniLetterEscapes, c, [](const IniLetterEscape& e) {
        return static_cast<char16_t>(e.character);
    });
    if (escape != std::end(kIniLetterEscapes)) return {QByteArray(1, '\\') + escape->letter, false};
    return {"\\x" + QByteArray::number(c, 16), true};
}

// The byte order mark, which a decoding of UTF-8 may pass over where a value begins, is escaped.
constexpr char16_t kByteOrderMark = 0xFEFF;

bool IsWrittenAsItIs(char16_t c) {
    return c > 0x1F && c != '"' && c != '\\' && c != kByteOrderMark;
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

// Whether "\x`digits`" is how AppendValue escapes the character of that code: lowercase digits,
// none leading, for a control character without an escape of its own, the byte order mark, or a
// hex digit that would otherwise run on into the hex escape before it.
bool IsWrittenHexEscape(QByteArrayView digits, bool afterHexEscape) {
    if (digits.isEmpty() || digits.size() > 4 || digits.front() == '0') return false;
    unsigned code = 0;
    for (const char digit : digits) {
        if (digit >= 'A' && digit <= 'F') return false;
        code = code * 16 + static_cast<unsigned>(IniHexValue(digit));
    }
    if ((code >= 0x01 && code <= 0x06) || (code >= 0x0E && code <= 0x1F)) return true;
    if (code == kByteOrderMark) return true;
    return afterHexEscape && code < 0x80 && IniHexValue(static_cast<char>(code)) >= 0;
}

// Whether `v` is exactly what AppendValue writes for some text, told from its bytes alone.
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
            while (i < content.size() && IniHexValue(content[i]) >= 0)
                ++i;
            if (!IsWrittenHexEscape(content.sliced(first, i - first), afterHexEscape)) return false;
            hexEscapeEnd = i;
        } else if (code == '0') {
            hexEscapeEnd = i;
        } else if (!IniWrittenEscape(code)) {
            return false;
        }
        if (i == hexEscapeEnd && i < content.size() && IniHexValue(content[i]) >= 0) return false;
    }
    // A byte order mark is written escaped.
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
                                       QByteArrayView written, Bytes bytes) {
    // Printable bytes are written so unless a blank or a single '@' begins them, or a blank ends
    // them (IsWrittenForm, in short).
    const bool asWritten =
        bytes == Bytes::Printable
            ? written.isEmpty() || (written.front() != ' ' && written.back() != ' ' &&
                                    (written.front() != '@' || written.startsWith("@@")))
            : IsWrittenForm(written);
    if (asWritten) return IniValue(text, written);
    const std::optional<QString> read = IniValueReader::Text(written, bytes != Bytes::Other);
    if (!read) return std::nullopt;
    return OfText(*read);
}

QString IniValue::Text() const {
    const QByteArrayView written = Written();
    const bool plain = !written.contains('"') && !written.contains('\\') && !written.contains(',');
    // A written form is never of another type.
    return IniValueReader::Text(written, plain).value_or(QString());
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

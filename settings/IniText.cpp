#include "settings/IniText.h"

#include "settings/IniBytes.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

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

constexpr char kHexDigits[] = "0123456789ABCDEF";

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

// Whether a value that holds `quotes` quotes (escaped ones aside), the last at `lastQuote`, is
// plain (none) or one complete quoted string.
bool IsOneValue(QByteArrayView v, int quotes, qsizetype lastQuote) {
    if (quotes == 0) return true;
    if (quotes != 2) return false;
    qsizetype first = 0;
    while (first < v.size() && IsIniBlank(v[first]))
        ++first;
    if (first == v.size() || v[first] != '"') return false;
    for (qsizetype k = lastQuote + 1; k < v.size(); ++k)
        if (!IsIniBlank(v[k])) return false;
    return true;
}

// The part of a line that the library reads as one line, and where its '=' is, when the line is
// read alone; `whole` is false when the library would read it otherwise (a quote left open or a
// backslash at the end would run on into the next line) or leave part of it (a comment after
// ';'). `value` tells what the bytes after the '=' hold.
struct LineRead {
    QByteArrayView content;
    qsizetype equals = -1;
    bool whole = true;
    IniValue::Bytes value = IniValue::Bytes::Printable;
    int valueQuotes = 0;      // the quotes after the '=', escaped ones aside
    qsizetype lastQuote = -1; // where the last of them is
};

// The bytes ReadLine looks at; it passes over the others in a tight loop.
constexpr auto kLineMarks = [] {
    std::array<bool, 256> marks{};
    for (const char c : {'=', '\\', '"', ';', ','})
        marks[static_cast<unsigned char>(c)] = true;
    for (int c = 0; c < 0x20; ++c)
        marks[c] = true;
    for (int c = 0x80; c < 0x100; ++c)
        marks[c] = true;
    return marks;
}();

LineRead ReadLine(QByteArrayView line) {
    LineRead read{line};
    bool inQuotes = false;
    for (qsizetype i = 0;; ++i) {
        while (i < line.size() && !kLineMarks[static_cast<unsigned char>(line[i])])
            ++i;
        if (i == line.size()) break;
        const char c = line[i];
        if (read.equals >= 0) {
            using Bytes = IniValue::Bytes;
            const auto code = static_cast<unsigned char>(c);
            if (code < 0x20 || code >= 0x80 || c == '=') {
                read.value = std::max(read.value, Bytes::Plain);
                continue;
            }
            if (c != ';') read.value = Bytes::Other;
        }
        if (c == '=') {
            if (!inQuotes && read.equals < 0) read.equals = i;
        } else if (c == '\\') {
            if (++i == line.size()) {
                read.whole = false;
                return read;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
            if (read.equals >= 0) {
                ++read.valueQuotes;
                read.lastQuote = i;
            }
        } else if (c == ';' && !inQuotes) {
            read.content = line.first(i);
            read.whole = false;
            return read;
        }
    }
    read.whole = !inQuotes;
    return read;
}

QByteArrayView WithoutTrailingSpace(QByteArrayView text) {
    while (!text.isEmpty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.chop(1);
    return text;
}

// Whether `text` is UTF-8, looked at a word at a time where it is ASCII: a character of more
// than one byte holds no ASCII byte, so each run of other bytes is checked alone.
bool IsUtf8(QByteArrayView text) {
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end) {
        std::uint64_t word = 0;
        while (end - at >= 8 && (std::memcpy(&word, at, 8), !(word & 0x8080808080808080u)))
            at += 8;
        while (at < end && static_cast<unsigned char>(*at) < 0x80)
            ++at;
        const char* const run = at;
        while (at < end && static_cast<unsigned char>(*at) >= 0x80)
            ++at;
        if (!QByteArrayView(run, at - run).isValidUtf8()) return false;
    }
    return true;
}

bool IsGeneral(QByteArrayView name) {
    return name.size() == 7 && qstrnicmp(name.data(), "general", 7) == 0;
}

// Whether a call can address the full key `name`: IniName leaves it as it is.
bool IsAddressable(QStringView name) {
    if (name.startsWith(u'/') || name.endsWith(u'/')) return false;
    for (qsizetype i = 1; i < name.size(); ++i)
        if (name[i] == u'/' && name[i - 1] == u'/') return false;
    return true;
}

// A section or key name of the file as UnescapedName reads it, decoded here directly for an
// ASCII name whose escapes all have their digits.
QString DecodedName(QByteArrayView bytes) {
    QString name(bytes.size(), Qt::Uninitialized);
    QChar* out = name.data();
    for (qsizetype i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x80) return UnescapedName(bytes);
        if (c == '\\') {
            *out++ = QLatin1Char('/');
            ++i;
        } else if (c != '%' || i == bytes.size() - 1) {
            *out++ = QLatin1Char(static_cast<char>(c));
            ++i;
        } else {
            const bool wide = bytes[i + 1] == 'U';
            const qsizetype first = i + (wide ? 2 : 1), digits = wide ? 4 : 2;
            if (first + digits > bytes.size()) {
                *out++ = QLatin1Char('%');
                ++i;
                continue;
            }
            char16_t code = 0;
            for (const char digit : bytes.sliced(first, digits)) {
                if (IniHexValue(digit) < 0) return UnescapedName(bytes);
                code = static_cast<char16_t>(code * 16 + IniHexValue(digit));
            }
            *out++ = QChar(code);
            i = first + digits;
        }
    }
    name.truncate(out - name.constData());
    return name;
}

class Reader {
public:
    explicit Reader(const QByteArray& text) : text_(std::make_shared<const QByteArray>(text)) {}

    IniReading Read() {
        const QByteArrayView text = *text_;
        qsizetype mark = text.startsWith("\xEF\xBB\xBF") ? 3 : 0; // a byte order mark
        reading_.whole = IsUtf8(text);
        // Room for a key every 16 bytes, far more than the game writes: the array of values is
        // never copied while it is read. What is not filled takes no memory.
        reading_.values.Reserve(text.size() / 16);
        // A line ends at "\n", "\r" or both: the next of each is looked for once, at memchr's
        // speed, and again only once passed.
        const auto next = [&text](char end, qsizetype from) {
            const qsizetype at = text.indexOf(end, from);
            return at < 0 ? text.size() : at;
        };
        qsizetype lf = -1, cr = -1;
        for (qsizetype start = 0; start < text.size();) {
            if (lf < start) lf = next('\n', start);
            if (cr < start) cr = next('\r', start);
            const qsizetype end = std::min(lf, cr);
            Line(text.sliced(start, end - start), std::exchange(mark, 0));
            start = end + 1;
        }
        if (reading_.values.Sort()) reading_.whole = false; // a key twice: the later one holds
        return std::move(reading_);
    }

private:
    // A line, after the byte order mark of `mark` bytes that begins the first one.
    void Line(QByteArrayView text, qsizetype mark) {
        qsizetype blanks = mark;
        while (blanks < text.size() && IsIniBlank(text[blanks]))
            ++blanks;
        const QByteArrayView line = text.sliced(blanks);
        if (line.isEmpty()) return;
        // A NUL byte, as a crash leaves them, damages its line.
        const bool nul = line.contains('\0');
        if (line.front() == ';' || nul) { // a comment, or a line with a NUL byte
            Damaged(line);
            return;
        }
        const LineRead read = ReadLine(line);
        if (!read.whole) reading_.whole = false;
        if (line.front() == '[') {
            if (!Header(read.content)) Damaged(line);
        } else if (read.equals < 0) {
            Damaged(line);
        } else if (damagedHeader_) {
            Lost();
        } else {
            // The library reads the first key with the mark in front, which decoding then drops:
            // the blanks after the mark stay.
            const QByteArrayView key = mark ? WithoutTrailingSpace(text.first(blanks + read.equals))
                                            : read.content.first(read.equals).trimmed();
            const QByteArrayView value = read.content.sliced(read.equals + 1);
            if (read.value == IniValue::Bytes::Other &&
                !IsOneValue(value, read.valueQuotes, read.lastQuote - read.equals - 1))
                reading_.whole = false;
            Entry(key, value, read.value);
        }
    }

    // A line that does not read. One that may have been a section's header (no '=', and a bracket
    // or a NUL byte where a crash or an edit left it) takes every key below it with it up to the
    // next header that reads: they are not taken for those of the section above.
    void Damaged(QByteArrayView line) {
        if (line.front() == '[' ||
            (!line.contains('=') &&
             (line.contains('[') || line.contains(']') || line.contains('\0'))))
            damagedHeader_ = true;
        Lost();
    }

    // A line of the current section is lost.
    void Lost() {
        reading_.whole = false;
        if (damagedHeader_)
            reading_.linesLostUnderDamagedHeader = true;
        else
            reading_.sectionsWithLostLines.insert(sectionName_);
    }

    // A header; false when it does not read: no closing bracket.
    bool Header(QByteArrayView line) {
        const qsizetype close = line.indexOf(']');
        if (close < 0) return false;
        if (!line.sliced(close + 1).trimmed().isEmpty()) reading_.whole = false;
        const QByteArrayView name = line.first(close).sliced(1).trimmed();
        QString section;
        if (!IsGeneral(name)) {
            section = name.startsWith('%') && IsGeneral(name.sliced(1))
                          ? QString::fromLatin1(name.sliced(1))
                          : DecodedName(name);
            section += QLatin1Char('/');
        }
        damagedHeader_ = false;
        Open(section);
        return true;
    }

    // The section `section` (with its closing '/') is read, maybe again: the keys of every
    // header of one name share it.
    void Open(const QString& section) {
        auto opened = sectionNames_.constFind(section);
        if (opened != sectionNames_.constEnd())
            reading_.whole = false;
        else
            opened = sectionNames_.insert(section, section.chopped(section.isEmpty() ? 0 : 1));
        section_ = opened.key();
        sectionName_ = opened.value();
    }

    void Entry(QByteArrayView key, QByteArrayView value, IniValue::Bytes bytes) {
        if (section_.isEmpty() && !sectionNames_.contains(section_)) Open(section_);
        // A key no call can address (empty, or with stray slashes) reads as nothing, and so does
        // a typed value: the game writes text alone.
        const std::optional<IniKey> name = KeyOf(key);
        std::optional<IniValue> read;
        if (name) read = IniValue::Read(text_, value, bytes);
        if (!read) {
            Lost();
            return;
        }
        reading_.values.Add(*name, std::move(*read));
    }

    // The full key of `key` in the current section; none when no call can address it. The name
    // of each key is decoded once, and shared by every section that holds it.
    std::optional<IniKey> KeyOf(QByteArrayView key) {
        auto decoded = keyNames_.constFind(key);
        if (decoded == keyNames_.constEnd()) decoded = keyNames_.insert(key, DecodedName(key));
        const QString& name = decoded.value();
        const QChar slash = QLatin1Char('/');
        if (!sectionName_.isEmpty() && !name.isEmpty() && !sectionName_.contains(slash) &&
            !name.contains(slash))
            return IniKey{sectionName_, name};
        const QString full = section_ + name;
        if (full.size() == section_.size() || !IsAddressable(full)) return std::nullopt;
        return IniKey::Of(full);
    }

    const std::shared_ptr<const QByteArray> text_; // shared by the values read as written
    IniReading reading_;
    QString section_;            // with its closing '/'; empty for the keys of no section
    QString sectionName_;        // without it
    bool damagedHeader_ = false; // the lines below a damaged header up to the next that reads
    QHash<QString, QString> sectionNames_;    // each section's name without its closing '/'
    QHash<QByteArrayView, QString> keyNames_; // each key of the text, decoded
};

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

void AppendEntry(QByteArray& out, QStringView key, const IniValue& value) {
    AppendName(out, key);
    out += '=';
    out += value.Written();
    out += '\n';
}

} // namespace

IniReading ReadIniText(const QByteArray& text) {
    return Reader(text).Read();
}

QByteArray IniText(const IniValues& values) {
    qsizetype size = 0;
    for (const auto& [key, value] : values)
        size += key.name.size() + value.Written().size() + 4;
    QByteArray out;
    out.reserve(size + size / 8);
    bool anyOfNoSection = false;
    for (const auto& [key, value] : values) {
        if (!key.section.isEmpty()) continue;
        if (!anyOfNoSection) AppendHeader(out, {});
        anyOfNoSection = true;
        AppendEntry(out, key.name, value);
    }
    // The keys of one section follow each other.
    const QString* current = nullptr;
    for (const auto& [key, value] : values) {
        if (key.section.isEmpty()) continue;
        if (!current || key.section != *current) AppendHeader(out, key.section);
        current = &key.section;
        AppendEntry(out, key.name, value);
    }
    return out;
}

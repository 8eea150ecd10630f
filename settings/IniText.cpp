#include "settings/IniText.h"

#include "settings/IniBytes.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <cctype>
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

// Whether a value is plain (no quote but escaped ones) or one complete quoted string.
bool IsOneValue(QByteArrayView v) {
    qsizetype i = 0;
    while (i < v.size() && IsIniBlank(v[i]))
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
        if (!IsIniBlank(v[k])) return false;
    return true;
}

// The part of a line that the library reads as one line, and where its '=' is, when the line is
// read alone; `whole` is false when the library would read it otherwise (a quote left open or a
// backslash at the end would run on into the next line) or leave part of it (a comment after
// ';'). `plainValue`: no quote, backslash or comma after the '='.
struct LineRead {
    QByteArrayView content;
    qsizetype equals = -1;
    bool whole = true;
    bool plainValue = true;
};

// The bytes ReadLine looks at; it passes over the others in a tight loop.
constexpr auto kLineMarks = [] {
    std::array<bool, 256> marks{};
    for (const char c : {'=', '\\', '"', ';', ','})
        marks[static_cast<unsigned char>(c)] = true;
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
        if (c != '=' && c != ';' && read.equals >= 0) read.plainValue = false;
        if (c == '=') {
            if (!inQuotes && read.equals < 0) read.equals = i;
        } else if (c == '\\') {
            if (++i == line.size()) {
                read.whole = false;
                return read;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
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

// The full key of `key` in `section`: the section's name, then the key's as UnescapedName reads
// it, written here directly for an ASCII name whose escapes all have their digits.
QString FullName(const QString& section, QByteArrayView key) {
    QString name(section.size() + key.size(), Qt::Uninitialized);
    QChar* out = std::copy(section.cbegin(), section.cend(), name.data());
    for (qsizetype i = 0; i < key.size();) {
        const auto c = static_cast<unsigned char>(key[i]);
        if (c >= 0x80) return section + UnescapedName(key);
        if (c == '\\') {
            *out++ = QLatin1Char('/');
            ++i;
        } else if (c != '%' || i == key.size() - 1) {
            *out++ = QLatin1Char(static_cast<char>(c));
            ++i;
        } else {
            const bool wide = key[i + 1] == 'U';
            const qsizetype first = i + (wide ? 2 : 1), digits = wide ? 4 : 2;
            if (first + digits > key.size()) {
                *out++ = QLatin1Char('%');
                ++i;
                continue;
            }
            char16_t code = 0;
            for (const char digit : key.sliced(first, digits)) {
                if (IniHexValue(digit) < 0) return section + UnescapedName(key);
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
        reading_.whole = text.isValidUtf8();
        // A line ends at "\n" or "\r", each found at memchr's speed.
        const auto next = [&text](char end, qsizetype from) {
            const qsizetype at = text.indexOf(end, from);
            return at < 0 ? text.size() : at;
        };
        qsizetype cr = next('\r', 0);
        for (qsizetype start = 0; start < text.size();) {
            if (cr < start) cr = next('\r', start);
            const qsizetype end = std::min(next('\n', start), cr);
            Line(text.sliced(start, end - start), std::exchange(mark, 0));
            start = end + 1;
        }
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
        if (line.front() == ';') { // a comment
            reading_.whole = false;
            return;
        }
        // A NUL byte, as a crash leaves them, damages its line: a key's line is lost, while a
        // section's header still opens its section, so that the keys below it are not taken for
        // those of the section above.
        const bool nul = line.contains('\0');
        const LineRead read = ReadLine(line);
        if (!read.whole || nul) reading_.whole = false;
        if (read.content.startsWith('[')) {
            Header(read.content);
        } else if (read.equals < 0 || nul) {
            reading_.whole = false;
        } else {
            // The library reads the first key with the mark in front, which decoding then drops:
            // the blanks after the mark stay.
            const QByteArrayView key = mark ? WithoutTrailingSpace(text.first(blanks + read.equals))
                                            : read.content.first(read.equals).trimmed();
            Entry(key, read.content.sliced(read.equals + 1), read.plainValue);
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
                           : FullName({}, name);
            section_ += QLatin1Char('/');
        }
        Open();
    }

    // The current section is read (again).
    void Open() {
        if (sections_.contains(section_)) reading_.whole = false;
        sections_.insert(section_);
    }

    void Entry(QByteArrayView key, QByteArrayView value, bool plain) {
        if (section_.isEmpty() && !sections_.contains(section_)) Open();
        if (!plain && !IsOneValue(value)) reading_.whole = false;
        QString name = FullName(section_, key);
        // A key no call can address (empty, or with stray slashes) reads as nothing, and so does
        // a typed value: the game writes text alone.
        std::optional<IniValue> read;
        if (name.size() > section_.size() && IsAddressable(name))
            read = IniValue::Read(text_, value, plain);
        if (!read) {
            reading_.whole = false;
            return;
        }
        IniValues& values = reading_.values;
        // The game writes its keys in order: each goes at the end.
        if (values.empty() || values.rbegin()->first < name) {
            values.emplace_hint(values.end(), std::move(name), std::move(*read));
            return;
        }
        const auto [stored, added] = values.try_emplace(std::move(name), std::move(*read));
        if (added) return;
        reading_.whole = false; // a key twice: the later one holds
        stored->second = std::move(*read);
    }

    const std::shared_ptr<const QByteArray> text_; // shared by the values read as written
    IniReading reading_;
    QString section_; // with its closing '/'; empty for the keys of no section
    QSet<QString> sections_;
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
        size += key.size() + value.Written().size() + 4;
    QByteArray out;
    out.reserve(size + size / 8);
    bool anyOfNoSection = false;
    for (const auto& [key, value] : values) {
        if (key.contains(QLatin1Char('/'))) continue;
        if (!anyOfNoSection) AppendHeader(out, {});
        anyOfNoSection = true;
        AppendEntry(out, key, value);
    }
    // The keys of one section follow each other in the map: they share its name and '/'.
    QStringView current;
    for (const auto& [key, value] : values) {
        const qsizetype slash = key.indexOf(QLatin1Char('/'));
        if (slash < 0) continue;
        const QStringView section = QStringView(key).first(slash);
        if (current.isNull() || section != current) AppendHeader(out, section);
        current = section;
        AppendEntry(out, QStringView(key).sliced(slash + 1), value);
    }
    return out;
}

/*
 * Turns the written bytes of a value into its text, or into nothing when the value would read as
 * another type. Text takes a shortcut for plain values, trimming blanks and decoding at once. It
 * hands any other value, and a plain one that begins with '@', to a reader whose Read loop calls
 * one method per state until End, EscapeAtEnd or Typed. The state methods share the position at_,
 * the text built so far, and the marks chopFrom_, item_ and doubled_, which Finish uses to trim
 * blanks, check list items and drop doubled '@'s.
 */
#include "settings/IniValueReader.h"

#include "settings/IniBytes.h"
#include "settings/IniEscapes.h"

#include <algorithm>
#include <iterator>

namespace {

// The character that "\`code`" stands for as the library reads it; 0 for none.
char EscapedCharacter(char code) {
    if (const char character = IniWrittenEscape(code)) return character;
    // A '?' or '\'' after a backslash stands for itself; any other unknown code gives 0, so
    // nothing is added.
    return code == '?' || code == '\'' ? code : 0;
}

bool IsOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// Whether the library reads a text as a value of another type: "@Type(...)" for a type it writes
// so, "@Invalid()" (no value) among them.
bool IsTyped(QStringView s) {
    static constexpr QLatin1String kTypes[] = {
        QLatin1String("@ByteArray("), QLatin1String("@String("), QLatin1String("@Variant("),
        QLatin1String("@DateTime("),  QLatin1String("@Rect("),   QLatin1String("@Size("),
        QLatin1String("@Point("),     QLatin1String("@Invalid(")};
    // The text must both begin with '@' and end with ')', so "@Rect(1 2" stays text.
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
    // The places must rise, as ItemEnd records them; each removes one character, so "@@a, @@b"
    // with places 0 and 5 becomes "@a, @b".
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

} // namespace

std::optional<QString> IniValueReader::Text(QByteArrayView written, bool plain) {
    if (plain) {
        QString text = PlainText(written);
        // A plain value that begins with '@' may be "@@..." or typed, which only Finish sorts out.
        if (!text.startsWith(u'@')) return text;
    }
    return IniValueReader(written).Read();
}

std::optional<QString> IniValueReader::Read() {
    for (State state = State::Blanks;;) {
        switch (state) {
        case State::Blanks:
            state = Blanks();
            break;
        case State::Unquoted:
            state = Unquoted();
            break;
        case State::Quoted:
            state = Quoted();
            break;
        case State::Escape:
            state = Escape();
            break;
        case State::HexEscape:
            state = HexEscape();
            break;
        case State::OctalEscape:
            state = Number(8);
            break;
        case State::LineEnd:
            state = LineEnd();
            break;
        case State::ItemEnd:
            state = ItemEnd();
            break;
        case State::End:
            return Finish(true);
        case State::EscapeAtEnd:
            return Finish(false);
        case State::Typed:
            return std::nullopt;
        }
    }
}

IniValueReader::State IniValueReader::Blanks() {
    while (at_ < bytes_.size() && IsIniBlank(bytes_[at_]))
        ++at_;
    // Blanks skipped here are not text, and the part's trailing blanks are trimmed only back to
    // this place.
    chopFrom_ = text_.size();
    return State::Unquoted;
}

IniValueReader::State IniValueReader::Unquoted() {
    if (at_ == bytes_.size()) return State::End;
    switch (bytes_[at_]) {
    case '\\':
        ++at_;
        return State::Escape;
    case '"':
        ++at_;
        quoted_ = inQuotes_ = true;
        return State::Quoted;
    case ',':
        return State::ItemEnd;
    default:
        AppendRun();
        return State::Unquoted;
    }
}

IniValueReader::State IniValueReader::Quoted() {
    if (at_ == bytes_.size()) return State::End;
    switch (bytes_[at_]) {
    case '\\':
        ++at_;
        return State::Escape;
    case '"':
        ++at_;
        inQuotes_ = false;
        return State::Blanks;
    default: // a comma too
        AppendRun();
        return State::Quoted;
    }
}

IniValueReader::State IniValueReader::Escape() {
    if (at_ == bytes_.size()) return State::EscapeAtEnd;
    const char code = bytes_[at_];
    // The digit is not consumed: Number reads it as the first digit of the octal value.
    if (IsOctalDigit(code)) return State::OctalEscape;
    if (IsLineEnd(code)) return State::LineEnd;
    ++at_;
    if (code == 'x') return State::HexEscape;
    // Any other character that does not stand for one is left out.
    if (const char escaped = EscapedCharacter(code)) text_ += QLatin1Char(escaped);
    return Escaped();
}

IniValueReader::State IniValueReader::HexEscape() {
    if (at_ == bytes_.size()) return State::EscapeAtEnd;
    // "\x" without a digit stands for nothing.
    return IniHexValue(bytes_[at_]) >= 0 ? Number(16) : Escaped();
}

// The digits of a number escape, as many as follow, the value cut to 16 bits.
IniValueReader::State IniValueReader::Number(int base) {
    const auto digit = [base](char c) {
        return base == 16 ? IniHexValue(c) : IsOctalDigit(c) ? c - '0' : -1;
    };
    char16_t code = 0;
    while (at_ < bytes_.size() && digit(bytes_[at_]) >= 0)
        code = static_cast<char16_t>(code * base + digit(bytes_[at_++]));
    text_ += QChar(code);
    // Digits that end the value skip Escaped, so chopFrom_ stays before the character and
    // Finish(false) must not chop: "a\x20" keeps its final space.
    return at_ == bytes_.size() ? State::EscapeAtEnd : Escaped();
}

// "\" then "\n", "\r", "\r\n" or "\n\r".
IniValueReader::State IniValueReader::LineEnd() {
    const char first = bytes_[at_++];
    // A differing second line-end byte belongs to the same line end; "\n\n" consumes only the
    // first, leaving the second as text.
    if (at_ < bytes_.size() && IsLineEnd(bytes_[at_]) && bytes_[at_] != first) ++at_;
    return Escaped();
}

IniValueReader::State IniValueReader::ItemEnd() {
    ChopBlanks();
    isList_ = true;
    // An item that starts with a single '@' makes the whole list another type.
    if (!ItemIsText()) return State::Typed;
    text_ += QLatin1String(", ");
    item_ = text_.size();
    quoted_ = false;
    ++at_;
    return State::Blanks;
}

std::optional<QString> IniValueReader::Finish(bool chop) {
    if (chop) ChopBlanks();
    if (isList_) {
        if (!ItemIsText()) return std::nullopt;
        // The first '@' of each doubled item goes only now, after every item was checked, so the
        // places in doubled_ still match text_.
        return WithoutCharactersAt(text_, doubled_);
    }
    // A lone value that starts with a single '@' but no known type prefix stays text, unlike a
    // list item.
    if (IsTyped(text_)) return std::nullopt;
    if (text_.startsWith(QLatin1String("@@"))) text_.remove(0, 1);
    return std::move(text_);
}

IniValueReader::State IniValueReader::Escaped() {
    // Blanks before this place, such as an escaped tab, are kept by ChopBlanks.
    chopFrom_ = text_.size();
    return Part();
}

void IniValueReader::AppendRun() {
    // The byte at at_ is never a stop byte here, except a comma inside quotes, which is taken as
    // text with the run it starts.
    qsizetype end = at_ + 1;
    while (end < bytes_.size() && bytes_[end] != '\\' && bytes_[end] != '"' && bytes_[end] != ',')
        ++end;
    text_ += utf8_(bytes_.sliced(at_, end - at_));
    at_ = end;
}

void IniValueReader::ChopBlanks() {
    // Once the current item had a quote, none of its trailing blanks are trimmed.
    if (quoted_) return;
    qsizetype n = text_.size();
    while (n > chopFrom_ && (text_[n - 1] == QLatin1Char(' ') || text_[n - 1] == QLatin1Char('\t')))
        --n;
    text_.truncate(n);
}

bool IniValueReader::ItemIsText() {
    const QStringView text = QStringView(text_).sliced(item_);
    if (!text.startsWith(u'@')) return true;
    // A lone "@" also counts as another type.
    if (text.size() < 2 || text[1] != u'@') return false;
    doubled_.push_back(item_);
    return true;
}

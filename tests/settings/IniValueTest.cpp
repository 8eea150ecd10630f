// A value of the settings file keeps its text through the game's own written form, and reads the
// same in the settings library.
#include "settings/IniValue.h"

#include "settings/IniText.h"
#include "support/qt/IniTexts.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kKey = QStringLiteral("Options/01NomDuJoueur");

std::string Shown(const QString& text) {
    return text.toUtf8().toPercentEncoding(" ;,@").toStdString();
}

// What the library reads for kKey in the file `text`, a list joined by ", ".
QString LibraryText(const QTemporaryDir& dir, const QByteArray& text) {
    return LibraryReading(dir, text)[kKey];
}

// The value read from `written` as a file holds it; whether it shares the file's bytes, which it
// does when they are the game's own form of its text.
struct ValueRead {
    IniValue value;
    bool shared = false;
};
ValueRead ReadValue(const QByteArray& written) {
    const QByteArray key = "01NomDuJoueur=";
    const auto text = std::make_shared<const QByteArray>(key + written + "\n");
    const QByteArrayView form = QByteArrayView(*text).sliced(key.size(), written.size());
    const bool plain = !written.contains('"') && !written.contains('\\') && !written.contains(',');
    const std::optional<IniValue> read =
        IniValue::Read(text, form, plain ? IniValue::Bytes::Plain : IniValue::Bytes::Other);
    if (!read) return {};
    return {*read, read->Written().data() == form.data()};
}

// The byte order mark U+FEFF is a character like any other: a UTF-8 decoding may pass over it
// where it begins a run, so the game writes it escaped, in its own form that reads back as it was.
TEST(IniValue, AByteOrderMarkAnywhereInATextReadsBackAsItWas) {
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"alone", QStringLiteral("\uFEFF")},
        {"first", QStringLiteral("\uFEFFZoé")},
        {"in the middle", QStringLiteral("Zo\uFEFFé")},
        {"last", QStringLiteral("Zoé\uFEFF")},
        {"after a hex escape", QStringLiteral("\x01\uFEFF")},
        {"after a line end", QStringLiteral("\n\uFEFFa")},
        {"before a hex digit", QStringLiteral("\uFEFFa1")},
        {"doubled", QStringLiteral("\uFEFF\uFEFF")},
        {"after a quote", QStringLiteral("\"\uFEFF\"")},
        {"in a quoted value with ';'", QStringLiteral("\uFEFF;x \uFEFF")},
        {"after a leading '@'", QStringLiteral("@\uFEFF")},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const IniValue value = IniValue::OfText(c.text);
        EXPECT_EQ(value.Text(), c.text) << Shown(value.Text());
        EXPECT_EQ(value.Utf8Text(), c.text.toStdString());
        IniValues values;
        values.insert_or_assign(IniKey::Of(kKey), value);
        const QByteArray file = IniText(values);
        const IniReading reading = ReadIniText(file);
        EXPECT_TRUE(reading.whole);
        const auto read = reading.values.find(IniKey::Of(kKey));
        ASSERT_NE(read, reading.values.end());
        EXPECT_EQ(read->second.Text(), c.text);
        EXPECT_TRUE(ReadValue(value.Written().toByteArray()).shared) << "the game's own form";
        EXPECT_EQ(LibraryText(dir, file), c.text) << Shown(LibraryText(dir, file));
    }
}

// A value near the game's form of a byte order mark, but not it, reads as the library reads it
// and is held in the game's own form.
TEST(IniValue, AByteOrderMarkWrittenOtherwiseReadsAsTheLibraryReadsIt) {
    const QByteArray cases[] = {
        "\\xFEFF",           // uppercase digits
        "\\x0feff",          // a leading zero
        "\\xfeffa",          // a hex digit that runs on into the escape
        "\\xfeff\\x67",      // a letter escaped needlessly
        "\\x100",            // a character written as it is by the game
        "\xEF\xBB\xBFZo",    // a mark that begins the value: the library passes over it
        "\\n\xEF\xBB\xBF",   // and one that begins the first run decoded
        "a\xEF\xBB\xBF",     // a mark after the first run, which the library keeps
        "\"\xEF\xBB\xBF;\"", // in quotes
        "a, \xEF\xBB\xBFZo", // in the second item of a list
    };
    QTemporaryDir dir;
    for (const QByteArray& written : cases) {
        SCOPED_TRACE(written.toPercentEncoding().toStdString());
        const QString library = LibraryText(dir, "[Options]\n01NomDuJoueur=" + written + "\n");
        const ValueRead read = ReadValue(written);
        EXPECT_FALSE(read.shared);
        EXPECT_EQ(read.value.Text(), library) << Shown(read.value.Text());
        EXPECT_EQ(read.value, IniValue::OfText(library));
    }
}

} // namespace

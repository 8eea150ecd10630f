// The INI text of the settings file, read and written as the settings library does: a file the
// library reads whole reads the same here, what is written here reads the same there, and a
// damaged line costs only itself.
#include "settings/IniText.h"

#include "support/qt/IniTexts.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Percent-encodes the text for failure messages but leaves space, '=', brackets, backslash, quote,
// '%', ';', ',' and '@' as they are. Line ends, control bytes and non-ASCII bytes then show as
// %XX, while the INI punctuation stays readable.
std::string Shown(const QByteArray& text) {
    return text.toPercentEncoding(" =[]\\\"%;,@").toStdString();
}

// Returns one element of a fixed array, each with equal odds: N is deduced from the array's type,
// and bounded(N) gives 0 to N-1.
template <std::size_t N>
const QByteArray& Pick(QRandomGenerator& random, const QByteArray (&from)[N]) {
    return from[random.bounded(static_cast<int>(N))];
}

// A text of a few lines made of the pieces hand edits, the library and damage leave.
QByteArray RandomText(QRandomGenerator& random) {
    // Headers as the library writes them, with percent escapes, sit beside ones a hand edit or
    // damage leaves: unclosed, with trailing words, empty, spaced, quoted, or with a raw
    // backslash. "[general]" is listed twice, so it is drawn twice as often.
    static const QByteArray headers[] = {
        "[Options]",      "[Parties%5CA]", "[Parties]", "[Scores%5CClassique]",
        "[general]",      "[%General]",    "[ Opt ]",   "[A\\B]",
        "[Options",       "[a]x",          "[]",        "[%C3%A9t%E9]",
        "[a;b]",          "[a\"b\"]",      "[\"]",      "[Parties%5CA] ",
        "[%UD83D%UDE00]", "[general]"};
    // Keys include an empty one, ones with spaces, slashes, quotes, broken percent escapes, raw
    // UTF-8 and a lone non-UTF-8 byte. "01Nom" is listed twice, so a text is more likely to hold
    // one key twice.
    static const QByteArray keys[] = {"01Nom",
                                      "03Difficult%E9",
                                      "03Difficult\xC3\xA9",
                                      "1",
                                      "01Type%20partie",
                                      "a\\b",
                                      "k k",
                                      "%U00E9",
                                      "%4",
                                      "%zz",
                                      "x/y",
                                      "",
                                      " k ",
                                      "a\"b\"",
                                      "A",
                                      "a",
                                      "a;",
                                      "/a",
                                      "a//b",
                                      "\"k=\"",
                                      "%",
                                      "%U12",
                                      "\xE9",
                                      "01Nom"};
    // Value pieces mix valid and broken escapes, quotes, list commas, '@' type forms, valid and
    // broken UTF-8 and a byte order mark. "300    L\xC3\xA9" "a" is two literals of one piece,
    // split so C++ does not take the 'a' as a further hex digit of the escape.
    static const QByteArray pieces[] = {"abc",
                                        " ",
                                        "\t",
                                        "\"",
                                        "\\\"",
                                        "\\n",
                                        "\\x41",
                                        "\\x4",
                                        "\\xg",
                                        "\\0",
                                        "\\101",
                                        "\\8",
                                        "\\q",
                                        "\\\\",
                                        ",",
                                        ";",
                                        "=",
                                        "@",
                                        "@@",
                                        "@Invalid()",
                                        "@ByteArray(xy)",
                                        "@String(s)",
                                        "@Rect(1 2 3 4)",
                                        "@Size(1 2)",
                                        "@Point(5 6)",
                                        "@Variant(\\0\\0)",
                                        "\xC3\xA9",
                                        "\xE9",
                                        "\xF0\x9F\x98\x80",
                                        "\\",
                                        "\\x",
                                        "Zo\xC3\xA9",
                                        "300    L\xC3\xA9"
                                        "a",
                                        "\\r\\n",
                                        "\\t",
                                        "\xC3",
                                        "\\xC3\\xA9",
                                        "\\?",
                                        "\\'",
                                        "\x01",
                                        "\\v",
                                        "\xEF\xBB\xBF",
                                        "\\xfeff"};
    // LF fills three of the six slots, so half the lines end with it. CR LF, a lone CR, and LF
    // followed by a blank line take a sixth each.
    static const QByteArray ends[] = {"\n", "\n", "\n", "\r\n", "\r", "\n\n"};
    QByteArray text;
    // One text in eight begins with a UTF-8 byte order mark.
    if (random.bounded(8) == 0) text += "\xEF\xBB\xBF";
    // Between 1 and 8 lines, so no text is empty before its optional mark.
    const int lines = 1 + random.bounded(8);
    for (int line = 0; line < lines; ++line) {
        // Of ten draws, two give a header, one a comment or a line without '=', one a blank or
        // whitespace-only line, and six a key line.
        switch (random.bounded(10)) {
        case 0:
        case 1:
            text += Pick(random, headers);
            break;
        case 2:
            // The second choice has no '=' and does not start with ';', so it is a damaged line.
            text += random.bounded(2) ? "; un commentaire" : "n'importe quoi";
            break;
        case 3:
            text += random.bounded(2) ? "" : "  \t";
            break;
        default: {
            text += Pick(random, keys);
            // One key line in three has blanks on both sides of its '='.
            text += random.bounded(3) ? "=" : " = ";
            // Zero to four pieces, so a fifth of key lines have an empty value.
            const int parts = random.bounded(5);
            for (int part = 0; part < parts; ++part)
                text += Pick(random, pieces);
        }
        }
        text += Pick(random, ends);
    }
    return text;
}

// Builds a string of 0 to `longest` characters. A drawn emoji is two UTF-16 units, so the result's
// size() can exceed `longest`: with longest 6 and two emoji it can reach 8 units.
QString RandomString(QRandomGenerator& random, int longest) {
    // The alphabet holds control characters and NUL, quote, backslash, list, comment and key
    // signs, '%', brackets, slash, characters above 7 bits and above Latin-1, and U+FEFF.
    static const char16_t alphabet[] = {
        u'a', u'Z',    u'0',    u'9',     u' ', u'\t', u'\n', u'\r', u'\0', u'\x01', u'\x1f',
        u'"', u'\\',   u',',    u';',     u'=', u'@',  u'%',  u'[',  u']',  u'/',    u'é',
        u'§', u'\x7f', u'\xff', u'\x100', u'€', u'f',  u'F',  u'x',  u'#',  u'\'',   u'\xfeff'};
    QString s;
    const int size = random.bounded(longest + 1);
    for (int i = 0; i < size; ++i) {
        if (random.bounded(20) == 0) {
            // Each character has a one in 20 chance of being a four-byte UTF-8 character, held as
            // a surrogate pair.
            s += QString::fromUtf8("\xF0\x9F\x98\x80"); // beyond 16 bits
            continue;
        }
        s += QChar(alphabet[random.bounded(static_cast<int>(std::size(alphabet)))]);
    }
    return s;
}

// Texts as the store makes them: sections without a slash, keys without stray ones.
IniTexts RandomTexts(QRandomGenerator& random) {
    IniTexts values;
    const int count = random.bounded(12);
    for (int i = 0; i < count; ++i) {
        // Slashes are taken out of the section: the name built below joins section and key with a
        // slash, and a slash inside the section would move that split.
        QString section = RandomString(random, 6).remove(QLatin1Char('/'));
        // A quarter of sections are nested below "Parties", like the store's sections for its
        // games.
        if (random.bounded(4) == 0) section = QStringLiteral("Parties\\") + section;
        const QString key = IniName(RandomString(random, 6));
        // A key that comes out of IniName empty is skipped, so every name ends in a key.
        if (key.isEmpty()) continue;
        // Equal names overwrite one another, so the map holds at most 11 entries.
        const QString name = section.isEmpty() ? key : section + QLatin1Char('/') + key;
        QString value = RandomString(random, 12);
        // One value in six begins with "@Invalid()". The round trip must then keep a leading '@'
        // from being read back by the library as a type.
        if (random.bounded(6) == 0) value.prepend(QStringLiteral("@Invalid()"));
        values[name] = value;
    }
    return values;
}

// The fixed seed makes every run draw the same texts, so a failure repeats and its text is shown
// through Shown.
TEST(IniText, AWholeFileReadsAsTheSettingsLibraryReadsIt) {
    QTemporaryDir dir;
    QRandomGenerator random(25);
    int whole = 0;
    for (int n = 0; n < 20000; ++n) {
        const QByteArray text = RandomText(random);
        const IniReading reading = ReadIniText(text);
        // Only texts ReadIniText calls whole are held to match the library. Damaged texts are
        // checked case by case in the tests below.
        if (!reading.whole) continue;
        ++whole;
        ASSERT_EQ(Texts(reading.values), LibraryReading(dir, text)) << Shown(text);
    }
    // Keeps the comparison from testing little if the generator drifts: 3000 of 20000 is 15% of
    // the texts.
    EXPECT_GT(whole, 3000) << "enough whole files to compare";
}

// Texts shaped as the store makes them are written here, then read back both here and by the
// library.
TEST(IniText, WhatIsWrittenReadsBackTheSameHereAndInTheSettingsLibrary) {
    QTemporaryDir dir;
    QRandomGenerator random(52);
    for (int n = 0; n < 5000; ++n) {
        const IniTexts texts = RandomTexts(random);
        // The file is written from values built of the texts alone, with no bytes read from any
        // file.
        const QByteArray text = IniText(ValuesOf(texts));
        const IniReading reading = ReadIniText(text);
        // Whatever the writer makes, ReadIniText must find whole.
        EXPECT_TRUE(reading.whole) << Shown(text);
        ASSERT_EQ(Texts(reading.values), texts) << Shown(text);
        ASSERT_EQ(LibraryReading(dir, text), texts) << Shown(text);
        // Rewriting what was read yields the same bytes, so saving an unchanged store again leaves
        // the file as it was.
        ASSERT_EQ(IniText(reading.values), text) << "written back as it was read";
    }
}

// A value is written back as it was read only when the game writes its text so: otherwise its
// text is written as the game writes it.
TEST(IniText, AnyFileRewrittenReadsAsItWasReadAndHoldsTheGamesOwnForms) {
    // Any random text, damaged or not, is read and then rewritten.
    QRandomGenerator random(7);
    for (int n = 0; n < 20000; ++n) {
        const QByteArray text = RandomText(random);
        const IniValues values = ReadIniText(text).values;
        const QByteArray rewritten = IniText(values);
        const IniReading again = ReadIniText(rewritten);
        // The rewritten text is whole even when the text it came from was not.
        EXPECT_TRUE(again.whole);
        ASSERT_EQ(Texts(again.values), Texts(values)) << Shown(text);
        // The rewrite equals writing the bare texts. So no form kept from the input survives
        // unless it is the form the game would write anyway.
        ASSERT_EQ(rewritten, IniText(ValuesOf(Texts(values)))) << Shown(text);
    }
}

// The file mixes the game's forms with the library's: percent-escaped key names, a "%5C" section,
// a quoted value holding a comma, escapes, an empty value and '@' values.
TEST(IniText, FilesTheGameAndTheLibraryWriteAreWhole) {
    const QByteArray text = "[Options]\n"
                            "01NomDuJoueur=Zo\xC3\xA9\n"
                            "03Difficult%E9=3\n"
                            "\n"
                            "[Parties]\n"
                            "Alpha=Alpha\n"
                            "\n"
                            "[Parties%5CAlpha]\n"
                            "01Type%20partie=0\n"
                            "02Nom%20joueur=\"Dupont, Jean\"\n"
                            "12Historique=\"a;b\\r\\n\\\"c\\\" \"\n"
                            "13Vide=\n"
                            "14Arobase=@@Variant(x)\n"
                            "15Arobase=@Zo\xC3\xA9\n"
                            "16Arobases=a, @@b\n";
    // Keys' percent escapes decode, "%20" to a space and "%5C" to the section's backslash. A
    // quoted value keeps its comma, and "\\r\\n" and "\\\"" unescape. A leading "@@" reads as one
    // '@' in each list item, so "a, @@b" gives "a, @b".
    const IniReading reading = ReadIniText(text);
    EXPECT_TRUE(reading.whole);
    const IniTexts expected = {{"Options/01NomDuJoueur", "Zoé"},
                               {"Options/03Difficulté", "3"},
                               {"Parties/Alpha", "Alpha"},
                               {"Parties\\Alpha/01Type partie", "0"},
                               {"Parties\\Alpha/02Nom joueur", "Dupont, Jean"},
                               {"Parties\\Alpha/12Historique", "a;b\r\n\"c\" "},
                               {"Parties\\Alpha/13Vide", ""},
                               {"Parties\\Alpha/14Arobase", "@Variant(x)"},
                               {"Parties\\Alpha/15Arobase", "@Zoé"},
                               {"Parties\\Alpha/16Arobases", "a, @b"}};
    EXPECT_EQ(Texts(reading.values), expected);
    QTemporaryDir dir;
    EXPECT_EQ(LibraryReading(dir, text), expected);
    // The same file with CR LF line ends must read whole too.
    EXPECT_TRUE(ReadIniText(QByteArray(text).replace("\n", "\r\n")).whole) << "CR LF line ends";
}

// A value read is written back as it stands when that is how the game writes its text, and
// otherwise as the game writes that text: what a hand edit or the library left is not written back
// so.
TEST(IniText, EachValueIsWrittenBackInTheGamesOwnForm) {
    // Traces: "  Zoé " loses its outer blanks, and two quoted runs "a" and "b" join into "ab". An
    // unquoted "Dupont, Jean" reads as a list and is written back as one quoted text. "\\x41\\101"
    // reads "AA" in hex and octal and is written plain. "\\x01" and "\\01" both become "\\x1", and
    // after "\\0" an 'a' is written "\\x61". A lone 0xE9 byte becomes U+FFFD in UTF-8, and a
    // trailing backslash is dropped.
    const struct {
        QByteArray read, written;
    } cases[] = {
        {"Zo\xC3\xA9", "Zo\xC3\xA9"},
        {"", ""},
        {"\"Dupont, Jean\"", "\"Dupont, Jean\""},
        {"\"a;b\\r\\n\\\"c\\\" \"", "\"a;b\\r\\n\\\"c\\\" \""},
        {"\" x\"", "\" x\""},
        {"@@Variant(x)", "@@Variant(x)"},
        {"a\\tb\\\\", "a\\tb\\\\"},
        {"\\0\\x31\\x1f", "\\0\\x31\\x1f"}, // no hex digit runs on into an escape
        {"  Zo\xC3\xA9 ", "Zo\xC3\xA9"},
        {"\"Zo\xC3\xA9\"", "Zo\xC3\xA9"},
        {"\"\"", ""},
        {"\"a\"\"b\"", "ab"},
        {"Dupont, Jean", "\"Dupont, Jean\""},
        {"a=b", "\"a=b\""},
        {"@", "@@"},
        {"\\x41\\101\\?", "AA?"},
        {"\\x1F", "\\x1f"},
        {"\\x01", "\\x1"},
        {"\\01", "\\x1"},
        {"\\0a", "\\0\\x61"},
        {"M\xE9x", "M\xEF\xBF\xBDx"},
        {"a\\", "a"},
    };
    for (const auto& c : cases) {
        // Each value sits alone under "[Options]" and the whole written file is compared, so the
        // header and the line end are checked too.
        const QByteArray text = "[Options]\n01NomDuJoueur=" + c.read + "\n";
        EXPECT_EQ(IniText(ReadIniText(text).values), "[Options]\n01NomDuJoueur=" + c.written + "\n")
            << Shown(c.read);
    }
}

// Nine games and a best score, one line of which each case damages.
const QByteArray kStore = "[Options]\n01NomDuJoueur=Zo\xC3\xA9\n03Difficult%E9=3\n"
                          "[Parties]\nA=A\nB=B\n"
                          "[Parties%5CA]\n01Type%20partie=0\n02Nom%20joueur=L\xC3\xA9"
                          "a\n"
                          "[Parties%5CB]\n01Type%20partie=1\n02Nom%20joueur=Max\n"
                          "[Scores%5CClassique]\n1=300    L\xC3\xA9"
                          "a\n";

TEST(IniText, ADamagedLineCostsOnlyItselfAndTheFileIsNotWhole) {
    // The intact store holds nine values: two options, two game names, two values each for games A
    // and B, and one best score.
    const IniTexts intact = Texts(ReadIniText(kStore).values);
    ASSERT_EQ(intact.size(), 9u);
    // `line` must occur in kStore, and `damaged` replaces it. `changed` lists only the values that
    // differ from the intact reading: a text gives the new value, and nullopt means the value is
    // gone.
    struct Case {
        const char* what;
        QByteArray line, damaged;                          // a line of kStore, and what it becomes
        std::map<QString, std::optional<QString>> changed; // none: absent
    };
    // Several cases change no value yet must still read as not whole: a trailing backslash,
    // comments, words after a header, a key or section given twice, an empty key. In the first
    // case the unclosed quote is dropped and the blanks before it kept, so "300    Léa" with one
    // blank turned to a quote reads "300   Léa".
    const Case cases[] = {
        {"a blank become a quote",
         "1=300    L\xC3\xA9"
         "a",
         "1=300   \"L\xC3\xA9"
         "a",
         {{"Scores\\Classique/1", "300   Léa"}}},
        {"a stray quote early on",
         "01Type%20partie=0\n02Nom%20joueur=L",
         "01Type%20partie=\"0\n02Nom%20joueur=L",
         {{"Parties\\A/01Type partie", "0"}}},
        {"a quote in a key",
         "01NomDuJoueur=Zo",
         "01Nom\"DuJoueur=Zo",
         {{"Options/01NomDuJoueur", std::nullopt}}},
        {"a line without '='", "A=A", "A A", {{"Parties/A", std::nullopt}}},
        {"a backslash at the end of a line", "A=A", "A=A\\", {}},
        {"invalid UTF-8", "Max", "M\xE9x", {{"Parties\\B/02Nom joueur", "M\uFFFDx"}}},
        {"a comment", "[Parties]", ";note\n[Parties]", {}},
        {"a comment after a value", "B=B", "B=B ;note", {}},
        {"an unclosed header",
         "[Parties%5CB]",
         "[Parties%5CB",
         {{"Parties\\B/01Type partie", std::nullopt}, {"Parties\\B/02Nom joueur", std::nullopt}}},
        {"words after a header", "[Parties%5CB]", "[Parties%5CB] x", {}},
        {"a key twice: the later holds", "B=B", "B=C\nB=B", {}},
        {"a section twice: both read",
         "[Scores%5CClassique]",
         "[Options]\n[Scores%5CClassique]",
         {}},
        {"an empty key", "B=B", "B=B\n=x", {}},
        {"two quotes in a value", "B=B", "B=\"B\" \"x\"", {{"Parties/B", "Bx"}}},
        {"a typed value", "B=B", "B=@Rect(1 2 3 4)", {{"Parties/B", std::nullopt}}},
        {"a typed item in a list", "B=B", "B=B, @Size(1 2)", {{"Parties/B", std::nullopt}}},
        {"a list of typed values", "B=B", "B=B, @B", {{"Parties/B", std::nullopt}}},
        {"a NUL byte", "Max", QByteArray("M\0x", 3), {{"Parties\\B/02Nom joueur", std::nullopt}}},
        {"NUL bytes from the middle of the last line on",
         "300    L\xC3\xA9"
         "a\n",
         "3" + QByteArray(4096, '\0'),
         {{"Scores\\Classique/1", std::nullopt}}},
        // The keys below a header with a NUL byte are lost with it: taken for those of the
        // section above, or of a section of its own, they would stand in for another's.
        {"a NUL byte in a header",
         "[Parties%5CB]",
         QByteArray("[Parties%5CB\0]", 14),
         {{"Parties\\B/01Type partie", std::nullopt}, {"Parties\\B/02Nom joueur", std::nullopt}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Guards the case itself: a line not in kStore would leave the text unchanged.
        ASSERT_TRUE(kStore.contains(c.line));
        // replace changes every match, and each line chosen above occurs once in kStore.
        const QByteArray text = QByteArray(kStore).replace(c.line, c.damaged);
        const IniReading reading = ReadIniText(text);
        EXPECT_FALSE(reading.whole);
        IniTexts expected = intact;
        // Starts from the intact values and applies each listed change: nullopt erases the value,
        // and a text overrides it.
        for (const auto& [key, value] : c.changed) {
            if (value)
                expected[key] = *value;
            else
                expected.erase(key);
        }
        EXPECT_EQ(Texts(reading.values), expected) << Shown(text);
    }
}

// A header that does not read takes the keys below it with it, up to the next header that reads:
// none of them lands in the section above, whichever section it was.
TEST(IniText, ADamagedHeaderCostsOnlyItsOwnSection) {
    // Each of three sections is damaged in each of seven ways, 21 readings in all.
    const IniReading intactReading = ReadIniText(kStore);
    const IniTexts intact = Texts(intactReading.values);
    const struct {
        const char* what;
        QByteArray before, after; // what a byte was put before the '[', and what took its place
    } damages[] = {
        {"its '[' lost", "[", ""},
        {"a letter before it", "[", "x["},
        {"a ';' before it", "[", ";["},
        {"a NUL byte before it", "[", QByteArray("\0[", 2)},
        {"a byte order mark before it", "[", "\xEF\xBB\xBF["},
        {"its ']' lost", "]", ""},
        {"a NUL byte in place of its ']'", "]", QByteArray(1, '\0')},
    };
    const struct {
        QByteArray header;
        QString section; // as the store addresses it
    } sections[] = {
        {"[Parties%5CA]", "Parties\\A"},
        {"[Parties]", "Parties"},
        {"[Scores%5CClassique]", "Scores\\Classique"},
    };
    for (const auto& section : sections) {
        for (const auto& damage : damages) {
            SCOPED_TRACE(section.header.toStdString() + ", " + damage.what);
            QByteArray header = section.header;
            // indexOf finds the header's one '[' or ']', and the single byte there is replaced; an
            // empty `after` just removes it.
            header.replace(header.indexOf(damage.before), 1, damage.after);
            const QByteArray text = QByteArray(kStore).replace(section.header, header);
            const IniReading reading = ReadIniText(text);
            EXPECT_FALSE(reading.whole);
            // Besides not being whole, the reading must flag that lines were lost under a header,
            // which a damaged key line alone does not do.
            EXPECT_TRUE(reading.linesLostUnderDamagedHeader);
            IniTexts expected = intact;
            // Every key of the damaged section is expected gone and nothing else changed. For
            // "[Parties]" the prefix "Parties/" drops A and B but not the keys under
            // "Parties\\A/", leaving seven values.
            std::erase_if(expected, [&](const auto& entry) {
                return entry.first.startsWith(section.section + QLatin1Char('/'));
            });
            EXPECT_EQ(Texts(reading.values), expected) << Shown(text);
        }
    }
    // The intact store raises none of the flags, so each flag above is caused by its damage.
    EXPECT_TRUE(intactReading.whole);
    EXPECT_FALSE(intactReading.linesLostUnderDamagedHeader);
    EXPECT_TRUE(intactReading.sectionsWithLostLines.isEmpty());
}

// Where lines were lost is told by section, so that a reader of the store knows which of its
// sections may lack a line.
TEST(IniText, TheSectionsThatLostALineAreNamed) {
    // Two lines are lost in different sections: "A A" in Parties has no '=', and a quote breaks a
    // key of Parties\B. Neither is a header, so the header flag stays false.
    const IniReading reading = ReadIniText(
        QByteArray(kStore).replace("A=A", "A A").replace("02Nom%20joueur=Max", "02Nom\"=Max"));
    EXPECT_EQ(reading.sectionsWithLostLines,
              (QSet<QString>{QStringLiteral("Parties"), QStringLiteral("Parties\\B")}));
    EXPECT_FALSE(reading.linesLostUnderDamagedHeader);
}

// A lone CR, CR LF and LF all end a line, mixed in one file too, and a large file reads in one
// pass whatever its line ends (looking for the next LF from every line of a file of CR ends
// took minutes).
TEST(IniText, EveryKindOfLineEndReadsTheSame) {
    // 10,000 sections of 12 keys each make 120,000 values over 130,000 LF-ended lines.
    QByteArray store;
    for (int game = 0; game < 10000; ++game) {
        const QByteArray name = "Partie" + QByteArray::number(game);
        store += "[Parties%5C" + name + "]\n";
        for (int key = 1; key <= 12; ++key)
            store += QByteArray::number(key) + "Valeur=" + name + "\n";
    }
    // The LF reading serves as the reference each other kind of line end must match.
    const IniTexts expected = Texts(ReadIniText(store).values);
    ASSERT_EQ(expected.size(), 120000u);
    // Each line ended by LF, CR and CR LF in turn.
    QByteArray mixed;
    // split leaves one empty item after the final LF. It gets an end too, which only adds a blank
    // line. Ends cycle LF, CR, CR LF by index.
    const QList<QByteArray> lines = store.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i)
        mixed += lines[i] + (i % 3 == 0 ? "\n" : i % 3 == 1 ? "\r" : "\r\n");
    // "blank lines of each" turns every LF into LF, CR, CR LF, LF: the line's own end, then three
    // blank lines, one ended by each kind.
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"CR", QByteArray(store).replace('\n', '\r')},
        {"CR LF", QByteArray(store).replace("\n", "\r\n")},
        {"blank lines of each", QByteArray(store).replace("\n", "\n\r\r\n\n")},
        {"a mix", mixed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case must read whole and give the same 120,000 values.
        const IniReading reading = ReadIniText(c.text);
        EXPECT_TRUE(reading.whole);
        EXPECT_EQ(Texts(reading.values), expected);
    }
}

} // namespace

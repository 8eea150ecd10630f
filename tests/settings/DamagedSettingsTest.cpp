// Every reader of the settings store over a file edited by hand or damaged: nothing crashes, a
// bad value gives its default or the French report, and no other setting changes.
#include "common/ProgramState.h"
#include "common/VirtualTime.h"
#include "common/qt/HiddenSettings.h"
#include "common/qt/MousePointer.h"
#include "common/qt/ScreenSize.h"
#include "game/BestScores.h"
#include "results/BestScoreCheck.h"
#include "results/ResultsWindows.h"
#include "savedgames/SaveNameTables.h"
#include "savedgames/SavedGameIndex.h"
#include "settings/SettingsStore.h"
#include "startup/OptionsCodec.h"
#include "support/Seams.h"
#include "support/qt/FileBytes.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <tuple>

namespace {

// A valid store, one section a line: each case replaces one of them by its damaged text, so that
// a reader that touched another section shows.
const QByteArray kOptions = "[Options]\n"
                            "01NomDuJoueur=Zo\xC3\xA9\n"
                            "02AffichMessage=Non\n"
                            "03Difficult\xC3\xA9=3\n"
                            "04Chronometrage=90\n"
                            "05ChronoPartie=yes\n"
                            "06PremierTour=2\n"
                            "07TypeDeJeu=1\n"
                            "08SonsOK=False\n"
                            "09DureePartie=False\n"
                            "10Equilibrage=True\n"
                            "13LettresReste=0\n";
const QByteArray kOutils = "[Outils]\n"
                           "MotAcces=ZORRO\n"
                           "NomDiagnostic=Diag\n"
                           "AdresseSite=https://jeu.exemple.fr/t/\n"
                           "AdresseValidite=https://mots.exemple.fr/v/\n"
                           "AdresseEncyclopedie=https://encyclo.exemple.fr/wiki/\n"
                           "AdresseAide=https://jeu.exemple.fr/aide.htm\n"
                           "AdressePage=https://page.exemple.fr/\n"
                           "AdresseVideo=https://video.exemple.fr/\n";
const QByteArray kClassique = "[Scores%5CClassique]\n"
                              "1=300    L\xC3\xA9"
                              "a              01/02/26   10:30\n"
                              "2=200    Max               01/02/26   10:31\n";
const QByteArray kDuplicate = "[Scores%5CDuplicate]\n"
                              "1=150    Zo\xC3\xA9               03/04/25   09:00\n";
const QByteArray kParties = "[Parties]\nAlpha=Alpha\nBeta=Beta\n";
const QByteArray kPartieAlpha = "[Parties%5CAlpha]\n01Type%20partie=0\n02Nom%20joueur=L\n";
const QByteArray kPartieBeta = "[Parties%5CBeta]\n01Type%20partie=1\n02Nom%20joueur=M\n";

// Each key of the file, as "section/key", and its text.
using Snapshot = std::map<QString, QString>;

// Reads the file through a QSettings of its own rather than the program's store, so a snapshot
// shows what is on disk. Keys come from allKeys as "section/key". A comma-separated value is
// parsed into a string list, which is joined back with ", " so it compares as one text.
Snapshot Read(const QString& file) {
    const QSettings settings(file, QSettings::IniFormat);
    Snapshot snapshot;
    for (const QString& key : settings.allKeys()) {
        if (key.endsWith(QLatin1Char('/'))) continue; // an empty key has no value to read
        const QVariant value = settings.value(key);
        snapshot[key] = value.typeId() == QMetaType::QStringList
                            ? value.toStringList().join(QStringLiteral(", "))
                            : value.toString();
    }
    return snapshot;
}

// The snapshot without the keys of `section`.
Snapshot Without(Snapshot snapshot, const std::string& section) {
    // The trailing slash matters: "Parties/" does not match keys of "Parties\Alpha/...", so
    // dropping the index leaves each game's own section in the snapshot.
    const QString prefix = QString::fromStdString(section) + QLatin1Char('/');
    std::erase_if(snapshot, [&](const auto& entry) { return entry.first.startsWith(prefix); });
    return snapshot;
}

// The keys of `section` alone.
Snapshot Only(const Snapshot& snapshot, const std::string& section) {
    // The reverse of Without, with the same prefix rule. It copies the snapshot, then erases every
    // key outside the section.
    Snapshot kept = snapshot;
    const QString prefix = QString::fromStdString(section) + QLatin1Char('/');
    std::erase_if(kept, [&](const auto& entry) { return !entry.first.startsWith(prefix); });
    return kept;
}

// Each case rewrites the whole store file and resets the program state, so one case's values
// cannot pass for the next case's.
class DamagedSettingsTest : public SeamsTest {
protected:
    void SetUp() override {
        SeamsTest::SetUp();
        // Gives the screen-size readers a fixed 1280 by 1024 rather than the real screen. TearDown
        // clears this by passing an empty size.
        SetScreenPixels(QSize(1280, 1024));
    }
    void TearDown() override {
        // Unloads the scores window even when a case stopped midway. The posted deferred deletions
        // are then delivered before the base teardown runs.
        Results().FrmBest.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetScreenPixels({});
        // Turned off whatever a case left it at, so the next test starts with the normal pointer.
        ShowBusyPointer(false);
        SeamsTest::TearDown();
    }

    // Writes the valid store with the section `replaced` (its whole text) given as `damaged`,
    // then points the program's store at it; each case starts afresh.
    void WriteStore(const QByteArray& replaced, const QByteArray& damaged) {
        // Starts from a fresh ProgramState. The line break and the title are set again after the
        // reset because the reset clears them too.
        State() = ProgramState{};
        State().SautLigne = "\r\n";
        State().TitreJeu = "Tavelune";
        // Cleared so that each case's expectation on messages.shown counts only that case's own
        // messages.
        messages.shown.clear();
        QByteArray text;
        // Sections are joined in a fixed order, and the one equal to `replaced` is swapped whole.
        // Passing a `damaged` of "" leaves that section out of the file.
        for (const QByteArray& section :
             {kOptions, kOutils, kClassique, kDuplicate, kParties, kPartieAlpha, kPartieBeta})
            text += section == replaced ? damaged : section;
        WriteBytes(file, text);
        // The store is pointed at the file only after the file is written, so it reads this case's
        // damaged text.
        UseSettingsFile(file);
    }
    QByteArray FileText() const { return Bytes(file); }

    // `dir` is declared before `file`, so it is built first and filePath sees a created directory.
    // Reordering these two members would build the path from an unbuilt QTemporaryDir.
    QTemporaryDir dir;
    const QString file = dir.filePath("QXvane.ini");
    // Advanced by the scores test after sorting.
    VirtualTime time;
    QWidget board;
};

// The valid `section` text with the line of `key` replaced by `lines` (none: the key is absent).
QByteArray SectionWith(const QByteArray& section, const QByteArray& key, const QByteArray& lines) {
    // Splits on newlines and drops the empty pieces, so each kept line gets back exactly one
    // newline. The line starting with `key=` is replaced by `lines` verbatim, which must carry its
    // own newline; for example, "" removes the key. Because the match includes the '=', a key
    // without its accent does not match.
    QByteArray text;
    for (const QByteArray& line : section.split('\n')) {
        if (line.isEmpty()) continue;
        text += line.startsWith(key + "=") ? lines : line + "\n";
    }
    return text;
}

// The "[Options]" header never starts with a key, so it is always kept.
QByteArray OptionsWith(const QByteArray& key, const QByteArray& lines) {
    return SectionWith(kOptions, key, lines);
}

// The eleven options as read, in key order.
using Options =
    std::tuple<std::string, std::string, int, int, std::string, int, int, bool, bool, bool, int>;

// The tuple order is the one the case lambdas index with std::get: 0 name, 1 message, 2
// difficulty, 3 timing, 4 game chrono, 5 first turn, 6 game type, 7 sounds, 8 duration, 9 balance,
// 10 letters left. The game type is turned back into its stored number by StoredNumber.
Options OptionsOf(const ProgramState& s) {
    return {s.NomJoueur,
            s.AffichMessage,
            s.Difficulte,
            s.Chronometrage,
            s.ChronoPartie,
            s.PremierTour,
            StoredNumber(s.TypePartie),
            s.SonsOK,
            s.DureePartie,
            s.Equilibrage,
            s.LettresReste};
}

// kOptions read as written. For example, 08SonsOK=False gives false at index 7, and 07TypeDeJeu=1
// gives 1 at index 6.
const Options kStoredOptions = {"Zoé", "Non", 3, 90, "yes", 2, 1, false, false, true, 0};
// The values a first run writes and reads back. Every field differs from kStoredOptions except
// index 9, which is true in both, so a wrongly chosen fallback shows.
const Options kDefaultOptions = {"Camille", "Oui", 1, 120, "no", 1, 0, true, true, true, 1};

// The expected outcome depends on how much of [Options] is damaged. One bad or absent value reads
// as 0 (or 1 for letters left) with ReadOptions returning false. Two bad values make it return
// true and take their defaults. An absent section or an empty name counts as a first run.
TEST_F(DamagedSettingsTest, OptionsTakeTheirStartValueOnceThenTheirDefaults) {
    // kRead keeps the file byte for byte. kFirstRun writes all eleven defaults. kReset returns
    // true and may rewrite [Options] alone.
    enum Outcome { kRead, kFirstRun, kReset };
    struct Case {
        const char* what;
        QByteArray options; // the whole [Options] text
        Outcome outcome;
        std::function<void(Options&)> expected; // from the stored options (kRead)
    };
    // For cases where the stored values come through unchanged.
    const auto unchanged = [](Options&) {};
    // Notable limits: 32768 (one past the 16-bit range) reads as 0 while -1 stays -1. Letters left
    // gives 1 when absent or negative, and a repeated key or section takes the later value. A
    // value containing a comma is kept as text for the name but refused for a number.
    const Case cases[] = {
        {"a key absent", OptionsWith("06PremierTour", ""), kRead,
         [](Options& o) { std::get<5>(o) = 0; }},
        {"letters left absent", OptionsWith("13LettresReste", ""), kRead,
         [](Options& o) { std::get<10>(o) = 1; }},
        {"not a number", OptionsWith("04Chronometrage", "04Chronometrage=quatre-vingt-dix\n"),
         kRead, [](Options& o) { std::get<3>(o) = 0; }},
        {"a decimal", OptionsWith("04Chronometrage", "04Chronometrage=90.5\n"), kRead,
         [](Options& o) { std::get<3>(o) = 0; }},
        {"too big for 64 bits",
         OptionsWith("03Difficult\xC3\xA9", "03Difficult\xC3\xA9=99999999999999999999999\n"), kRead,
         [](Options& o) { std::get<2>(o) = 0; }},
        {"too big for 16 bits", OptionsWith("03Difficult\xC3\xA9", "03Difficult\xC3\xA9=32768\n"),
         kRead, [](Options& o) { std::get<2>(o) = 0; }},
        {"negative, in range", OptionsWith("06PremierTour", "06PremierTour=-1\n"), kRead,
         [](Options& o) { std::get<5>(o) = -1; }},
        {"hugely negative", OptionsWith("07TypeDeJeu", "07TypeDeJeu=-99999999999\n"), kRead,
         [](Options& o) { std::get<6>(o) = 0; }},
        {"negative letters left", OptionsWith("13LettresReste", "13LettresReste=-1\n"), kRead,
         [](Options& o) { std::get<10>(o) = 1; }},
        {"a truth value in French", OptionsWith("08SonsOK", "08SonsOK=Vrai\n"), kRead,
         [](Options& o) { std::get<7>(o) = false; }},
        {"an empty truth value", OptionsWith("10Equilibrage", "10Equilibrage=\n"), kRead,
         [](Options& o) { std::get<9>(o) = false; }},
        {"an empty text", OptionsWith("02AffichMessage", "02AffichMessage=\n"), kRead,
         [](Options& o) { std::get<1>(o) = ""; }},
        {"a long name",
         OptionsWith("01NomDuJoueur", "01NomDuJoueur=" + QByteArray(5000, 'x') + "\n"), kRead,
         [](Options& o) { std::get<0>(o) = std::string(5000, 'x'); }},
        {"odd characters in the name",
         OptionsWith("01NomDuJoueur", "01NomDuJoueur=Zo\x01\xC3\xA9|\xC2\xA7\\t\n"), kRead,
         [](Options& o) { std::get<0>(o) = "Zo\x01\xC3\xA9|\xC2\xA7\t"; }},
        {"CR LF inside a number", OptionsWith("04Chronometrage", "04Chronometrage=9\\r\\n0\n"),
         kRead, [](Options& o) { std::get<3>(o) = 0; }},
        {"a full-width digit",
         OptionsWith("03Difficult\xC3\xA9", "03Difficult\xC3\xA9=\xEF\xBC\x93\n"), kRead,
         [](Options& o) { std::get<2>(o) = 0; }},
        {"the key without its accent", OptionsWith("03Difficult\xC3\xA9", "03Difficulte=3\n"),
         kRead, [](Options& o) { std::get<2>(o) = 0; }},
        {"the key in another code page", OptionsWith("03Difficult\xC3\xA9", "03Difficult\xE9=3\n"),
         kRead, [](Options& o) { std::get<2>(o) = 0; }},
        {"a name written as a list", OptionsWith("01NomDuJoueur", "01NomDuJoueur=Dupont, Jean\n"),
         kRead, [](Options& o) { std::get<0>(o) = "Dupont, Jean"; }},
        {"a number written as a list", OptionsWith("04Chronometrage", "04Chronometrage=90, 120\n"),
         kRead, [](Options& o) { std::get<3>(o) = 0; }},
        {"a stored invalid value", OptionsWith("06PremierTour", "06PremierTour=@Invalid()\n"),
         kRead, [](Options& o) { std::get<5>(o) = 0; }},
        {"a stored binary value", OptionsWith("06PremierTour", "06PremierTour=@Variant(\\0\\0)\n"),
         kRead, [](Options& o) { std::get<5>(o) = 0; }},
        {"a key twice: the later wins",
         OptionsWith("03Difficult\xC3\xA9", "03Difficult\xC3\xA9=2\n03Difficult\xC3\xA9=4\n"),
         kRead, [](Options& o) { std::get<2>(o) = 4; }},
        {"the section twice", kOptions + "[Options]\n07TypeDeJeu=2\n", kRead,
         [](Options& o) { std::get<6>(o) = 2; }},
        {"a line of garbage",
         OptionsWith("05ChronoPartie", "05ChronoPartie=yes\n}}} n'importe quoi\n"), kRead,
         unchanged},
        {"an empty key", OptionsWith("05ChronoPartie", "05ChronoPartie=yes\n=valeur\n"), kRead,
         unchanged},
        {"CR LF line ends", QByteArray(kOptions).replace("\n", "\r\n"), kRead, unchanged},
        {"no section at all", "", kFirstRun, unchanged},
        {"an empty section", "[Options]\n", kFirstRun, unchanged},
        {"an empty name", OptionsWith("01NomDuJoueur", "01NomDuJoueur=\n"), kFirstRun, unchanged},
        {"an unclosed section header before a first run", "[Options\n", kFirstRun, unchanged},
        {"a lone bracket before a first run", "[Options]\n[\n", kFirstRun, unchanged},
        {"two keys absent",
         OptionsWith("03Difficult\xC3\xA9", "").replace("04Chronometrage=90\n", ""), kReset,
         [](Options& o) {
             // Both missing fields take their defaults, 1 and 120, unlike a single missing key,
             // which reads as 0.
             std::get<2>(o) = 1;
             std::get<3>(o) = 120;
         }},
        {"two bad values",
         OptionsWith("08SonsOK", "08SonsOK=oui\n")
             .replace("13LettresReste=0", "13LettresReste=300"),
         kReset,
         [](Options& o) {
             // Both bad values take their defaults, true and 1. The value 300 fits in 16 bits, so
             // letters left is refused for its range, not its size.
             std::get<7>(o) = true;
             std::get<10>(o) = 1;
         }},
        {"the name alone", "[Options]\n01NomDuJoueur=Zo\xC3\xA9\n", kReset,
         [](Options& o) {
             // Starts from the defaults, since every key but the name is missing.
             o = kDefaultOptions;
             std::get<0>(o) = "Zoé";
         }},
    };
    // Each case starts from the same valid store with only [Options] replaced. The snapshot of the
    // other sections therefore shows any write the reader made elsewhere.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteStore(kOptions, c.options);
        // Taken before reading, so the kRead branch can compare the file byte for byte.
        const QByteArray before = FileText();
        const Snapshot others = Without(Read(file), kOptionsSection);
        // In a reset [Options] may be rewritten, so only the other sections are compared with the
        // file.
        if (c.outcome == kReset) {
            EXPECT_TRUE(ReadOptions(Settings()));
            // The streamed message is evaluated only when the expectation fails, that is, when the
            // list is non-empty. So front() is never called on an empty list.
            EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
            Options expected = kStoredOptions;
            c.expected(expected);
            EXPECT_EQ(OptionsOf(State()), expected);
            EXPECT_EQ(Without(Read(file), kOptionsSection), others);
            continue;
        }
        EXPECT_FALSE(ReadOptions(Settings()));
        EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
        // A first run writes all eleven keys, as the Only size of 11 shows, and leaves the other
        // sections alone. A second ReadOptions must then read those same defaults back.
        if (c.outcome == kFirstRun) {
            EXPECT_EQ(OptionsOf(State()), kDefaultOptions);
            EXPECT_EQ(Without(Read(file), kOptionsSection), others);
            EXPECT_EQ(Only(Read(file), kOptionsSection).size(), 11u);
            // Only the state after this second read is checked; its return value is not.
            ReadOptions(Settings());
            EXPECT_EQ(OptionsOf(State()), kDefaultOptions) << "the next start reads them back";
        } else {
            Options expected = kStoredOptions;
            c.expected(expected);
            EXPECT_EQ(OptionsOf(State()), expected);
            EXPECT_EQ(FileText(), before) << "reading writes nothing";
        }
    }
}

// The values of section "Outils" as the program takes them.
using Tools = std::array<std::string, 9>;

// ReadHiddenSettings fills NomDiagnostic and MotAcces in State(), while the address readers take
// the store directly. The last value is the site page for a fixed file name, and the order matches
// the index enum of the tools test.
Tools ToolsOf(const SettingsStore& store) {
    ReadHiddenSettings(store);
    return {
        State().NomDiagnostic,    State().MotAcces,           SiteAddress(store),
        WordCheckAddress(store),  EncyclopediaAddress(store), HelpAddress(store),
        SocialPageAddress(store), VideoAddress(store),        SitePage(store, "index_suite.html")};
}

// The site page is the site address with "index_suite.html" appended. No slash is added because
// the stored address already ends in one.
const Tools kStoredTools = {"Diag",
                            "ZORRO",
                            "https://jeu.exemple.fr/t/",
                            "https://mots.exemple.fr/v/",
                            "https://encyclo.exemple.fr/wiki/",
                            "https://jeu.exemple.fr/aide.htm",
                            "https://page.exemple.fr/",
                            "https://video.exemple.fr/",
                            "https://jeu.exemple.fr/t/index_suite.html"};
// The game's own pages are empty unless set.
const Tools kDefaultTools = {kDefaultNomDiagnostic,
                             kDefaultMotAcces,
                             "",
                             kDefaultAdresseValidite,
                             kDefaultAdresseEncyclopedie,
                             "",
                             "",
                             "",
                             ""};

QByteArray OutilsWith(const QByteArray& key, const QByteArray& lines) {
    return SectionWith(kOutils, key, lines);
}

// Each tool value falls back on its own. A refused address takes its default, which is empty for
// the game's own pages, while the other eight values and the file stay as they were.
TEST_F(DamagedSettingsTest, ToolValuesFallBackToTheirDefaultsOneByOne) {
    // Indexes into Tools, in the order ToolsOf returns them.
    enum { kDiag, kMot, kSite, kValidite, kEncyclo, kAide, kPage, kVideo, kSitePage };
    struct Case {
        const char* what;
        QByteArray outils;
        std::function<void(Tools&)> expected; // from the stored values
    };
    // A bad site address also takes the site's page away.
    const auto siteDefault = [](Tools& t) {
        t[kSite] = "";
        t[kSitePage] = "";
    };
    // The address readers refuse other schemes, numbers, lists, CR LF, control characters, a bar,
    // a fragment and a missing host. Non-ASCII characters are kept, percent-encoded. The access
    // word and the diagnosis name are free text, so lists and odd characters are kept as written.
    const Case cases[] = {
        {"no section", "", [](Tools& t) { t = kDefaultTools; }},
        {"an empty section", "[Outils]\n", [](Tools& t) { t = kDefaultTools; }},
        {"the site absent", OutilsWith("AdresseSite", ""), siteDefault},
        {"the site not a web address", OutilsWith("AdresseSite", "AdresseSite=ftp://jeu.fr/\n"),
         siteDefault},
        {"the site a number", OutilsWith("AdresseSite", "AdresseSite=-99999999999\n"), siteDefault},
        {"the site as a list",
         OutilsWith("AdresseSite", "AdresseSite=https://a.fr/, https://b.fr/\n"), siteDefault},
        {"the site with CR LF", OutilsWith("AdresseSite", "AdresseSite=https://a.fr/\\r\\nX\n"),
         siteDefault},
        {"the site with a control character",
         OutilsWith("AdresseSite", "AdresseSite=https://a\x01.fr/\n"), siteDefault},
        {"the site with a bar", OutilsWith("AdresseSite", "AdresseSite=https://a|b.fr/\n"),
         siteDefault},
        {"the site with accents, encoded",
         OutilsWith("AdresseSite", "AdresseSite=https://jeu.exemple.fr/t\xC3\xA9l\xC3\xA9/\n"),
         [](Tools& t) {
             // Each non-ASCII byte of the path comes back percent-encoded, and the site page is
             // built on the encoded form.
             t[kSite] = "https://jeu.exemple.fr/t%C3%A9l%C3%A9/";
             t[kSitePage] = "https://jeu.exemple.fr/t%C3%A9l%C3%A9/index_suite.html";
         }},
        {"a long site",
         OutilsWith("AdresseSite", "AdresseSite=https://a.fr/" + QByteArray(5000, 'x') + "\n"),
         [](Tools& t) {
             // A 5000-character address is accepted. The page gets a '/' before its name here
             // because this address has no trailing slash.
             t[kSite] = "https://a.fr/" + std::string(5000, 'x');
             t[kSitePage] = t[kSite] + "/index_suite.html";
         }},
        {"the word check with a section sign",
         OutilsWith("AdresseValidite", "AdresseValidite=https://mots.fr/\xC2\xA7/\n"),
         [](Tools& t) { t[kValidite] = "https://mots.fr/%C2%A7/"; }},
        {"the word check with a fragment",
         OutilsWith("AdresseValidite", "AdresseValidite=https://mots.fr/#x\n"),
         [](Tools& t) { t[kValidite] = kDefaultAdresseValidite; }},
        {"the encyclopaedia not a web address",
         OutilsWith("AdresseEncyclopedie", "AdresseEncyclopedie=javascript:alert(1)//\n"),
         [](Tools& t) { t[kEncyclo] = kDefaultAdresseEncyclopedie; }},
        {"the help empty", OutilsWith("AdresseAide", "AdresseAide=\n"),
         [](Tools& t) { t[kAide] = ""; }},
        {"the page a file", OutilsWith("AdressePage", "AdressePage=file:///etc/passwd\n"),
         [](Tools& t) { t[kPage] = ""; }},
        {"the video without a host", OutilsWith("AdresseVideo", "AdresseVideo=https://\n"),
         [](Tools& t) { t[kVideo] = ""; }},
        {"the access word empty", OutilsWith("MotAcces", "MotAcces=\n"),
         [](Tools& t) { t[kMot] = ""; }},
        {"the access word as a list", OutilsWith("MotAcces", "MotAcces=A, B\n"),
         [](Tools& t) { t[kMot] = "A, B"; }},
        {"the diagnosis name with odd characters",
         OutilsWith("NomDiagnostic", "NomDiagnostic=\xC2\xA7|\\t\xC3\xA9\n"),
         [](Tools& t) { t[kDiag] = "\xC2\xA7|\t\xC3\xA9"; }},
        {"a key twice", OutilsWith("MotAcces", "MotAcces=UN\nMotAcces=DEUX\n"),
         [](Tools& t) { t[kMot] = "DEUX"; }},
        {"a line of garbage and an empty key",
         OutilsWith("MotAcces", "MotAcces=ZORRO\n%%%\n=https://x.fr/\n"), [](Tools&) {}},
    };
    // Every case compares all nine values, so a fallback that spreads to a neighbouring value
    // fails the case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteStore(kOutils, c.outils);
        const QByteArray before = FileText();
        Tools expected = kStoredTools;
        c.expected(expected);
        EXPECT_EQ(ToolsOf(Settings()), expected);
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(FileText(), before) << "reading writes nothing";
    }
}

// The Classique table is damaged, then viewed, sorted and closed, and closing trims it. A score of
// 250 is then checked in, and the case verifies the key it takes and that every other entry and
// section is unchanged.
TEST_F(DamagedSettingsTest, DamagedBestScoresAreListedOrLeftOutAndTheCheckStillRecords) {
    // The section name that Only and Without filter on for the table's keys.
    const std::string section = BestScoreSection(0);
    struct Case {
        const char* what;
        QByteArray classique; // the whole [Scores\Classique] text
        int listed;           // lines of the table once read
        const char* first;    // what the first line holds
        std::size_t kept;     // entries left once the window trimmed the table
        const char* newKey;   // the key the next score takes; none when the check refuses
    };
    const QByteArray head = "[Scores%5CClassique]\n";
    // Both tables are built in one pass. Entry i scores 100+i under name Ji; for example, i = 31
    // gives "31=131    J31".
    QByteArray thirtyOne = head, fiftyOne = head;
    for (int i = 1; i <= 51; ++i) {
        const QByteArray line = QByteArray::number(i) + "=" + QByteArray::number(100 + i) +
                                "    J" + QByteArray::number(i) + "\n";
        if (i <= 31) thirtyOne += line;
        fiftyOne += line;
    }
    // Lines without a score are not listed but survive the close, as in "not numbers": 1 listed, 5
    // kept, next key 6. Listing stops at 30 lines, sorted highest first, so fifty-one entries show
    // J51 first and keep 30. Kept entries keep their keys, which is why the next key is 52.
    const Case cases[] = {
        {"no section", "", 0, "", 0, "1"},
        {"an empty section", head, 0, "", 0, "1"},
        {"not numbers", head + "1=abc\n2=\n3=   \n4=|\xC2\xA7\n5=200    Max\n", 1, "200    Max", 5,
         "6"},
        {"huge and negative scores",
         head + "1=99999999999 G\xC3\xA9"
                "ant\n2=-500   Moins\n",
         2, "99999999999", 2, "3"},
        {"wrong lengths", head + "1=7\n2=" + QByteArray(5000, '9') + "\n", 2, "99999", 2, "3"},
        {"odd characters", head + "1=300\\r\\n\x01|\xC2\xA7\xC3\xA9\n2=\t250 Tab\n", 2, "300", 2,
         "3"},
        {"written as a list",
         head + "1=300, L\xC3\xA9"
                "a\n",
         1, "300, Léa", 1, "2"},
        {"keys of all sorts",
         head + "x=400    X\n-3=350    M\n1.5=330    D\n99999999999999999999=320    H\n"
                "007=310    Z\n",
         5, "400    X", 5, "8"},
        {"a key twice: the later wins", head + "1=100    A\n1=200    B\n", 1, "200    B", 1, "2"},
        {"a line of garbage", head + "1=300    A\n[[[ n'importe quoi\n", 1, "300    A", 1, "2"},
        {"an empty key among thirty-one", thirtyOne + "=999    Vide\n", 30, "131    J31", 30, "32"},
        {"fifty-one entries", fiftyOne, 30, "151    J51", 30, "52"},
    };
    FrmBest& best = Results().FrmBest;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteStore(kClassique, c.classique);
        const Snapshot others = Without(Read(file), section);
        const Snapshot table = Only(Read(file), section);

        // Opened over the board window, then sorted. The clock is advanced once the sort is
        // clicked.
        best.OpenForViewing(&board);
        best.Ui()->CmdTrier0->click();
        time.Advance(100);
        const QListWidget* list = best.Ui()->Lstr0;
        // An ASSERT, so that item(0) below is never read past the list's end.
        ASSERT_EQ(list->count(), c.listed);
        if (c.listed > 0) {
            EXPECT_TRUE(list->item(0)->text().contains(QString::fromUtf8(c.first)))
                << list->item(0)->text().toStdString();
        }
        // Only an empty table says so.
        EXPECT_EQ(messages.shown.size(), table.empty() ? 1u : 0u);
        // Closing is what trims the table. Each surviving entry must keep both its key and its
        // text.
        best.Ui()->CmdFerme->click();
        const Snapshot trimmed = Only(Read(file), section);
        EXPECT_EQ(trimmed.size(), c.kept);
        for (const auto& [key, value] : trimmed)
            EXPECT_EQ(table.at(key), value) << "kept entries are untouched";
        EXPECT_EQ(Without(Read(file), section), others);

        // A single yes is queued for the check's question. The messages are cleared first so that
        // only the check's own output is counted.
        messages.shown.clear();
        messages.answers = {kAnswerYes};
        CheckNewScore(GameType::Classique, "Marie", 250, &board);
        EXPECT_FALSE(messages.ReportShown(127));
        Snapshot after = Only(Read(file), section);
        // The new entry as allKeys names it: section, slash, the expected key.
        const QString added = QString::fromStdString(section + "/" + c.newKey);
        ASSERT_EQ(after.count(added), 1u);
        EXPECT_TRUE(after[added].startsWith(QStringLiteral("250    Marie")))
            << after[added].toStdString();
        // With the new entry removed, the rest must equal the trimmed table, so the check neither
        // renumbers nor rewrites older entries.
        after.erase(added);
        EXPECT_EQ(after, trimmed) << "the other entries are untouched";
        EXPECT_EQ(Without(Read(file), section), others);
        // Unloaded inside the loop so the next case opens a fresh window on its own store.
        best.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A name is listed only when its value equals its key. Lists, odd characters, 26-character names
// and "-1" are left out, and a later duplicate key wins. SavedGameExists("Alpha") stays true in
// every case, even with no index, since the Alpha section itself is never replaced.
TEST_F(DamagedSettingsTest, TheSavedGamesIndexListsOnlyWhatNamesAGameAndWritesNothing) {
    struct Case {
        const char* what;
        QByteArray parties; // the whole [Parties] text
        std::vector<std::string> listed;
        bool alphaExists;
    };
    const Case cases[] = {
        {"no index", "", {}, true},
        {"an empty index", "[Parties]\n", {}, true},
        {"a value that is not its key", "[Parties]\nAlpha=Beta\nBeta=Beta\n", {"Beta"}, true},
        {"a value written as a list", "[Parties]\nAlpha=Alpha, Beta\nBeta=Beta\n", {"Beta"}, true},
        {"odd characters",
         "[Parties]\nA%7Cb=A|b\nS%A7=S\xC2\xA7\nNo%EBl=No\xC3\xABl\nC%01=C\\x1\nBeta=Beta\n",
         {"Beta"},
         true},
        {"a name too long",
         "[Parties]\n" + QByteArray(26, 'a') + "=" + QByteArray(26, 'a') + "\n",
         {},
         true},
        {"numbers",
         "[Parties]\n-1=-1\n99999999999999999999=99999999999999999999\n",
         {"99999999999999999999"},
         true},
        {"a key twice", "[Parties]\nAlpha=Beta\nAlpha=Alpha\n", {"Alpha"}, true},
        {"a line of garbage and an empty key",
         "[Parties]\nAlpha=Alpha\n???\n=Alpha\n",
         {"Alpha"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteStore(kParties, c.parties);
        const QByteArray before = FileText();
        // Must run after WriteStore so it loads this case's index. SortedSaveNames then returns
        // what it loaded.
        LoadSavedGameNames();
        EXPECT_EQ(SortedSaveNames(), c.listed);
        EXPECT_EQ(SavedGameExists("Alpha"), c.alphaExists);
        EXPECT_FALSE(SavedGameExists(""));
        EXPECT_TRUE(messages.shown.empty());
        // Every kind of damage is only read, never repaired, so the file stays byte-identical.
        EXPECT_EQ(FileText(), before) << "reading writes nothing";
    }
}

} // namespace

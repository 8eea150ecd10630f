/*
 * Drives the program's start chain step by step, from the first window through the loading window
 * to the new-game dialog. It runs over in-memory resources and a settings store kept in a
 * temporary folder. SetUp registers the three text resources the chain reads. Each test either
 * lets VirtualTime run the timers until the dialog shows, or calls each timer handler itself so it
 * can read labels, loaded resources and armed timers between steps. Further tests break a resource
 * or the settings file and check the single notice, the copy kept aside, and whether the next step
 * is armed or the program ends.
 */
#include "DefaultOptions.h"
#include "StartupFixture.h"
#include "common/Events.h"
#include "common/VirtualTime.h"
#include "common/qt/Twips.h"
#include "lexicon/ClsDico.h"
#include "settings/SettingsFile.h"
#include "support/qt/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>

namespace {

// Every word of four letters A..L: 20,736 words, so that the trie reports its progress twice.
std::vector<std::string> FixtureWords() {
    // One buffer serves every word, since each pass rewrites all four letters.
    std::vector<std::string> words;
    std::string word(4, 'A');
    // Counts from 0 to 12⁴ − 1 = 20,735 and writes each number in base 12 with the digits A..L,
    // most significant first; for example i = 13 gives "AABB" and the last i gives "LLLL".
    for (int i = 0; i < 12 * 12 * 12 * 12; ++i) {
        for (int k = 3, n = i; k >= 0; --k, n /= 12)
            word[static_cast<std::size_t>(k)] = static_cast<char>('A' + n % 12);
        words.push_back(word);
    }
    return words;
}

// Counts the loads of the text resources, in order.
class CountingResources : public ResourceProvider {
public:
    explicit CountingResources(ResourceProvider& inner) : inner_(inner) {}
    std::optional<std::string_view> Find(std::string_view type, int number) override {
        // Picture resources are left out, so only the text resources appear in `loads`, in the
        // order they were asked for.
        if (!type.starts_with("BITMAP") && !type.starts_with("LOGO"))
            loads.push_back(std::string(type) + " " + std::to_string(number));
        return inner_.Find(type, number);
    }
    std::vector<std::string> loads;

private:
    ResourceProvider& inner_;
};

class StartupChainTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // The length is passed explicitly so that the trailing NUL bytes stay in the resource; a
        // constructor taking a char pointer alone would stop at the first NUL.
        resources.Add("DATADEF", 100, std::string("[Cont]\r\n 1= 5§Un mot.\r\n\0\0\0", 26));
        resources.Add("M23", 116, "AA§AA$ - 5 - Un mot.\r\nAAA§AAA$ - 5 - Un autre.");
        resources.Add("DICTIONNAIRE2A12", 102, WordListResource(FixtureWords()));
    }
    // The tests point the events hook and the resource provider at objects on their own stacks, so
    // both are cleared before those objects are gone.
    void TearDown() override {
        SetEventsHook({});
        SetResourceProvider(nullptr);
        StartupTest::TearDown();
    }

    // The start's first links over the settings file `file`, as each new start runs them.
    Frm10Init& StartOn(const QString& file) {
        // Cleared first so that a test sees only the notices of this start.
        messages.shown.clear();
        Frm10Init& init = Windows().Frm10Init;
        // Unloading first makes Load run its start anew, even when an earlier start left the
        // window loaded.
        init.Unload();
        UseSettingsFile(file);
        init.Load();
        // This step reads the settings file; the tests then expect TimDef to be armed.
        init.TimReg_Timer();
        return init;
    }

    Frm11Dem& dem = Windows().Frm11Dem;
    VirtualTime time;
};

TEST_F(StartupChainTest, RunsEachStepOnceInOrderUpToTheNewGameDialog) {
    CountingResources counting(resources);
    SetResourceProvider(&counting);
    // Only the first window is loaded by hand; every later step is reached through timers as
    // `time` advances.
    Windows().Frm10Init.Load();
    EXPECT_EQ(State().TitreJeu, "Tavelune");
    EXPECT_EQ(State().SautLigne, "\r\n");
    EXPECT_EQ(State().NumVersion, "1.52");
    ASSERT_TRUE(time.Advance(10000, [] {
        return Windows().FrmPartie.Loaded() && Windows().FrmPartie.Widget()->isVisible();
    }));

    // The word list is checked, then read by the trie, then kept as the flat list.
    EXPECT_EQ(counting.loads, (std::vector<std::string>{"DATADEF 100", "DICTIONNAIRE2A12 102",
                                                        "DICTIONNAIRE2A12 102", "M23 116",
                                                        "DICTIONNAIRE2A12 102"}));
    EXPECT_TRUE(messages.shown.empty());
    // A first start writes the 11 default options.
    EXPECT_EQ(Settings().GetAllSettings("Options").size(), 11u);
    EXPECT_FALSE(Windows().Frm10Init.Loaded());
    EXPECT_FALSE(Windows().Frm11Dem.Loaded());
    EXPECT_FALSE(Windows().FrmEcranResol.Loaded());
    EXPECT_FALSE(BusyPointerShown());

    const ProgramState& s = State();
    // The `[Cont]` header is the first of the DATADEF resource's lines.
    EXPECT_EQ(s.LignesDef.size(), 3u);
    EXPECT_EQ(s.LignesDef[0], "[Cont]");
    EXPECT_EQ(s.LignesM23.size(), 2u);
    // The 20,736 fixture words plus one last entry holding a single NUL.
    EXPECT_EQ(s.ListeMots.size(), 20737u);
    EXPECT_EQ(s.ListeMots[20736], std::string(1, '\0'));
    ASSERT_TRUE(s.Dictionnaire);
    // The last word is the fixture's last word, "LLLL".
    EXPECT_EQ(s.DernierMot, "LLLL");
    EXPECT_TRUE(s.AdresseSite.empty()) << "no site is set by default";
    EXPECT_EQ(s.EcranTropPetit, 0);
    EXPECT_EQ(s.EcranReduit, 0);
    // No board window is loaded while the new-game dialog is still open.
    EXPECT_EQ(boardLoads, 0);
}

TEST_F(StartupChainTest, TheLoadingWindowShowsTheTriesProgressThenTheWordLists) {
    Windows().Frm10Init.Load();
    // Loading the loading window unloads the first window, as the next check shows.
    dem.Load();
    const Frm11Dem::Controls* ui = dem.Ui();
    EXPECT_FALSE(Windows().Frm10Init.Loaded());
    EXPECT_EQ(ui->LblVer->text(), "Version programme n° 1.52");
    EXPECT_EQ(ui->LblCharge->text(), "0 %");
    EXPECT_EQ(ui->ImgProgress->value(), 0);
    EXPECT_TRUE(BusyPointerShown());
    EXPECT_TRUE(ui->TimTest->Active());
    EXPECT_FALSE(dem.Widget()->isVisible());

    // This step shows the window and arms the word-list step.
    dem.TimTest_Timer();
    EXPECT_TRUE(dem.Widget()->isVisible());
    EXPECT_TRUE(ui->Tim1a9->Active());

    // What the window shows each time the trie lets events run.
    std::vector<std::string> seen;
    SetEventsHook(
        [&] {
            seen.push_back(ui->LblInfo2->text().toStdString() + " | " +
                           ui->LblCharge->text().toStdString());
        },
        0);
    dem.Tim1a9_Timer();
    const std::string loading = "Chargement des mots du dictionnaire...";
    // The first snapshot is taken before the trie starts; the later ones come from the trie as it
    // reads the 20,736 words, reaching 42 % and then 90 %.
    EXPECT_EQ(seen, (std::vector<std::string>{"Initialisation | 0 %", loading + " | 0 %",
                                              loading + " | 0 %", loading + " | 42 %",
                                              loading + " | 90 %"}));
    EXPECT_EQ(ui->ImgProgress->value(), 90);
    EXPECT_TRUE(ui->Tim23->Active());

    // This step reads only the M23 lines; the flat word list stays empty until TimP.
    dem.Tim23_Timer();
    EXPECT_EQ(ui->LblCharge->text(), "98 %");
    EXPECT_EQ(ui->ImgProgress->value(), 98);
    EXPECT_EQ(State().LignesM23.size(), 2u);
    EXPECT_TRUE(State().ListeMots.empty());

    dem.TimP_Timer();
    EXPECT_EQ(ui->LblCharge->text(), "100 %");
    // Full: the bar's colour runs to the end of its track, which spans the progress text.
    const QRect track = ui->ImgProgress->geometry();
    EXPECT_EQ(track.left(), ui->LblInfo2->x());
    EXPECT_EQ(track.width(), ui->LblInfo2->width());
    const QImage frame = ui->FraLoad->grab().toImage();
    // Three points along the bar's middle row, 3 pixels in from each end and at its centre: a
    // reddish, not bluish, colour at all three means the fill covers the whole track.
    for (const int x : {track.left() + 3, track.center().x(), track.right() - 3}) {
        const QColor shown = frame.pixelColor(x, track.center().y());
        EXPECT_TRUE(shown.red() > 200 && shown.blue() < 150)
            << x << " " << shown.name().toStdString();
    }
    EXPECT_EQ(State().ListeMots.size(), 20737u);
    EXPECT_TRUE(ui->TimFin->Active());

    dem.TimFin_Timer();
    EXPECT_FALSE(dem.Loaded());
    EXPECT_FALSE(BusyPointerShown());
    EXPECT_TRUE(Windows().FrmEcranResol.Loaded());
}

TEST_F(StartupChainTest, AMissingOrEmptyResourceIsReportedAndEndsTheProgram) {
    struct Case {
        std::string type;
        int number;
        std::function<void()> step;
        std::function<bool()> goesOn; // the next step armed
    };
    Frm10Init& init = Windows().Frm10Init;
    const Case cases[] = {
        {"DATADEF", 100, [&] { init.TimDef_Timer(); },
         [&] { return init.Ui()->TimFrm11Dem->Active(); }},
        {"DICTIONNAIRE2A12", 102, [&] { dem.Tim1a9_Timer(); },
         [&] { return dem.Ui()->Tim23->Active() || State().Dictionnaire != nullptr; }},
        {"M23", 116, [&] { dem.Tim23_Timer(); }, [&] { return dem.Ui()->TimP->Active(); }},
    };
    for (const Case& c : cases) {
        // The text "absent" only marks the case; a non-empty string adds no resource, while the
        // empty one is registered with no bytes.
        for (const std::string& bytes : {std::string("absent"), std::string()}) {
            SCOPED_TRACE(c.type + (bytes.empty() ? " empty" : " absent"));
            MemoryResources fixture;
            if (bytes.empty()) fixture.Add(c.type, c.number, "");
            SetResourceProvider(&fixture);
            messages.shown.clear();
            // Loading the loading window unloads the first one, so the first is loaded again to
            // give each case's step both windows.
            init.Load();
            dem.Load();
            init.Load();
            // The step must throw ProgramEnded and call the end hook exactly once.
            ExpectEnd(c.step);
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, "Erreur interne 117 - 326\r\nRessource « " + c.type +
                                                  " » " + std::to_string(c.number) +
                                                  " introuvable");
            // The failing step armed no next step, and the dictionary case also kept no trie.
            EXPECT_FALSE(c.goesOn());
            init.Unload();
            dem.Unload();
        }
    }
}

TEST_F(StartupChainTest, OptionsThatDoNotReadAreResetAndTheStartGoesOn) {
    // Only the player's name is saved under Options before the start, while the other options are
    // absent.
    Settings().SaveSetting("Options", "01NomDuJoueur", "Zoé");
    Frm10Init& init = Windows().Frm10Init;
    init.Load();
    init.TimReg_Timer();
    EXPECT_EQ(endCalls, 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("reprennent leur valeur de départ"), std::string::npos)
        << messages.shown[0].text;
    // The unreadable file is copied aside under this pattern, and the notice names the copy.
    const QStringList aside = QDir(dir.path()).entryList({"QXvane-endommage-*.ini"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_NE(messages.shown[0].text.find(aside[0].toStdString()), std::string::npos)
        << messages.shown[0].text;
    EXPECT_EQ(messages.shown[0].code, kBoxInformation);
    EXPECT_TRUE(init.Ui()->TimDef->Active()) << "the start goes on";
    // The state is checked against the defaults, using "Zoé" as the player name.
    ExpectDefaultOptions(State(), "Zoé");
}

TEST_F(StartupChainTest, AStrayQuoteIsToldOnceNamingBothFilesAndTheStartGoesOn) {
    const QString file = dir.filePath("QXvane.ini");
    {
        // The store goes out of scope before its file's bytes are edited.
        SettingsStore store(file);
        store.SaveSetting("Options", "01NomDuJoueur", "Zoé Martin");
        store.SaveSettings("Parties\\Alpha", {{"01Type partie", "0"}, {"02Nom joueur", "L"}});
        store.SaveSetting("Parties", "Alpha", "Alpha");
        store.SaveSetting("Scores\\Classique", "1", "300    Zoé");
    }
    // The space between the two names becomes a stray double quote.
    WriteBytes(file, Bytes(file).replace("Zo\xC3\xA9 Martin", "Zo\xC3\xA9\"Martin"));
    Frm10Init& init = StartOn(file);
    const QStringList aside = QDir(dir.path()).entryList({"QXvane-endommage-*.ini"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find(file.toStdString()), std::string::npos);
    EXPECT_NE(messages.shown[0].text.find(aside[0].toStdString()), std::string::npos);
    EXPECT_TRUE(init.Ui()->TimDef->Active()) << "the start goes on";
    // The quote is dropped from the name, and the other sections still read in full.
    EXPECT_EQ(State().NomJoueur, "ZoéMartin");
    EXPECT_EQ(Settings().GetAllSettings("Parties\\Alpha").size(), 2u);
    EXPECT_EQ(Settings().GetSetting("Scores\\Classique", "1"), "300    Zoé");

    // The next start reads the file written anew and says nothing.
    StartOn(file);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Settings().GetAllSettings("Parties\\Alpha").size(), 2u);
}

TEST_F(StartupChainTest, ADamagedFileIsKeptAsideSaidOnceAndTheGameStartsWithItsDefaults) {
    const QString file = dir.filePath("QXvane.ini");
    // 7000 NUL bytes make a file that cannot be read as settings.
    WriteBytes(file, QByteArray(7000, '\0'));
    Frm10Init& init = StartOn(file);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text.rfind("Le fichier des réglages", 0), 0u)
        << messages.shown[0].text;
    EXPECT_EQ(messages.shown[0].code, 64);
    EXPECT_EQ(messages.shown[0].title, "Tavelune");
    EXPECT_TRUE(init.Ui()->TimDef->Active()) << "the start goes on";
    // The default player name, since nothing could be read.
    EXPECT_EQ(State().NomJoueur, "Camille");
    EXPECT_EQ(Settings().GetAllSettings("Options").size(), 11u);
    const QStringList aside = QDir(dir.path()).entryList({"QXvane-endommage-*.ini"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    // The copy kept aside holds all 7000 original bytes.
    EXPECT_EQ(QFileInfo(dir.filePath(aside[0])).size(), 7000);

    // The next start reads the new file and says nothing.
    StartOn(file);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(State().NomJoueur, "Camille");
}

TEST_F(StartupChainTest, AFirstStartWhereNothingCanBeWrittenGoesOn) {
    const struct {
        const char* what;
        SettingsDiskFaults faults;
        std::size_t notices;
    } cases[] = {
        {"a folder that cannot be written", {[](const QString&) { return false; }, {}}, 1},
        {"a full disk", {{}, [](const QString& written) { QFile(written).resize(0); }}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.shown.clear();
        SetSettingsDiskFaults(c.faults);
        // The file sits in a subfolder named "vide", in the fixture's temporary folder.
        UseSettingsFile(dir.filePath("vide/QXvane.ini"));
        Frm10Init& init = Windows().Frm10Init;
        init.Load();
        init.TimReg_Timer();
        // The faults are cleared as soon as the start has run, so the asserts, the next case and
        // the tear-down work on a normal disk.
        SetSettingsDiskFaults({});
        ASSERT_EQ(messages.shown.size(), c.notices);
        if (c.notices > 0) {
            EXPECT_NE(messages.shown[0].text.find("rien ne sera gardé"), std::string::npos);
        }
        EXPECT_TRUE(init.Ui()->TimDef->Active()) << "the start goes on";
        EXPECT_EQ(endCalls, 0);
        EXPECT_EQ(State().NomJoueur, "Camille");
        // Neither case leaves a settings file behind.
        EXPECT_FALSE(QFile::exists(dir.filePath("vide/QXvane.ini")));
        init.Unload();
    }
}

TEST_F(StartupChainTest, TheNewVersionLabelsShowFromJanuaryToSeptember2022) {
    // Both ends of the range count: January 1 and September 30 show the labels, while October 1
    // does not.
    const std::pair<QDate, bool> cases[] = {
        {QDate(2022, 1, 1), true},   {QDate(2022, 3, 15), true},  {QDate(2022, 9, 30), true},
        {QDate(2022, 10, 1), false}, {QDate(2021, 5, 10), false}, {QDate(2023, 3, 1), false},
    };
    for (const auto& [date, shown] : cases)
        EXPECT_EQ(Frm11Dem::NewVersionShown(date), shown) << date.toString().toStdString();
}

TEST_F(StartupChainTest, TheLoadingWindowStandsInTheUpperThirdAndNeverAboveTheScreen) {
    // The window is the frame (480 × 300 pixels) and 45 twips: 483 × 303.
    const struct {
        QSize screen;
        QPoint place;
    } cases[] = {
        {{1280, 1024}, {398, 207}}, // top (15360 - 4545) / 3 - 500 = 3105 twips
        {{1024, 768}, {270, 122}},
        {{800, 400}, {158, 8}}, // a negative top becomes 120 twips
    };
    // On an 800 × 400 screen the height is 6000 twips, and (6000 − 4545) / 3 − 500 = −15 is below
    // zero, so the top is 120 twips, which is 8 pixels.
    for (const auto& c : cases) {
        SetScreenPixels(c.screen);
        dem.Load();
        EXPECT_EQ(dem.Widget()->size(), QSize(483, 303));
        EXPECT_EQ(dem.Widget()->pos(), c.place) << c.screen.width() << "x" << c.screen.height();
        dem.Unload();
    }
}

} // namespace

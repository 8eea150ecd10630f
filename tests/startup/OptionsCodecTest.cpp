/*
 * Checks how the eleven keys of the Options section are read into the program state, repaired and
 * written back, on a real settings file in a temporary folder. An empty store, or one holding an
 * empty name, is filled with the first-run values, whose name is "Camille". A single failed value
 * is forgiven and nothing is written. Several failed values make ReadOptions keep the file aside
 * unchanged, write defaults for those keys and return a text naming them for the start-up to show.
 * Writing is checked for the text forms it stores, and for reading back to the same state.
 */
#include "startup/OptionsCodec.h"

#include "DefaultOptions.h"
#include "common/ProgramState.h"
#include "settings/SettingsStore.h"
#include "support/Seams.h"
#include "support/qt/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <optional>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The first-run values, in the order the section holds them after ReadOptions has filled an empty
// store.
const Pairs kDefaults = {
    {"01NomDuJoueur", "Camille"}, {"02AffichMessage", "Oui"}, {"03Difficulté", "1"},
    {"04Chronometrage", "120"},   {"05ChronoPartie", "no"},   {"06PremierTour", "1"},
    {"07TypeDeJeu", "0"},         {"08SonsOK", "True"},       {"09DureePartie", "True"},
    {"10Equilibrage", "True"},    {"13LettresReste", "1"},
};

// A full stored section in which every value but 10Equilibrage differs from its first-run value,
// so a reset key always shows.
const Pairs kStored = {
    {"01NomDuJoueur", "Zoé"},  {"02AffichMessage", "Non"}, {"03Difficulté", "3"},
    {"04Chronometrage", "90"}, {"05ChronoPartie", "yes"},  {"06PremierTour", "2"},
    {"07TypeDeJeu", "1"},      {"08SonsOK", "False"},      {"09DureePartie", "False"},
    {"10Equilibrage", "True"}, {"13LettresReste", "0"},
};

class OptionsCodecTest : public SeamsTest {
protected:
    // Stores kStored with `key` set to `value`, or left out when there is none.
    void StoreWith(const std::string& key, std::optional<std::string> value) {
        for (const auto& [k, v] : kStored) {
            if (k != key)
                store.SaveSetting("Options", k, v);
            else if (value)
                store.SaveSetting("Options", k, *value);
        }
    }
    Pairs Section() const { return store.GetAllSettings("Options"); }
    // The raw bytes of the store's file, or of another file in the folder.
    QByteArray FileBytes(const QString& path = {}) const {
        return Bytes(path.isEmpty() ? dir.filePath("QXvane.ini") : path);
    }

    QTemporaryDir dir;
    // Declared after dir, so the folder exists before its path gives the store its file name.
    SettingsStore store{dir.filePath("QXvane.ini")};
};

TEST_F(OptionsCodecTest, AnEmptyStoreGetsTheElevenDefaults) {
    ReadOptions(store);
    EXPECT_EQ(Section(), kDefaults);
    ExpectDefaultOptions(State(), "Camille");
    EXPECT_TRUE(messages.shown.empty());
}

// An empty stored name counts as a first run: every key is rewritten with its first-run value, not
// just the name.
TEST_F(OptionsCodecTest, AStoredEmptyNameIsAFirstRun) {
    StoreWith("01NomDuJoueur", "");
    ReadOptions(store);
    EXPECT_EQ(Section(), kDefaults);
    EXPECT_EQ(State().NomJoueur, "Camille");
}

TEST_F(OptionsCodecTest, StoredValuesAreReadWithOneFailureForgiven) {
    struct Case {
        std::string key;
        std::optional<std::string> value; // none: the key is absent
        std::function<void(const ProgramState&)> check;
    };
    // Difficulte holds -32768 but fails on 70000 and keeps 0. Chronometrage accepts surrounding
    // spaces but fails to 0 on letters, "1.5" or 99999999999. LettresReste fails on 256 but takes
    // 2. The truth keys read "True" and "false", while "Oui" leaves Equilibrage false.
    const Case cases[] = {
        {"",
         {},
         [](const ProgramState& s) {
             EXPECT_EQ(s.NomJoueur, "Zoé");
             EXPECT_EQ(s.AffichMessage, "Non");
             EXPECT_EQ(s.Difficulte, 3);
             EXPECT_EQ(s.Chronometrage, 90);
             EXPECT_EQ(s.ChronoPartie, "yes");
             EXPECT_EQ(s.PremierTour, 2);
             EXPECT_EQ(s.TypePartie, GameType::Duplicate);
             EXPECT_FALSE(s.SonsOK);
             EXPECT_FALSE(s.DureePartie);
             EXPECT_TRUE(s.Equilibrage);
             EXPECT_EQ(s.LettresReste, 0);
         }},
        // The one failure while LettresReste is still 0 shows the letters left.
        {"13LettresReste",
         {},
         [](const ProgramState& s) {
             EXPECT_EQ(s.LettresReste, 1);
             EXPECT_EQ(s.Difficulte, 3);
         }},
        {"13LettresReste", "256", [](const ProgramState& s) { EXPECT_EQ(s.LettresReste, 1); }},
        {"13LettresReste", "2", [](const ProgramState& s) { EXPECT_EQ(s.LettresReste, 2); }},
        // A failed value keeps its start value; the stored "0" read later still counts.
        {"03Difficulté",
         {},
         [](const ProgramState& s) {
             EXPECT_EQ(s.Difficulte, 0);
             EXPECT_EQ(s.LettresReste, 0);
             EXPECT_EQ(s.Chronometrage, 90);
         }},
        {"03Difficulté", "7", [](const ProgramState& s) { EXPECT_EQ(s.Difficulte, 7); }},
        {"03Difficulté", "70000", [](const ProgramState& s) { EXPECT_EQ(s.Difficulte, 0); }},
        {"03Difficulté", "-32768", [](const ProgramState& s) { EXPECT_EQ(s.Difficulte, -32768); }},
        {"04Chronometrage", " 300 ",
         [](const ProgramState& s) { EXPECT_EQ(s.Chronometrage, 300); }},
        {"04Chronometrage", "abc", [](const ProgramState& s) { EXPECT_EQ(s.Chronometrage, 0); }},
        {"04Chronometrage", "1.5", [](const ProgramState& s) { EXPECT_EQ(s.Chronometrage, 0); }},
        {"04Chronometrage", "99999999999",
         [](const ProgramState& s) { EXPECT_EQ(s.Chronometrage, 0); }},
        {"08SonsOK", "True", [](const ProgramState& s) { EXPECT_TRUE(s.SonsOK); }},
        {"08SonsOK", "false", [](const ProgramState& s) { EXPECT_FALSE(s.SonsOK); }},
        {"10Equilibrage", "Oui", [](const ProgramState& s) { EXPECT_FALSE(s.Equilibrage); }},
        // Texts are kept as they are; only "Oui" shows the messages.
        {"02AffichMessage", "oui",
         [](const ProgramState& s) {
             EXPECT_EQ(s.AffichMessage, "oui");
             EXPECT_FALSE(s.OptionalMessagesShown());
         }},
        {"05ChronoPartie",
         {},
         [](const ProgramState& s) {
             // The stored "0" for the letters left is read after this failure, so it still counts.
             EXPECT_EQ(s.ChronoPartie, "");
             EXPECT_EQ(s.LettresReste, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " = " + c.value.value_or("(absent)"));
        // Each case starts from a fresh state and an Options section rebuilt from kStored.
        State() = ProgramState{};
        State().SautLigne = "\r\n";
        store.DeleteSection("Options");
        StoreWith(c.key, c.value);
        ReadOptions(store);
        c.check(State());
        EXPECT_TRUE(messages.shown.empty());
        // Eleven keys when the case stores a value or changes nothing, ten when it leaves one out;
        // the count shows that no default was written back.
        EXPECT_EQ(Section().size(), c.value || c.key.empty() ? 11u : 10u) << "nothing written";
    }
}

// The options in the order of kStored, with those of `keys` at their first-run values.
Pairs StoredWithDefaults(const std::vector<std::string>& keys) {
    Pairs expected = kStored;
    // Relies on kStored and kDefaults listing the same keys in the same order, so index i names
    // the same key in both.
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (std::find(keys.begin(), keys.end(), expected[i].first) != keys.end())
            expected[i].second = kDefaults[i].second;
    return expected;
}

// With several failed options, ReadOptions returns a text naming each one. It keeps the damaged
// file aside byte for byte, leaves a notice naming that copy, and writes first-run values for just
// those keys. A second read then has nothing to tell and finds the same values.
TEST_F(OptionsCodecTest, OptionsThatDoNotReadTakeTheirDefaultsOnceTheFileIsKeptAside) {
    struct Case {
        const char* what;
        Pairs values; // stored over kStored; an empty text: the key is absent
        std::vector<std::string> reset;
        // Each failed option is looked for by its label, and in some cases with its key in
        // brackets.
        std::vector<const char*> told;
    };
    const Case cases[] = {
        {"two keys absent",
         {{"03Difficulté", ""}, {"04Chronometrage", ""}},
         {"03Difficulté", "04Chronometrage"},
         {"la force de l'ordinateur (03Difficulté)", "le temps par coup (04Chronometrage)"}},
        {"two values that are no numbers",
         {{"03Difficulté", "abc"}, {"04Chronometrage", "zz"}},
         {"03Difficulté", "04Chronometrage"},
         {"la force de l'ordinateur", "le temps par coup"}},
        {"an overflow and a type",
         {{"07TypeDeJeu", "x"}, {"13LettresReste", "300"}},
         {"07TypeDeJeu", "13LettresReste"},
         {"le type de partie (07TypeDeJeu)", "afficher les lettres (13LettresReste)"}},
        {"three truth values",
         {{"08SonsOK", "oui"}, {"09DureePartie", "vrai"}, {"10Equilibrage", ""}},
         {"08SonsOK", "09DureePartie", "10Equilibrage"},
         {"jouer les sons", "afficher la durée de la partie", "premier tirage équilibré"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        State() = ProgramState{};
        State().SautLigne = "\r\n";
        // Every file is removed first, so an aside copy from an earlier case cannot be counted.
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.filePath(name));
        // One store writes the file and a new one reads it, so ReadOptions sees only what is on
        // disk.
        SettingsStore written(dir.filePath("QXvane.ini"));
        written.SaveSettings("Options", kStored);
        for (const auto& [key, value] : c.values) {
            if (value.empty())
                written.DeleteSetting("Options", key);
            else
                written.SaveSetting("Options", key, value);
        }
        const QByteArray before = FileBytes();
        SettingsStore opened(dir.filePath("QXvane.ini"));

        // The text is returned instead of shown, and the program is not ended.
        const std::optional<std::string> told = ReadOptions(opened);
        ASSERT_TRUE(told);
        EXPECT_TRUE(messages.shown.empty()) << "told by the start-up";
        EXPECT_EQ(endCalls, 0);
        for (const char* name : c.told)
            EXPECT_NE(told->find(name), std::string::npos) << name << " in " << *told;
        const QStringList aside = QDir(dir.path()).entryList({"QXvane-endommage-*.ini"});
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(FileBytes(dir.filePath(aside[0])), before) << "kept as it was";
        const std::optional<std::string> notice = opened.TakeNotice();
        ASSERT_TRUE(notice);
        EXPECT_NE(notice->find(aside[0].toStdString()), std::string::npos) << *notice;

        const Pairs expected = StoredWithDefaults(c.reset);
        // A fresh store rereads the file, which shows the repair reached the disk.
        EXPECT_EQ(SettingsStore(dir.filePath("QXvane.ini")).GetAllSettings("Options"), expected)
            << "written back";
        const ProgramState read = State();
        State() = ProgramState{};
        SettingsStore next(dir.filePath("QXvane.ini"));
        EXPECT_FALSE(ReadOptions(next)) << "told once";
        EXPECT_EQ(State().Difficulte, read.Difficulte);
        EXPECT_EQ(State().Chronometrage, read.Chronometrage);
        EXPECT_EQ(State().TypePartie, read.TypePartie);
        EXPECT_EQ(State().SonsOK, read.SonsOK);
        EXPECT_EQ(State().LettresReste, read.LettresReste);
    }
}

// A file holding only the name keeps that name and takes the first-run value for all ten other
// keys, each of them named in the returned text.
TEST_F(OptionsCodecTest, AFileCutAfterTheNameStartsWithTheDefaultsAndTheName) {
    const QString file = dir.filePath("coupe.ini");
    const QByteArray cut = "[Options]\n01NomDuJoueur=Zo\xC3\xA9\n";
    WriteBytes(file, cut);
    SettingsStore opened(file);
    const std::optional<std::string> told = ReadOptions(opened);
    ASSERT_TRUE(told);
    ExpectDefaultOptions(State(), "Zoé");
    for (const auto& [key, value] : kStored) {
        if (key != "01NomDuJoueur") {
            EXPECT_NE(told->find(key), std::string::npos) << key;
        }
    }
    Pairs expected = kDefaults;
    expected[0].second = "Zoé";
    EXPECT_EQ(opened.GetAllSettings("Options"), expected);
    // The aside copy's name is built from the damaged file's own name, here "coupe", and it keeps
    // the cut bytes.
    EXPECT_EQ(
        FileBytes(dir.filePath(QDir(dir.path()).entryList({"coupe-endommage-*.ini"}).value(0))),
        cut);
}

// The name is written from the argument, not from NomJoueur, and the game type as its number.
// LettresReste 2 is written as "0" and so reads back as 0.
TEST_F(OptionsCodecTest, WritingGivesTheTextFormsAndReadsBackTheSame) {
    ProgramState& s = State();
    s.NomJoueur = "Nom du jeu sauvé";
    s.AffichMessage = "Non";
    s.Difficulte = 4;
    s.Chronometrage = 600;
    s.ChronoPartie = "yes";
    s.PremierTour = 0;
    s.TypePartie = GameType::Entrainement;
    s.SonsOK = false;
    s.DureePartie = true;
    s.Equilibrage = false;
    s.LettresReste = 2;
    WriteOptions(store, "Léa");
    const Pairs written = {
        {"01NomDuJoueur", "Léa"},   {"02AffichMessage", "Non"}, {"03Difficulté", "4"},
        {"04Chronometrage", "600"}, {"05ChronoPartie", "yes"},  {"06PremierTour", "0"},
        {"07TypeDeJeu", "2"},       {"08SonsOK", "False"},      {"09DureePartie", "True"},
        {"10Equilibrage", "False"}, {"13LettresReste", "0"},
    };
    EXPECT_EQ(Section(), written);

    const ProgramState before = s;
    s = ProgramState{};
    ReadOptions(store);
    EXPECT_EQ(s.NomJoueur, "Léa");
    EXPECT_EQ(s.Difficulte, before.Difficulte);
    EXPECT_EQ(s.Chronometrage, before.Chronometrage);
    EXPECT_EQ(s.ChronoPartie, before.ChronoPartie);
    EXPECT_EQ(s.TypePartie, before.TypePartie);
    EXPECT_EQ(s.Equilibrage, before.Equilibrage);
    EXPECT_EQ(s.LettresReste, 0);
}

// Only the one key is written, so the section holds nothing else.
TEST_F(OptionsCodecTest, TheLettersLeftKeyIsWrittenAlone) {
    State().LettresReste = 1;
    WriteLettresReste(store);
    EXPECT_EQ(Section(), (Pairs{{"13LettresReste", "1"}}));
    State().LettresReste = 0;
    WriteLettresReste(store);
    EXPECT_EQ(Section(), (Pairs{{"13LettresReste", "0"}}));
}

} // namespace

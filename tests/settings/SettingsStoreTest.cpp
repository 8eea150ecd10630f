/*
 * Tests SettingsStore against a real INI file in a temporary folder. Values go in as text and read
 * back unchanged, also through a second store opened on the same path. Backslash section names
 * stay flat and separate from their prefix, and whole sections list numeric keys in numeric order.
 * Deletes touch only their key or section. A failed write throws a Failure, and a failed batch
 * leaves reads as they were.
 */
#include "settings/SettingsStore.h"

#include "common/Failure.h"
#include "support/qt/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

class SettingsStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file = dir.filePath("QXvane.ini");
    // Members are built in declaration order, so dir must come before file, and file before store,
    // which needs the finished path.
    SettingsStore store{file};

    // Raw bytes on disk, used to check the written form, such as "08SonsOK=True" with no quotes.
    QByteArray FileText() const { return Bytes(file); }
};

TEST_F(SettingsStoreTest, ValuesAreTextAndReadBackAsWritten) {
    // Each value is one an INI writer could alter: a comma, surrounding spaces, an "@Variant("
    // prefix, quotes, an empty value or non-ASCII text. Every one must read back exactly.
    const std::pair<std::string, std::string> values[] = {
        {"01Nom", "Zoé"},           {"03Difficulté", "3"},
        {"08SonsOK", "True"},       {"Vide", ""},
        {"Virgules", "a, b"},       {"Espaces", "  deux  "},
        {"Arobase", "@Variant(x)"}, {"Guillemets", "\"q\""},
    };
    for (const auto& [key, value] : values)
        store.SaveSetting("Options", key, value);
    SettingsStore reopened(file);
    for (const auto& [key, value] : values)
        EXPECT_EQ(reopened.GetSetting("Options", key, "absent"), value) << key;
    EXPECT_TRUE(FileText().contains("08SonsOK=True"));
    // With no default given, an unknown key or an unknown section reads as the empty string.
    EXPECT_EQ(reopened.GetSetting("Options", "Inconnue"), "");
    EXPECT_EQ(reopened.GetSetting("Inconnue", "01Nom"), "");
}

TEST_F(SettingsStoreTest, BackslashSectionsAreFlatAndDistinct) {
    store.SaveSetting("Parties", "X", "X");
    store.SaveSetting("Parties\\X", "Joueur", "Léa");
    store.SaveSetting("Scores\\Classique", "1", "100");
    EXPECT_TRUE(FileText().contains("[Scores%5CClassique]"));

    EXPECT_EQ(store.GetAllSettings("Parties"), (Pairs{{"X", "X"}}));
    EXPECT_EQ(store.GetAllSettings("Parties\\X"), (Pairs{{"Joueur", "Léa"}}));
    EXPECT_TRUE(store.GetAllSettings("Scores").empty());

    // Deleting the index entry leaves the game's own section alone, and the other way round.
    store.DeleteSetting("Parties", "X");
    EXPECT_EQ(store.GetAllSettings("Parties\\X"), (Pairs{{"Joueur", "Léa"}}));
    store.SaveSetting("Parties", "X", "X");
    store.DeleteSection("Parties\\X");
    EXPECT_TRUE(store.GetAllSettings("Parties\\X").empty());
    EXPECT_EQ(store.GetAllSettings("Parties"), (Pairs{{"X", "X"}}));
}

// Saved as 10, 2, 1, 12, 11, 3 and expected back as 1, 2, 3, 10, 11, 12, not in the text order
// "1", "10", "11", "12".
TEST_F(SettingsStoreTest, WholeSectionListsNumericKeysInNumericOrder) {
    for (int i : {10, 2, 1, 12, 11, 3})
        store.SaveSetting("Scores\\Duplicate", std::to_string(i), "v" + std::to_string(i));
    const Pairs expected = {{"1", "v1"},   {"2", "v2"},   {"3", "v3"},
                            {"10", "v10"}, {"11", "v11"}, {"12", "v12"}};
    EXPECT_EQ(store.GetAllSettings("Scores\\Duplicate"), expected);
    EXPECT_TRUE(store.GetAllSettings("Scores\\Absent").empty());
}

TEST_F(SettingsStoreTest, DeletesAKeyOrASectionAndKeepsTheRest) {
    store.SaveSetting("Options", "01Nom", "Max");
    store.SaveSetting("Options", "02Messages", "Oui");
    store.SaveSetting("Autre", "k", "v");
    store.DeleteSetting("Options", "01Nom");
    EXPECT_EQ(store.GetAllSettings("Options"), (Pairs{{"02Messages", "Oui"}}));
    store.DeleteSection("Options");
    EXPECT_TRUE(store.GetAllSettings("Options").empty());
    EXPECT_EQ(SettingsStore(file).GetSetting("Autre", "k"), "v");
}

TEST_F(SettingsStoreTest, AFailedWriteIsReported) {
    // A folder cannot be created below a plain file, whoever runs the test.
    QFile blocker(dir.filePath("fichier"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The store's folder would have to be made below the plain file "fichier", so the save cannot
    // succeed.
    SettingsStore broken(dir.filePath("fichier/sous/QXvane.ini"));
    try {
        broken.SaveSetting("Options", "01Nom", "Max");
        FAIL() << "the write should have failed";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.Code(), Failure::SettingsWrite().Code());
    }
}

// The store is opened after its file moves into "ailleurs". That folder is then renamed away and
// replaced by a plain file, so the two-value batch must fail part way.
TEST_F(SettingsStoreTest, AFailedWriteOfSeveralValuesLeavesTheStoreAsItWas) {
    store.SaveSetting("Parties\\X", "01Type partie", "0");
    store.SaveSetting("Parties\\X", "02Nom joueur", "Léa");
    // The store's folder becomes a plain file for the write, then a folder again.
    ASSERT_TRUE(QDir(dir.path()).mkdir("ailleurs"));
    ASSERT_TRUE(QFile::rename(file, dir.filePath("ailleurs/QXvane.ini")));
    SettingsStore moved(dir.filePath("ailleurs/QXvane.ini"));
    ASSERT_TRUE(QDir(dir.path()).rename("ailleurs", "cache"));
    QFile blocker(dir.filePath("ailleurs"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(moved.SaveSettings("Parties\\X", {{"01Type partie", "1"}, {"03Lettres", "AB"}}),
                 Failure);
    EXPECT_EQ(moved.GetAllSettings("Parties\\X"),
              (Pairs{{"01Type partie", "0"}, {"02Nom joueur", "Léa"}}));
    ASSERT_TRUE(QFile::remove(dir.filePath("ailleurs")));
    ASSERT_TRUE(QDir(dir.path()).rename("cache", "ailleurs"));
    // Once the folder is back, another save rewrites the file. The reopened store must still show
    // "0" and no "03Lettres", so the failed batch was not kept for later writes.
    moved.SaveSetting("Options", "01Nom", "Max");
    SettingsStore reopened(dir.filePath("ailleurs/QXvane.ini"));
    EXPECT_EQ(reopened.GetAllSettings("Parties\\X"),
              (Pairs{{"01Type partie", "0"}, {"02Nom joueur", "Léa"}}));

    // The same batch now succeeds and merges with the untouched "02Nom joueur".
    moved.SaveSettings("Parties\\X", {{"01Type partie", "1"}, {"03Lettres", "AB"}});
    EXPECT_EQ(SettingsStore(dir.filePath("ailleurs/QXvane.ini")).GetAllSettings("Parties\\X"),
              (Pairs{{"01Type partie", "1"}, {"02Nom joueur", "Léa"}, {"03Lettres", "AB"}}));
}

TEST(HandEditedSettingsStore, ValuesReadAsTheTextWritten) {
    QTemporaryDir dir;
    const QString file = dir.filePath("QXvane.ini");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Hand-written text: an unquoted comma, an out-of-range number, a quoted "True" and a %5C
    // section. Each is expected as its literal text, with only the quotes around True removed.
    f.write("[Options]\n01NomDuJoueur=Dupont, Jean\n03Difficult\xc3\xa9=-99999999999\n"
            "04Chronometrage=abc\n07TypeDeJeu=\n08SonsOK=\"True\"\n"
            "[Scores%5CClassique]\n1=Zo\xc3\xa9|300|x, y\n2=\n");
    f.close();
    const SettingsStore store{file};
    const Pairs options = {{"01NomDuJoueur", "Dupont, Jean"},
                           {"03Difficulté", "-99999999999"},
                           {"04Chronometrage", "abc"},
                           {"07TypeDeJeu", ""},
                           {"08SonsOK", "True"}};
    EXPECT_EQ(store.GetAllSettings("Options"), options);
    EXPECT_EQ(store.GetSetting("Options", "01NomDuJoueur"), "Dupont, Jean");
    // An absent key returns the default passed in.
    EXPECT_EQ(store.GetSetting("Options", "13LettresReste", "1"), "1") << "absent: the default";
    const Pairs scores = {{"1", "Zoé|300|x, y"}, {"2", ""}};
    EXPECT_EQ(store.GetAllSettings("Scores\\Classique"), scores);
}

// The default store's path must lie under XDG_CONFIG_HOME, and that variable must not point into
// the home folder, so no test run reaches the player's real settings.
TEST(UserSettingsStore, TestsNeverReachTheUsersOwnFile) {
    const QString file = SettingsStore().FileName();
    EXPECT_TRUE(file.endsWith("QXvane/QXvane.ini")) << file.toStdString();
    EXPECT_TRUE(file.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME"))) << file.toStdString();
    EXPECT_FALSE(qEnvironmentVariable("XDG_CONFIG_HOME").startsWith(QDir::homePath()));
}

} // namespace

// Settings files of odd shapes, on real files in a temporary folder: each starts the game in time
// and memory in proportion to its size, and costs the player nothing the game wrote.
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "support/qt/FileBytes.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class SettingsFileShapesTest : public ::testing::Test {
protected:
    // The files of the folder but the store.
    QStringList Others() const {
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QStringLiteral("QXvane.ini"));
        return names;
    }

    // A store of two saved games, a best score and the player's name.
    void WritePlayersFile() {
        SettingsStore store(file);
        store.Apply({{"Options", "01NomDuJoueur", "Zoé"},
                     {"Parties", "Alpha", "Alpha"},
                     {"Parties\\Alpha", "01Type partie", "0"},
                     {"Parties", "Beta", "Beta"},
                     {"Parties\\Beta", "01Type partie", "1"},
                     {"Scores\\Classique", "1", "300    Léa"}});
    }

    void ExpectPlayersValues(const SettingsStore& store) {
        EXPECT_EQ(store.GetSetting("Options", "01NomDuJoueur"), "Zoé");
        EXPECT_EQ(store.GetSetting("Parties", "Alpha"), "Alpha");
        EXPECT_EQ(store.GetSetting("Parties\\Beta", "01Type partie"), "1");
        EXPECT_EQ(store.GetSetting("Scores\\Classique", "1"), "300    Léa");
    }

    QTemporaryDir dir;
    QString file = dir.filePath("QXvane.ini");
};

// Each key read held its own copy of its section's name: 100,000 keys below a header of 64 KB
// took gigabytes, and the start ended on a failed allocation. The keys of a section share its
// name: such a file reads whole, in memory in proportion to its size.
TEST_F(SettingsFileShapesTest, AVeryLongSectionNameOverManyKeysReadsWhole) {
    WritePlayersFile();
    const std::string section(64 * 1024, 'x');
    QByteArray text = Bytes(file) + "[" + QByteArray::fromStdString(section) + "]\n";
    for (int key = 0; key < 100000; ++key)
        text += "k" + QByteArray::number(key) + "=1\n";
    WriteBytes(file, text);

    SettingsStore store(file);
    ExpectPlayersValues(store);
    EXPECT_EQ(store.GetAllSettings(section).size(), 100000u);
    EXPECT_EQ(store.GetSetting(section, "k99999"), "1");
    EXPECT_FALSE(store.TakeNotice());
    store.SaveSetting(section, "k100000", "2");
    SettingsStore after(file);
    ExpectPlayersValues(after);
    EXPECT_EQ(after.GetAllSettings(section).size(), 100001u);
    EXPECT_FALSE(after.TakeNotice());
}

// A file of 30 GB made almost all of a hole (a few kilobytes on the disk) stopped every start: the
// reading reserved its whole size. No settings file of the game is anywhere near so large: it is
// moved aside unread, not copied, and the game starts afresh, telling where it is.
TEST_F(SettingsFileShapesTest, AHugeFileIsMovedAsideUnreadAndTheGameStartsAfresh) {
    WritePlayersFile();
    constexpr off_t kSize = off_t(30) << 30;
    {
        const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, kSize), 0);
        ::close(fd);
    }
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &before), 0);
    ASSERT_LT(before.st_blocks * 512, kLargestSettingsFile) << "a hole, not data";

    SettingsStore store(file);
    EXPECT_TRUE(store.GetAllSettings("Parties").empty());
    const QStringList aside = Others();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(aside[0].startsWith("QXvane-endommage-")) << aside[0].toStdString();
    struct stat moved {};
    ASSERT_EQ(::stat(QFile::encodeName(dir.filePath(aside[0])).constData(), &moved), 0);
    EXPECT_EQ(moved.st_ino, before.st_ino) << "moved, not copied";
    EXPECT_EQ(moved.st_size, kSize);
    EXPECT_FALSE(QFileInfo::exists(file));
    const std::optional<std::string> notice = store.TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->find(dir.filePath(aside[0]).toStdString()), std::string::npos) << *notice;
    EXPECT_FALSE(store.TakeNotice()) << "told once";

    // The game goes on with its first-run settings, and keeps what it writes next.
    store.SaveSetting("Options", "01NomDuJoueur", "Max");
    EXPECT_EQ(SettingsStore(file).GetSetting("Options", "01NomDuJoueur"), "Max");
}

// The same file grown so while the game runs is moved aside before the next write, which keeps
// what the game held.
TEST_F(SettingsFileShapesTest, AFileGrownHugeWhileTheGameRunsIsMovedAsideAndWrittenAnew) {
    WritePlayersFile();
    SettingsStore store(file);
    ASSERT_EQ(::truncate(QFile::encodeName(file).constData(), off_t(30) << 30), 0);
    store.SaveSetting("Options", "02AffichMessage", "Non");
    ASSERT_EQ(Others().size(), 1);
    EXPECT_TRUE(store.TakeNotice());
    const SettingsStore after(file);
    ExpectPlayersValues(after);
    EXPECT_EQ(after.GetSetting("Options", "02AffichMessage"), "Non");
}

// A file emptied while the game runs was adopted: the next save wrote itself alone, and every
// saved game, best score and option was gone. An empty file is a deleted one: written back whole.
TEST_F(SettingsFileShapesTest, AFileEmptiedWhileTheGameRunsIsWrittenBackWhole) {
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "deleted" : "emptied");
        WritePlayersFile();
        SettingsStore store(file);
        if (deleted)
            ASSERT_TRUE(QFile::remove(file));
        else
            WriteBytes(file, {});
        store.SaveSetting("Parties", "Gamma", "Gamma");
        const SettingsStore after(file);
        ExpectPlayersValues(after);
        EXPECT_EQ(after.GetSetting("Parties", "Gamma"), "Gamma");
        EXPECT_FALSE(store.TakeNotice());
        EXPECT_TRUE(Others().isEmpty());
        QFile::remove(file);
    }
}

} // namespace

// The settings file under faults: a disk that fills up, a damaged file, a folder that cannot be
// written, two copies of the game, files left by a kill. All on real files in a temporary folder.
#include "common/qt/SettingsFile.h"

#include "common/qt/SettingsStore.h"
#include "startup/OptionsCodec.h"
#include "startup/SingleCopy.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Reads the whole file, or gives an empty array when it cannot be opened, so a missing file and an
// empty one compare alike.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Replaces the file's whole content with the given bytes, failing the test when it cannot be
// opened or fully written.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A saved game's record of about 600 bytes.
Pairs GameRecord(int n) {
    Pairs record;
    // Twelve keys, 01Valeur to 12Valeur, each holding 40 copies of one letter picked by (n + k)
    // mod 26, so different games hold different values.
    for (int k = 1; k <= 12; ++k)
        record.emplace_back(
            QStringLiteral("%1Valeur").arg(k, 2, 10, QLatin1Char('0')).toStdString(),
            std::string(40, static_cast<char>('A' + (n + k) % 26)));
    return record;
}

// Nine saved games and two best scores, in one write.
void FillStore(SettingsStore& store) {
    std::vector<SettingsChange> changes;
    for (int n = 1; n <= 9; ++n) {
        const std::string name = "Partie" + std::to_string(n);
        for (const auto& [key, value] : GameRecord(n))
            changes.push_back({"Parties\\" + name, key, value});
        // Each game also gets an entry naming it in the Parties section; later checks count nine
        // of these.
        changes.push_back({"Parties", name, name});
    }
    changes.push_back({"Scores\\Classique", "1", "300    Léa"});
    changes.push_back({"Scores\\Classique", "2", "200    Max"});
    store.Apply(changes);
}

class SettingsFileTest : public ::testing::Test {
protected:
    // The disk faults are global, so they are cleared after every test, even one that stops
    // midway.
    void TearDown() override { SetSettingsDiskFaults({}); }

    // The files of the folder but the store.
    QStringList Others() const {
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QStringLiteral("QXvane.ini"));
        return names;
    }

    QTemporaryDir dir;
    // Declared after dir, so the path is built from a folder that already exists.
    QString file = dir.filePath("QXvane.ini");
};

TEST_F(SettingsFileTest, AWriteCutShortLeavesTheFileAndTheStoreAsTheyWere) {
    // Each way of cutting the freshly written file short, handed to the write hook, which is
    // called with the file's path on each write.
    const struct {
        const char* what;
        std::function<void(const QString&)> cut;
    } cases[] = {
        {"emptied", [](const QString& path) { QFile(path).resize(0); }},
        {"half written", [](const QString& path) { QFile(path).resize(QFile(path).size() / 2); }},
        {"its last character lost",
         [](const QString& path) { QFile(path).resize(QFile(path).size() - 2); }},
        {"gone", [](const QString& path) { QFile::remove(path); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file);
        SettingsStore store(file);
        FillStore(store);
        const QByteArray before = Bytes(file);
        const Pairs scores = store.GetAllSettings("Scores\\Classique");

        // With the cut in place, both a single setting and a whole section must throw Failure
        // instead of leaving a cut file behind.
        SetSettingsDiskFaults({{}, c.cut});
        EXPECT_THROW(store.SaveSetting("Scores\\Classique", "3", "100    Zoé"), Failure);
        EXPECT_THROW(store.SaveSettings("Parties\\Tournoi", GameRecord(10)), Failure);
        SetSettingsDiskFaults({});
        // The file is byte for byte as before, and no temporary or backup file is left beside it.
        EXPECT_EQ(Bytes(file), before);
        EXPECT_TRUE(Others().isEmpty()) << Others().join(' ').toStdString();
        // The store holds what the file holds: the next write does not bring the lost one back.
        EXPECT_EQ(store.GetAllSettings("Scores\\Classique"), scores);
        // This write succeeds and rewrites the file from the store, so the reopened store shows
        // whether anything from the failed writes slipped in.
        store.SaveSetting("Options", "01NomDuJoueur", "Zoé");
        const SettingsStore reopened(file);
        EXPECT_EQ(reopened.GetAllSettings("Scores\\Classique"), scores);
        EXPECT_TRUE(reopened.GetAllSettings("Parties\\Tournoi").empty());
        EXPECT_EQ(reopened.GetAllSettings("Parties").size(), 9u);
    }
}

// A small disk of its own, when the tests run as root.
class FullDiskTest : public SettingsFileTest {
protected:
    void SetUp() override {
        // Mounting a 64 KB tmpfs over the temporary folder needs root; otherwise the test is
        // skipped with nothing mounted, which is why TearDown checks mounted_.
        if (geteuid() != 0 || ::mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs",
                                      0, "size=64k") != 0)
            GTEST_SKIP() << "a small disk of its own needs root";
        mounted_ = true;
    }
    void TearDown() override {
        // MNT_DETACH unmounts even while a file on the small disk is still open.
        if (mounted_) ::umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
        SettingsFileTest::TearDown();
    }
    // Fills the disk up to `free` bytes left.
    void LeaveFree(qint64 free) {
        struct statvfs disk {};
        ASSERT_EQ(::statvfs(QFile::encodeName(dir.path()).constData(), &disk), 0);
        // Space left is f_bavail blocks of f_frsize bytes; the filler file takes all of it but the
        // given free bytes.
        const qint64 available = static_cast<qint64>(disk.f_bavail) * disk.f_frsize;
        ASSERT_GT(available, free);
        WriteBytes(dir.filePath("remplissage"), QByteArray(available - free, 'x'));
    }

private:
    bool mounted_ = false;
};

TEST_F(FullDiskTest, AFullDiskLeavesTheFileAsItWasAndReportsTheFailure) {
    // Room for nothing, or for a copy of the file but not for the library's own temporary one.
    for (const qint64 free : {qint64{4096}, qint64{12288}}) {
        SCOPED_TRACE(free);
        QFile::remove(dir.filePath("remplissage"));
        QFile::remove(file);
        SettingsStore store(file);
        FillStore(store);
        const QByteArray before = Bytes(file);
        // The filled store must be larger than the smaller free space, or the first case would not
        // run short of room.
        ASSERT_GT(before.size(), 4096);
        LeaveFree(free);
        EXPECT_THROW(store.SaveSettings("Parties\\Tournoi", GameRecord(10)), Failure);
        EXPECT_THROW(store.Apply({{"Scores\\Classique", "3", std::string(9000, 'Z')}}), Failure);
        EXPECT_EQ(Bytes(file), before);
        // Only the filler is left beside the file, so no partial copy survives the failure.
        EXPECT_EQ(Others(), QStringList{"remplissage"});
        ASSERT_TRUE(QFile::remove(dir.filePath("remplissage")));
        // Once room is back the same write must succeed, which shows the store was not left
        // unusable.
        store.SaveSettings("Parties\\Tournoi", GameRecord(10));
        EXPECT_EQ(SettingsStore(file).GetAllSettings("Parties\\Tournoi"), GameRecord(10));
    }
}

TEST_F(SettingsFileTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // 5000 bytes from a generator seeded with 7, so the damaged content is the same on every run.
    QByteArray random(5000, '\0');
    QRandomGenerator generator(7);
    for (char& c : random)
        c = static_cast<char>(generator.bounded(256));
    const QString text = QStringLiteral("[Options]\n01NomDuJoueur=Zoé\n");
    // The same text as UTF-16 code units in memory order, with no byte order mark unless one is
    // put in front.
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"NUL bytes", QByteArray(7000, '\0')},
        {"random bytes", random},
        {"UTF-16 with its mark", "\xFF\xFE" + utf16},
        {"UTF-16 without", utf16},
        {"a valid file that ends in NUL bytes",
         "[Options]\n01NomDuJoueur=Zoé\n" + QByteArray(4096, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every file of the folder is removed first, so each case finds only its own set-aside
        // copy.
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.filePath(name));
        WriteBytes(file, c.bytes);
        SettingsStore store(file);
        EXPECT_TRUE(store.GetAllSettings("Options").empty());
        // The damaged file is moved away rather than left under its name, and its exact bytes are
        // found in the single set-aside file.
        EXPECT_FALSE(QFile::exists(file));
        const QStringList aside = Others();
        ASSERT_EQ(aside.size(), 1);
        EXPECT_TRUE(aside[0].startsWith("QXvane-endommage-") && aside[0].endsWith(".ini"))
            << aside[0].toStdString();
        EXPECT_EQ(Bytes(dir.filePath(aside[0])), c.bytes) << "nothing is destroyed";
        // The notice names the set-aside file, is given once, and a store opened after a good
        // write has none.
        const std::optional<std::string> notice = store.TakeOpeningNotice();
        ASSERT_TRUE(notice);
        EXPECT_NE(notice->find("endommagé"), std::string::npos);
        EXPECT_NE(notice->find(aside[0].toStdString()), std::string::npos);
        EXPECT_FALSE(store.TakeOpeningNotice()) << "told once";

        store.SaveSetting("Options", "01NomDuJoueur", "Max");
        SettingsStore next(file);
        EXPECT_FALSE(next.TakeOpeningNotice());
        EXPECT_EQ(next.GetSetting("Options", "01NomDuJoueur"), "Max");
    }
}

TEST_F(SettingsFileTest, AHandEditedFileIsNoDamagedOne) {
    // Stray lines, a control character in a value and an unclosed section header still make
    // readable text, so the file is read in place and nothing is set aside.
    const QByteArray text = "[Options]\n01NomDuJoueur=Zo\xC3\xA9\n}}} n'importe quoi\n"
                            "02AffichMessage=\x01Non\n[Scores%5CClassique\n";
    WriteBytes(file, text);
    SettingsStore store(file);
    EXPECT_FALSE(store.TakeOpeningNotice());
    EXPECT_EQ(store.GetSetting("Options", "01NomDuJoueur"), "Zoé");
    store.SaveSetting("Options", "03Difficulté", "2");
    EXPECT_EQ(SettingsStore(file).GetSetting("Options", "01NomDuJoueur"), "Zoé");
    EXPECT_TRUE(Others().isEmpty());
}

TEST_F(SettingsFileTest, AFolderThatCannotBeWrittenKeepsNothingAndSaysSoOnce) {
    for (const bool withFile : {false, true}) {
        SCOPED_TRACE(withFile);
        QFile::remove(file);
        if (withFile) WriteBytes(file, "[Options]\n01NomDuJoueur=Zo\xC3\xA9\n");
        const QByteArray before = Bytes(file);
        // The first hook says whether the folder can be written; answering false for every path
        // makes the store refuse all writes.
        SetSettingsDiskFaults({[](const QString&) { return false; }, {}});
        SettingsStore store(file);
        const std::optional<std::string> notice = store.TakeOpeningNotice();
        ASSERT_TRUE(notice);
        EXPECT_NE(notice->find("rien ne sera gardé"), std::string::npos);
        EXPECT_NE(notice->find(dir.path().toStdString()), std::string::npos);
        // Writes throw SettingsNotKept, the file stays as it was, present or absent, and the store
        // still answers from what it read.
        EXPECT_THROW(store.SaveSetting("Options", "01NomDuJoueur", "Max"), SettingsNotKept);
        if (withFile) {
            EXPECT_THROW(store.DeleteSection("Options"), SettingsNotKept);
        }
        EXPECT_EQ(Bytes(file), before);
        EXPECT_EQ(QFile::exists(file), withFile);
        EXPECT_EQ(store.GetSetting("Options", "01NomDuJoueur"), withFile ? "Zoé" : "");
    }
}

TEST_F(SettingsFileTest, EachActionIsOneWriteAndAWriteThatChangesNothingIsNotMade) {
    int writes = 0;
    // The write hook only counts writes here, so the test sees how many times the file was
    // rewritten.
    SetSettingsDiskFaults({{}, [&](const QString&) { ++writes; }});
    SettingsStore store(file);
    WriteOptions(store, "Zoé");
    EXPECT_EQ(writes, 1) << "the eleven options";
    WriteOptions(store, "Zoé");
    EXPECT_EQ(writes, 1) << "the same options again";
    Pairs scores;
    for (int i = 1; i <= 1000; ++i)
        scores.emplace_back(std::to_string(i), std::to_string(i) + "    Joueur");
    store.SaveSettings("Scores\\Classique", scores);
    EXPECT_EQ(writes, 2);
    // Keys 31 to 1000 are deleted in one call, leaving the first 30 scores.
    std::vector<std::string> trimmed;
    for (int i = 31; i <= 1000; ++i)
        trimmed.push_back(std::to_string(i));
    store.DeleteSettings("Scores\\Classique", trimmed);
    EXPECT_EQ(writes, 3) << "a trim in one rewrite";
    EXPECT_EQ(SettingsStore(file).GetAllSettings("Scores\\Classique").size(), 30u);
    // Deleting keys or a section that are absent changes nothing, so no write is made.
    store.DeleteSettings("Scores\\Classique", trimmed);
    store.DeleteSection("Scores\\Duplicate");
    EXPECT_EQ(writes, 3) << "nothing left to delete";
}

TEST_F(SettingsFileTest, TheFileKeepsItsPermissions) {
    SettingsStore store(file);
    store.SaveSetting("Options", "01NomDuJoueur", "Zoé");
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(file, permissions));
    // This save rewrites the file, and the new file must carry the permissions just set.
    store.SaveSetting("Options", "01NomDuJoueur", "Max");
    // The owner's, group's and others' bits, not those of whoever runs the test.
    EXPECT_EQ(QFile::permissions(file) & 0xF0FF, permissions & 0xF0FF);
}

class SingleCopyTest : public SettingsFileTest {
protected:
    // The folder lock taken by TakeSettingsFolder is released after each test so the next one can
    // take it again.
    void TearDown() override {
        ReleaseSettingsFolder();
        SettingsFileTest::TearDown();
    }
    QString lockName = dir.filePath("QXvane.verrou");
};

TEST_F(SingleCopyTest, OneCopyAtATimeAndTheFirstRemovesWhatAKillLeft) {
    // Temporary and lock files that a killed store leaves behind, which the first copy removes;
    // the kept names are a set-aside copy, a backup and an unrelated file, which it must leave.
    const QStringList leftovers = {"QXvane.ini.AbC123", "QXvane.ini.AbC123.XyZ789",
                                   "QXvane.ini.lock", "QXvane.ini.AbC123.lock"};
    const QStringList kept = {"QXvane-endommage-20250101-120000.ini", "QXvane.ini.sauve",
                              "autre.ini"};
    WriteBytes(file, "[Options]\n01NomDuJoueur=Zo\xC3\xA9\n");
    for (const QString& name : leftovers + kept)
        WriteBytes(dir.filePath(name), "x");
    {
        // Another copy runs: nothing of its writes is touched.
        QLockFile other(lockName);
        ASSERT_TRUE(other.tryLock(0));
        // While another holder has the lock, TakeSettingsFolder refuses and touches nothing; the
        // one extra file counted is the lock itself.
        EXPECT_FALSE(TakeSettingsFolder(file));
        EXPECT_EQ(Others().size(), leftovers.size() + kept.size() + 1);
    }
    // The other lock is gone with its block, so the folder can be taken and the leftovers are
    // removed.
    EXPECT_TRUE(TakeSettingsFolder(file));
    QStringList left = Others();
    left.removeAll("QXvane.verrou");
    left.sort();
    QStringList expected = kept;
    expected.sort();
    EXPECT_EQ(left, expected);
    EXPECT_EQ(Bytes(file), "[Options]\n01NomDuJoueur=Zo\xC3\xA9\n");
    QLockFile second(lockName);
    EXPECT_FALSE(second.tryLock(0)) << "held while the copy runs";
}

TEST_F(SingleCopyTest, ALockLeftByACopyThatDiedIsTaken) {
    // A process number that no running process has.
    WriteBytes(lockName, "2147483646\ntavelune\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    // With this machine's host name in the lock and a process number no process has, the lock is
    // stale and is taken over.
    EXPECT_TRUE(TakeSettingsFolder(file));
}

TEST_F(SingleCopyTest, AFolderWhereNoLockCanBeMadeLetsTheGameRun) {
    // A plain file stands where the folder should be, so no lock can be made there; the game still
    // runs.
    WriteBytes(dir.filePath("fichier"), "x");
    EXPECT_TRUE(TakeSettingsFolder(dir.filePath("fichier/QXvane/QXvane.ini")));
}

TEST(UserSettingsFileName, IsWhereTheSettingsLibraryPutsIt) {
    // Built with the same format, scope, organization and application name.
    EXPECT_EQ(UserSettingsFileName(),
              QSettings(QSettings::IniFormat, QSettings::UserScope, "QXvane", "QXvane").fileName());
}

} // namespace

// The settings file under faults: a disk that fills up, a damaged file, a folder that cannot be
// written, two copies of the game, files left by a kill. All on real files in a temporary folder.
#include "settings/SettingsFile.h"

#include "settings/IniText.h"
#include "settings/SettingsStore.h"
#include "startup/OptionsCodec.h"
#include "support/qt/FileBytes.h"
#include "support/qt/IniTexts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// A saved game's record of about 600 bytes.
Pairs GameRecord(int n) {
    // Builds twelve keys, "01Valeur" to "12Valeur", each holding 40 copies of one letter; the
    // letter moves with n, so n=1, k=1 gives 'A' + 2 = 'C', and n=2, k=1 gives 'D'. Records of
    // different games therefore differ. At about 48 bytes a line, twelve lines come to the 600
    // bytes named above.
    Pairs record;
    for (int k = 1; k <= 12; ++k)
        record.emplace_back(
            QStringLiteral("%1Valeur").arg(k, 2, 10, QLatin1Char('0')).toStdString(),
            std::string(40, static_cast<char>('A' + (n + k) % 26)));
    return record;
}

// Nine saved games and two best scores, in one write.
void FillStore(SettingsStore& store) {
    // The changes are gathered first so that one Apply call carries all of them. Each game's
    // record goes into section "Parties\\PartieN", and "Parties" lists each game under its own
    // name.
    std::vector<SettingsChange> changes;
    for (int n = 1; n <= 9; ++n) {
        const std::string name = "Partie" + std::to_string(n);
        for (const auto& [key, value] : GameRecord(n))
            changes.push_back({"Parties\\" + name, key, value});
        changes.push_back({"Parties", name, name});
    }
    // The scores keep their runs of blanks and a non-ASCII letter, which must come back unchanged
    // from the file.
    changes.push_back({"Scores\\Classique", "1", "300    Léa"});
    changes.push_back({"Scores\\Classique", "2", "200    Max"});
    store.Apply(changes);
}

class SettingsFileTest : public ::testing::Test {
protected:
    // Clears every fault hook so that a test which fails early does not leave the disk faulty for
    // the next test.
    void TearDown() override { SetSettingsDiskFaults({}); }

    // The files of the folder but the store.
    QStringList Others() const {
        // QDir::Hidden also lists dot-files, so a hidden temporary file left beside the store
        // still shows up in checks that expect nothing else in the folder.
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QStringLiteral("QXvane.ini"));
        return names;
    }

    // Each test gets a fresh empty folder, which QTemporaryDir removes with its contents when the
    // fixture is destroyed.
    QTemporaryDir dir;
    // Declared after `dir` because members are built in the order they are declared;
    // `dir.filePath` needs the folder to exist first.
    QString file = dir.filePath("QXvane.ini");
};

// Each case damages the file in its own way, and the store must see the damage, throw, and keep
// both disk and memory as they were before the write.
TEST_F(SettingsFileTest, AWriteCutShortLeavesTheFileAndTheStoreAsTheyWere) {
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

        // The second hook is called with a path during the store's write, and here it cuts that
        // file short. The store must notice the bad result and throw Failure rather than leave it
        // in place.
        SetSettingsDiskFaults({{}, c.cut});
        EXPECT_THROW(store.SaveSetting("Scores\\Classique", "3", "100    Zoé"), Failure);
        EXPECT_THROW(store.SaveSettings("Parties\\Tournoi", GameRecord(10)), Failure);
        SetSettingsDiskFaults({});
        // Neither failed write may change a byte of the settings file.
        EXPECT_EQ(Bytes(file), before);
        // No half-written or temporary file may be left in the folder either.
        EXPECT_TRUE(Others().isEmpty()) << Others().join(' ').toStdString();
        // The store holds what the file holds: the next write does not bring the lost one back.
        EXPECT_EQ(store.GetAllSettings("Scores\\Classique"), scores);
        // A later successful write is built from what the store holds. If the failed score or the
        // Tournoi record were still in memory, they would reach the disk here, and the reopened
        // store below would see them.
        store.SaveSetting("Options", "01NomDuJoueur", "Zoé");
        const SettingsStore reopened(file);
        EXPECT_EQ(reopened.GetAllSettings("Scores\\Classique"), scores);
        EXPECT_TRUE(reopened.GetAllSettings("Parties\\Tournoi").empty());
        // Still nine games: the Tournoi record never joined the list.
        EXPECT_EQ(reopened.GetAllSettings("Parties").size(), 9u);
    }
}

// A small disk of its own, when the tests run as root.
class FullDiskTest : public SettingsFileTest {
protected:
    // Mounts a 64 KiB tmpfs over the still-empty temporary folder, so LeaveFree can fill the disk
    // without touching the real one. Mounting needs root, and the test is skipped without it.
    void SetUp() override {
        if (geteuid() != 0 || ::mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs",
                                      0, "size=64k") != 0)
            GTEST_SKIP() << "a small disk of its own needs root";
        mounted_ = true;
    }
    void TearDown() override {
        // MNT_DETACH unmounts even if a file is still open, so QTemporaryDir can then remove the
        // folder underneath.
        if (mounted_) ::umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
        SettingsFileTest::TearDown();
    }
    // Fills the disk up to `free` bytes left.
    void LeaveFree(qint64 free) {
        struct statvfs disk {};
        ASSERT_EQ(::statvfs(QFile::encodeName(dir.path()).constData(), &disk), 0);
        // Free bytes are free blocks times the block size; 16 blocks of 4096 bytes give 65536.
        const qint64 available = static_cast<qint64>(disk.f_bavail) * disk.f_frsize;
        // The filler must come out at least one byte long, so the disk has to hold more than
        // `free` already.
        ASSERT_GT(available, free);
        // The filler file "remplissage" is the one other file the full-disk tests expect to see in
        // the folder.
        WriteBytes(dir.filePath("remplissage"), QByteArray(available - free, 'x'));
    }

private:
    bool mounted_ = false;
};

TEST_F(FullDiskTest, AFullDiskLeavesTheFileAsItWasAndReportsTheFailure) {
    // Room for nothing, or for a part of the new file.
    for (const qint64 free : {qint64{0}, qint64{4096}}) {
        SCOPED_TRACE(free);
        // The previous pass's filler is removed first; otherwise FillStore itself would meet a
        // full disk.
        QFile::remove(dir.filePath("remplissage"));
        QFile::remove(file);
        SettingsStore store(file);
        FillStore(store);
        const QByteArray before = Bytes(file);
        // With 4096 bytes free, a file bigger than 4096 bytes cannot be written whole, only in
        // part. That is the second case this loop tests.
        ASSERT_GT(before.size(), 4096);
        LeaveFree(free);
        EXPECT_THROW(store.SaveSettings("Parties\\Tournoi", GameRecord(10)), Failure);
        // The 9000-byte value is more than the free room on either pass.
        EXPECT_THROW(store.Apply({{"Scores\\Classique", "3", std::string(9000, 'Z')}}), Failure);
        EXPECT_EQ(Bytes(file), before);
        // Only the filler is left: no partial copy of the new file remains.
        EXPECT_EQ(Others(), QStringList{"remplissage"});
        ASSERT_TRUE(QFile::remove(dir.filePath("remplissage")));
        // Once room is back, a write succeeds, so the failures did not leave the store unusable.
        store.SaveSettings("Parties\\Tournoi", GameRecord(10));
        EXPECT_EQ(SettingsStore(file).GetAllSettings("Parties\\Tournoi"), GameRecord(10));
    }
}

TEST_F(FullDiskTest, AnEditByHandThatCannotBeKeptAsideIsNeverWrittenOver) {
    SettingsStore store(file);
    FillStore(store);
    int calls = 0;
    store.OnNotice([&calls] { ++calls; });
    QByteArray edited = Bytes(file);
    ASSERT_TRUE(edited.contains("[Parties]\n"));
    // Adds a line with an unclosed quote, so the file no longer reads whole. Such a file must be
    // copied aside before it is written over, and the full disk leaves no room for that copy.
    edited.replace("[Parties]\n", "[Parties]\nPartie10=\"Partie10\n");
    WriteBytes(file, edited);
    LeaveFree(0);
    // SettingsNotKept, not Failure: the store refuses to write rather than lose the edit.
    EXPECT_THROW(store.SaveSetting("Scores\\Classique", "3", "100    Zoé"), SettingsNotKept);
    EXPECT_EQ(Bytes(file), edited) << "the edit is not written over";
    EXPECT_EQ(Others(), QStringList{"remplissage"});
    // The notice hook fired once, at the refusal.
    EXPECT_EQ(calls, 1);
    const std::optional<std::string> notice = store.TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->find("ne peut pas être mis de côté"), std::string::npos) << *notice;
    EXPECT_NE(notice->find("rien ne sera gardé"), std::string::npos) << *notice;
    EXPECT_NE(notice->find(file.toStdString()), std::string::npos) << *notice;
    // Values read before the edit stay available in memory.
    EXPECT_EQ(store.GetAllSettings("Parties\\Partie9"), GameRecord(9)) << "what was read is kept";

    // Room again: nothing is written over it for the rest of the run, and it is not told again.
    ASSERT_TRUE(QFile::remove(dir.filePath("remplissage")));
    // Even with room again, the store keeps refusing for the rest of the run, so the edit is never
    // written over.
    EXPECT_THROW(store.SaveSetting("Scores\\Classique", "3", "100    Zoé"), SettingsNotKept);
    EXPECT_EQ(Bytes(file), edited);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(store.TakeNotice());
}

TEST_F(SettingsFileTest, AFileOfNoTextIsKeptAsideAndTheGameStartsAfresh) {
    QByteArray random(5000, '\0');
    // A fixed seed gives the same 5000 bytes on every run, so a failure can be repeated.
    QRandomGenerator generator(7);
    for (char& c : random)
        c = static_cast<char>(generator.bounded(256));
    const QString text = QStringLiteral("[Options]\n01NomDuJoueur=Zoé\n");
    // Takes the QString's own 16-bit units as bytes, two per unit in the machine's byte order; 'é'
    // is a single unit.
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"NUL bytes", QByteArray(7000, '\0')},
        {"random bytes", random},
        {"UTF-16 with its mark", "\xFF\xFE" + utf16},
        {"UTF-16 without", utf16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the copy set aside by the previous case, so Others() sees only this case's copy.
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.filePath(name));
        WriteBytes(file, c.bytes);
        SettingsStore store(file);
        EXPECT_TRUE(store.GetAllSettings("Options").empty());
        // A line with a NUL byte in it is lost: random bytes may leave a few that read.
        EXPECT_EQ(Bytes(file), IniText(ReadIniText(c.bytes).values))
            << "the damaged text is out of the way";
        const QStringList aside = Others();
        ASSERT_EQ(aside.size(), 1);
        // The copy is named from the store's base name plus "-endommage-" and keeps the ".ini"
        // ending.
        EXPECT_TRUE(aside[0].startsWith("QXvane-endommage-") && aside[0].endsWith(".ini"))
            << aside[0].toStdString();
        EXPECT_EQ(Bytes(dir.filePath(aside[0])), c.bytes) << "nothing is destroyed";
        const std::optional<std::string> notice = store.TakeNotice();
        ASSERT_TRUE(notice);
        EXPECT_NE(notice->find("endommagé"), std::string::npos);
        EXPECT_NE(notice->find(aside[0].toStdString()), std::string::npos);
        EXPECT_FALSE(store.TakeNotice()) << "told once";

        // After one save, a new store finds a whole file and has nothing to tell.
        store.SaveSetting("Options", "01NomDuJoueur", "Max");
        SettingsStore next(file);
        EXPECT_FALSE(next.TakeNotice());
        EXPECT_EQ(next.GetSetting("Options", "01NomDuJoueur"), "Max");
    }
}

TEST_F(SettingsFileTest, AHandEditedFileThatReadsWholeIsNoDamagedOne) {
    // The text carries a byte-order mark, CRLF line ends, blanks around '=', a control character,
    // a percent-encoded backslash in the section name, and a quoted value holding ';' and escaped
    // quotes. All of it must read as a whole file.
    const QByteArray text = "\xEF\xBB\xBF[Options]\r\n  01NomDuJoueur = Dupont, Jean  \r\n"
                            "02AffichMessage=\x01Non\r\n\r\n[Scores%5CClassique]\r\n"
                            "1=\"300    Zo\xC3\xA9 ; \\\"x\\\"\"\r\n";
    WriteBytes(file, text);
    SettingsStore store(file);
    EXPECT_FALSE(store.TakeNotice());
    EXPECT_EQ(store.GetSetting("Options", "01NomDuJoueur"), "Dupont, Jean");
    EXPECT_EQ(store.GetSetting("Scores\\Classique", "1"), "300    Zoé ; \"x\"");
    // Reading alone never rewrites the file.
    EXPECT_EQ(Bytes(file), text) << "read, never written";
    store.SaveSetting("Options", "03Difficulté", "2");
    const SettingsStore next(file);
    EXPECT_EQ(next.GetSetting("Options", "01NomDuJoueur"), "Dupont, Jean");
    // The control character survives a rewrite.
    EXPECT_EQ(next.GetSetting("Options", "02AffichMessage"), "\x01Non");
    EXPECT_EQ(next.GetSetting("Scores\\Classique", "1"), "300    Zoé ; \"x\"");
    EXPECT_TRUE(Others().isEmpty());
}

TEST_F(SettingsFileTest, AFolderThatCannotBeWrittenKeepsNothingAndSaysSoOnce) {
    for (const bool withFile : {false, true}) {
        SCOPED_TRACE(withFile);
        QFile::remove(file);
        if (withFile) WriteBytes(file, "[Options]\n01NomDuJoueur=Zo\xC3\xA9\n");
        const QByteArray before = Bytes(file);
        // The first hook answers false for every path, so the store sees a folder it cannot write.
        // It is set before the store is built because the constructor is where the notice is made.
        SetSettingsDiskFaults({[](const QString&) { return false; }, {}});
        SettingsStore store(file);
        const std::optional<std::string> notice = store.TakeNotice();
        ASSERT_TRUE(notice);
        EXPECT_NE(notice->find("rien ne sera gardé"), std::string::npos);
        // The notice names the folder, not just the file.
        EXPECT_NE(notice->find(dir.path().toStdString()), std::string::npos);
        EXPECT_THROW(store.SaveSetting("Options", "01NomDuJoueur", "Max"), SettingsNotKept);
        if (withFile) {
            // Without a file there is nothing to delete, so the throw is checked only when the
            // section exists.
            EXPECT_THROW(store.DeleteSection("Options"), SettingsNotKept);
        }
        EXPECT_EQ(Bytes(file), before);
        // The store does not create the file either.
        EXPECT_EQ(QFile::exists(file), withFile);
        // What was read stays readable even though nothing can be kept.
        EXPECT_EQ(store.GetSetting("Options", "01NomDuJoueur"), withFile ? "Zoé" : "");
    }
}

TEST_F(SettingsFileTest, EachActionIsOneWriteAndAWriteThatChangesNothingIsNotMade) {
    int writes = 0;
    // The second hook is called once for each write the store makes, so `writes` counts them.
    SetSettingsDiskFaults({{}, [&](const QString&) { ++writes; }});
    SettingsStore store(file);
    WriteOptions(store, "Zoé");
    EXPECT_EQ(writes, 1) << "the eleven options";
    // Writing the same values again changes nothing, so no write is made.
    WriteOptions(store, "Zoé");
    EXPECT_EQ(writes, 1) << "the same options again";
    Pairs scores;
    for (int i = 1; i <= 1000; ++i)
        scores.emplace_back(std::to_string(i), std::to_string(i) + "    Joueur");
    // A thousand scores in one call still make one write.
    store.SaveSettings("Scores\\Classique", scores);
    EXPECT_EQ(writes, 2);
    std::vector<std::string> trimmed;
    // Keys 31 to 1000, 970 in all; deleting them leaves 1 to 30, which is the count checked below.
    for (int i = 31; i <= 1000; ++i)
        trimmed.push_back(std::to_string(i));
    store.DeleteSettings("Scores\\Classique", trimmed);
    EXPECT_EQ(writes, 3) << "a trim in one rewrite";
    EXPECT_EQ(SettingsStore(file).GetAllSettings("Scores\\Classique").size(), 30u);
    // Both of these delete nothing, the first because its keys are already gone and the second
    // because the section was never written, so neither may write.
    store.DeleteSettings("Scores\\Classique", trimmed);
    store.DeleteSection("Scores\\Duplicate");
    EXPECT_EQ(writes, 3) << "nothing left to delete";
}

TEST_F(SettingsFileTest, TheFileKeepsItsPermissions) {
    SettingsStore store(file);
    store.SaveSetting("Options", "01NomDuJoueur", "Zoé");
    // Owner read and write plus group read, which is mode 0640.
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(file, permissions));
    store.SaveSetting("Options", "01NomDuJoueur", "Max");
    // The owner's, group's and others' bits, not those of whoever runs the test.
    EXPECT_EQ(QFile::permissions(file) & 0xF0FF, permissions & 0xF0FF);
}

// The file of a player who has played a while: nine saved games, two best scores and a name with
// a blank in it.
QByteArray PlayersFile(const QString& file) {
    // The name is saved in a second write after FillStore, so the file has gone through a rewrite.
    SettingsStore store(file);
    FillStore(store);
    store.SaveSetting("Options", "01NomDuJoueur", "Zoé Martin");
    return Bytes(file);
}

// Whether `store` holds the nine games and the two scores of PlayersFile.
void ExpectGamesAndScores(const SettingsStore& store) {
    // Nine names listed under "Parties", one for each record checked below.
    EXPECT_EQ(store.GetAllSettings("Parties").size(), 9u);
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(store.GetAllSettings("Parties\\Partie" + std::to_string(n)), GameRecord(n)) << n;
    EXPECT_EQ(store.GetAllSettings("Scores\\Classique"),
              (Pairs{{"1", "300    Léa"}, {"2", "200    Max"}}));
}

TEST_F(SettingsFileTest, ADamagedLineIsKeptAsideToldOnceAndCostsOnlyItself) {
    const struct {
        const char* what;
        QByteArray from, to;
        std::string name; // the player's name as read
    } cases[] = {
        {"a blank become a quote", "Zo\xC3\xA9 Martin", "Zo\xC3\xA9\"Martin", "ZoéMartin"},
        {"a line without '='", "[Parties]\n", "[Parties]\n}}} n'importe quoi\n", "Zoé Martin"},
        {"invalid UTF-8", "Zo\xC3\xA9 Martin", "Zo\xE9 Martin", "Zo\uFFFD Martin"},
        {"a section twice", "[Parties]\n", "[Options]\n02AffichMessage=Non\n[Parties]\n",
         "Zoé Martin"},
        {"a comment", "[Parties]\n", "; mes parties\n[Parties]\n", "Zoé Martin"},
        {"a backslash at the end of a line", "Partie1=Partie1\n", "Partie1=Partie1\\\n",
         "Zoé Martin"},
        {"words after a section header", "[Scores%5CClassique]", "[Scores%5CClassique] x",
         "Zoé Martin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.filePath(name));
        const QByteArray intact = PlayersFile(file);
        // Without this guard a missing `from` would leave the file intact, and the case would pass
        // without testing anything.
        ASSERT_TRUE(intact.contains(c.from));
        const QByteArray damaged = QByteArray(intact).replace(c.from, c.to);
        WriteBytes(file, damaged);

        SettingsStore store(file);
        // The constructor alone sets the damaged copy aside, before any write.
        const QStringList aside = Others();
        ASSERT_EQ(aside.size(), 1);
        EXPECT_TRUE(aside[0].startsWith("QXvane-endommage-")) << aside[0].toStdString();
        // The copy is the damaged bytes exactly, not a repaired version.
        EXPECT_EQ(Bytes(dir.filePath(aside[0])), damaged) << "kept as it was";
        const std::optional<std::string> notice = store.TakeNotice();
        ASSERT_TRUE(notice);
        EXPECT_NE(notice->find("endommagé"), std::string::npos);
        EXPECT_NE(notice->find(file.toStdString()), std::string::npos);
        EXPECT_NE(notice->find(aside[0].toStdString()), std::string::npos);
        EXPECT_FALSE(store.TakeNotice()) << "told once";
        EXPECT_EQ(store.GetSetting("Options", "01NomDuJoueur"), c.name);
        ExpectGamesAndScores(store);

        // Written anew at once: the next start finds it whole, and says nothing.
        SettingsStore next(file);
        EXPECT_FALSE(next.TakeNotice());
        next.SaveSetting("Options", "01NomDuJoueur", "Zoé");
        const SettingsStore after(file);
        ExpectGamesAndScores(after);
        // Later writes to a whole file add no further copy.
        EXPECT_EQ(Others(), aside);
    }
}

// The damaged text kept aside as it was and the player told so, and the `expected` values written
// anew at once, so that the next start says nothing.
void ExpectKeptAsideAndWrittenAnew(SettingsStore& store, const QString& file,
                                   const QByteArray& damaged, const IniTexts& expected) {
    // Lists copies from the file's own folder by name pattern, so the helper needs no fixture.
    const QStringList aside = QDir(QFileInfo(file).absolutePath())
                                  .entryList({QStringLiteral("QXvane-endommage-*")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(Bytes(QFileInfo(file).dir().filePath(aside[0])), damaged) << "kept as it was";
    const std::optional<std::string> notice = store.TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->find("endommagé par endroits"), std::string::npos) << *notice;
    EXPECT_NE(notice->find(aside[0].toStdString()), std::string::npos);
    // The rewritten file must read whole and hold exactly `expected`, so every other line
    // survived.
    const IniReading written = ReadIniText(Bytes(file));
    EXPECT_TRUE(written.whole);
    EXPECT_EQ(Texts(written.values), expected);
    EXPECT_FALSE(SettingsStore(file).TakeNotice()) << "the next start finds it whole";
}

TEST_F(SettingsFileTest, ANulByteCostsOnlyItsLine) {
    const auto nulInRecord = [](const QByteArray& text) {
        // A NUL byte amid the value of "03Valeur" in the third game's record.
        const qsizetype at = text.indexOf("03Valeur=", text.indexOf("[Parties%5CPartie3]"));
        QByteArray damaged = text;
        damaged[at + 20] = '\0';
        return damaged;
    };
    const struct {
        const char* what;
        std::function<QByteArray(const QByteArray&)> damage;
        // Keys written as "section/key" that the damage must cost; every other value must survive.
        std::vector<QString> lost;
    } cases[] = {
        {"a NUL byte in a saved game's line", nulInRecord, {"Parties\\Partie3/03Valeur"}},
        {"NUL bytes after the last line",
         [](const QByteArray& text) { return text + QByteArray(4096, '\0'); },
         {}},
        // As a crash leaves the end of a file: its last block, from the middle of a line on.
        {"NUL bytes from the middle of the last line on",
         [](const QByteArray& text) { return text.chopped(5) + QByteArray(4096, '\0'); },
         {"Scores\\Classique/2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.filePath(name));
        const QByteArray intact = PlayersFile(file);
        const QByteArray damaged = c.damage(intact);
        ASSERT_TRUE(damaged.contains('\0'));
        WriteBytes(file, damaged);

        SettingsStore store(file);
        EXPECT_EQ(store.GetSetting("Options", "01NomDuJoueur"), "Zoé Martin");
        EXPECT_EQ(store.GetAllSettings("Parties").size(), 9u);
        IniTexts expected = Texts(ReadIniText(intact).values);
        for (const QString& key : c.lost)
            EXPECT_EQ(expected.erase(key), 1u) << key.toStdString();
        ExpectKeptAsideAndWrittenAnew(store, file, damaged, expected);
    }
}

TEST_F(SettingsFileTest, AnEditWithANulByteWhileTheGameRunsLosesOnlyItsLine) {
    const QByteArray text = PlayersFile(file);
    SettingsStore store(file);
    // An edit cut short by a crash: a NUL byte in a line, and NUL bytes after the last one.
    const QByteArray edited =
        QByteArray(text).replace("[Options]\n", "[Options]\n02AffichMessage=Non\n03Difficult%E9=" +
                                                    QByteArray(1, '\0') + "2\n") +
        QByteArray(4096, '\0');
    WriteBytes(file, edited);
    // This write reads the file again first: it keeps the readable edit, drops only the NUL line,
    // and copies the edited bytes aside.
    store.SaveSetting("Scores\\Classique", "3", "100    Zoé");
    const SettingsStore next(file);
    EXPECT_EQ(next.GetSetting("Options", "02AffichMessage"), "Non") << "the edit is kept";
    EXPECT_EQ(next.GetSetting("Options", "03Difficulté", "absent"), "absent");
    EXPECT_EQ(next.GetSetting("Options", "01NomDuJoueur"), "Zoé Martin");
    EXPECT_EQ(next.GetAllSettings("Scores\\Classique").size(), 3u);
    EXPECT_EQ(next.GetAllSettings("Parties").size(), 9u);
    ASSERT_EQ(Others().size(), 1);
    EXPECT_EQ(Bytes(dir.filePath(Others()[0])), edited) << "kept aside as it was";

    // UTF-16 text is no edit that reads: what the store holds is written over it, once kept.
    const QString utf16Text = QStringLiteral("[Options]\n02AffichMessage=Oui\n");
    const QByteArray utf16 =
        "\xFF\xFE" +
        QByteArray(reinterpret_cast<const char*>(utf16Text.utf16()), utf16Text.size() * 2);
    // The store's next write keeps "Non" from what it holds. It also sets this text aside too,
    // making a second copy.
    WriteBytes(file, utf16);
    store.SaveSetting("Scores\\Classique", "4", "50    Max");
    const SettingsStore last(file);
    EXPECT_EQ(last.GetSetting("Options", "02AffichMessage"), "Non");
    EXPECT_EQ(last.GetAllSettings("Scores\\Classique").size(), 4u);
    EXPECT_EQ(Others().size(), 2);
}

// A value as the settings library writes a value of another type than text, "@Type(...)": the
// game writes text alone, a text that begins with '@' as "@@...", so such a line is a damaged one,
// never decoded.
TEST_F(SettingsFileTest, ATypedValueIsADamagedLineThatCostsOnlyItself) {
    // Each form is written as key k0, k1, … in a new section "Autres" at the end of the file.
    // Forms with no text must be dropped, and the others read as the given text.
    const struct {
        QByteArray value;
        std::optional<std::string> text; // none: the line is lost
    } forms[] = {
        {"@ByteArray(Zo\xC3\xA9)", std::nullopt},
        {"@String(Zo\xC3\xA9)", std::nullopt},
        {"@Variant(\\0\\0\\0\\x2\\0\\0\\0\\a)", std::nullopt}, // the number 7
        {"@DateTime(\\0\\0\\0\\x10\\0%\\x80\\xc1\\0\\0\\0\\0\\x2)", std::nullopt},
        {"@Rect(1 2 3 4)", std::nullopt},
        {"@Size(1 2)", std::nullopt},
        {"@Point(5 6)", std::nullopt},
        {"@Invalid()", std::nullopt},
        {"\"@Rect(1 2 3 4)\"", std::nullopt},
        {"Zo\xC3\xA9, @Rect(1 2 3 4)", std::nullopt},
        // An item of a list that begins with one '@' makes it a list of typed values.
        {"Zo\xC3\xA9, @x", std::nullopt},
        // Texts, as the library reads them.
        {"@@Rect(1 2 3 4)", "@Rect(1 2 3 4)"},
        {"@Zo\xC3\xA9", "@Zoé"},
        {"@", "@"},
        {"@Rect(1 2", "@Rect(1 2"},
        {"Zo\xC3\xA9, @@x", "Zoé, @x"},
    };
    const QByteArray intact = PlayersFile(file);
    QByteArray damaged = intact + "[Autres]\n";
    IniTexts expected = Texts(ReadIniText(intact).values);
    for (std::size_t i = 0; i < std::size(forms); ++i) {
        damaged += "k" + QByteArray::number(static_cast<int>(i)) + "=" + forms[i].value + "\n";
        // Only forms that read as text go into the values the rewritten file must hold.
        if (forms[i].text)
            expected[QStringLiteral("Autres/k%1").arg(i)] = QString::fromStdString(*forms[i].text);
    }
    WriteBytes(file, damaged);

    SettingsStore store(file);
    for (std::size_t i = 0; i < std::size(forms); ++i)
        EXPECT_EQ(store.GetSetting("Autres", "k" + std::to_string(i), "perdue"),
                  forms[i].text.value_or("perdue"))
            << forms[i].value.toStdString();
    ExpectGamesAndScores(store);
    EXPECT_EQ(store.GetSetting("Options", "01NomDuJoueur"), "Zoé Martin");
    ExpectKeptAsideAndWrittenAnew(store, file, damaged, expected);
}

// A list nested 50,000 deep in the library's binary form, which the game never decodes: the
// reading goes on past it.
TEST_F(SettingsFileTest, ATypedValueNestedDeepCostsOnlyItsLine) {
    QByteArray value = "@Variant(";
    for (int depth = 0; depth < 50'000; ++depth)
        value += "\\0\\0\\0\\t\\0\\0\\0\\x1"; // a list of one value
    value += "\\0\\0\\0\\t\\0\\0\\0\\0)";     // an empty list
    const QByteArray intact = PlayersFile(file);
    // Partie0 sits in the game list, yet the list must still hold nine names, because the line is
    // dropped whole.
    const QByteArray damaged =
        QByteArray(intact).replace("[Parties]\n", "[Parties]\nPartie0=" + value + "\n");
    WriteBytes(file, damaged);

    SettingsStore store(file);
    EXPECT_EQ(store.GetSetting("Parties", "Partie0", "perdue"), "perdue");
    ExpectGamesAndScores(store);
    EXPECT_EQ(store.GetSetting("Options", "01NomDuJoueur"), "Zoé Martin");
    ExpectKeptAsideAndWrittenAnew(store, file, damaged, Texts(ReadIniText(intact).values));
}

TEST_F(SettingsFileTest, WhatIsNoRegularFileIsNeverReadNorWrittenOver) {
    const struct {
        const char* what;
        std::function<void(const QString&)> make;
    } cases[] = {
        {"a pipe",
         [](const QString& path) { ::mkfifo(QFile::encodeName(path).constData(), 0600); }},
        {"a folder", [](const QString& path) { QDir().mkdir(path); }},
        {"links in a loop",
         [this](const QString& path) {
             // Two links pointing at each other, so resolving either one fails.
             QFile::link(dir.filePath("boucle"), path);
             QFile::link(path, dir.filePath("boucle"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(file);
        // The kind of entry is recorded so the checks below can show the store left it as it found
        // it.
        const QFileInfo before(file);
        SettingsStore store(file);
        const std::optional<std::string> notice = store.TakeNotice();
        ASSERT_TRUE(notice);
        EXPECT_NE(notice->find("ne peut pas être lu"), std::string::npos) << *notice;
        EXPECT_NE(notice->find(file.toStdString()), std::string::npos);
        EXPECT_TRUE(store.GetAllSettings("Options").empty());
        EXPECT_THROW(store.SaveSetting("Options", "01NomDuJoueur", "Zoé"), SettingsNotKept);
        const QFileInfo after(file);
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isFile(), before.isFile());
        // A real folder needs rmdir; QFile::remove deletes the pipe, or the link itself rather
        // than its target.
        if (after.isDir() && !after.isSymLink())
            QDir().rmdir(file);
        else
            QFile::remove(file);
        QFile::remove(dir.filePath("boucle"));
        EXPECT_TRUE(Others().isEmpty()) << Others().join(' ').toStdString();
    }
}

// Runs `check` as a user who does not own the test's files, in a process of its own when the
// tests run as root, who would read them anyway; `check` says whether all went as expected.
void AsAnotherUser(const QString& folder, const QString& file, const std::function<bool()>& check) {
    // Owner-only read and write, so a user who is not the owner cannot read the file.
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    if (geteuid() != 0) {
        // Not root: clearing every bit is enough to stop even the owner from reading.
        ASSERT_TRUE(QFile::setPermissions(file, {}));
        EXPECT_TRUE(check());
        return;
    }
    // As root, the folder is opened to others for listing and search, so the other user reaches
    // the file, but the file's mode denies reading. No write bit for others means no copy can be
    // made there either.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther));
    // EXPECT_EXIT runs the block in a child process, so giving up root there leaves the test
    // process unchanged. Exit 2 means the user could not be changed, and 1 means `check` failed.
    EXPECT_EXIT(
        {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(2);
            std::_Exit(check() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadIsToldAndNeverWrittenOver) {
    const QByteArray text = PlayersFile(file);
    AsAnotherUser(dir.path(), file, [this] {
        SettingsStore store(file);
        const std::optional<std::string> notice = store.TakeNotice();
        if (!notice || notice->find("ne peut pas être lu") == std::string::npos ||
            notice->find(file.toStdString()) == std::string::npos)
            return false;
        try {
            store.SaveSetting("Options", "01NomDuJoueur", "Max");
            return false;
        } catch (const SettingsNotKept&) {
        }
        // Nothing was read, and the notice is given only once.
        return store.GetAllSettings("Parties").empty() && !store.TakeNotice();
    });
    // Restores the owner's bits so the file can be read back below.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(Bytes(file), text);
    EXPECT_TRUE(Others().isEmpty()) << Others().join(' ').toStdString();
}

TEST_F(SettingsFileTest, ADamagedFileIsNeverKeptAsideThroughALink) {
    const QByteArray quote = "[Options]\n01NomDuJoueur=Zo\"\xC3\xA9\n";
    for (const QByteArray& damaged : {QByteArray(4096, '\0'), quote}) {
        SCOPED_TRACE(damaged.size());
        // QDir::System also lists dangling links, so the previous case's planted links are removed
        // too.
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::System))
            QFile::remove(dir.filePath(name));
        // Links to nowhere at each name the copy could take in the next seconds.
        QTemporaryDir elsewhere;
        const QDateTime now = QDateTime::currentDateTime();
        QStringList planted;
        // Twelve links, from one second before now to ten after, so each name a timestamped copy
        // could take during the test already exists.
        for (int second = -1; second <= 10; ++second) {
            const QString stamp = now.addSecs(second).toString("yyyyMMdd-HHmmss");
            planted.append("QXvane-endommage-" + stamp + ".ini");
            // Each link points at a name that does not exist in another folder; writing through it
            // would create a file there.
            ASSERT_TRUE(QFile::link(elsewhere.filePath(stamp), dir.filePath(planted.back())));
        }
        WriteBytes(file, damaged);
        SettingsStore store(file);
        EXPECT_TRUE(QDir(elsewhere.path()).isEmpty()) << "nothing written through a link";
        QStringList kept = Others();
        for (const QString& link : planted) {
            EXPECT_TRUE(QFileInfo(dir.filePath(link)).isSymLink()) << link.toStdString();
            kept.removeAll(link);
        }
        ASSERT_EQ(kept.size(), 1) << kept.join(' ').toStdString();
        // The name set aside is expected to carry "-2" rather than follow one of the planted
        // links.
        EXPECT_TRUE(kept[0].endsWith("-2.ini")) << kept[0].toStdString();
        EXPECT_FALSE(QFileInfo(dir.filePath(kept[0])).isSymLink());
        EXPECT_EQ(Bytes(dir.filePath(kept[0])), damaged);
        const std::optional<std::string> notice = store.TakeNotice();
        ASSERT_TRUE(notice);
        EXPECT_NE(notice->find(kept[0].toStdString()), std::string::npos);
    }
}

TEST_F(SettingsFileTest, ALinkedFileStaysALinkAndItsTargetIsWritten) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("Documents"));
    const QString target = dir.filePath("Documents/mes-reglages.ini");
    WriteBytes(target, "[Options]\n01NomDuJoueur=Zo\xC3\xA9\n");
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(target, permissions));
    // A relative target, resolved from the link's own folder.
    ASSERT_EQ(::symlink("Documents/mes-reglages.ini", QFile::encodeName(file).constData()), 0);

    SettingsStore store(file);
    EXPECT_FALSE(store.TakeNotice());
    EXPECT_EQ(store.GetSetting("Options", "01NomDuJoueur"), "Zoé");
    store.SaveSetting("Options", "02AffichMessage", "Non");
    // The link stays a link to the same target, so the write went into the target instead of
    // replacing the link.
    EXPECT_TRUE(QFileInfo(file).isSymLink());
    EXPECT_EQ(QFileInfo(file).symLinkTarget(), target);
    const SettingsStore next(file);
    EXPECT_EQ(next.GetSetting("Options", "01NomDuJoueur"), "Zoé");
    EXPECT_EQ(next.GetSetting("Options", "02AffichMessage"), "Non");
    EXPECT_TRUE(Bytes(target).contains("02AffichMessage=Non"));
    // The target keeps its mode through the rewrite.
    EXPECT_EQ(QFile::permissions(target) & 0xF0FF, permissions & 0xF0FF);
    // No temporary file is left beside the target.
    EXPECT_EQ(QDir(dir.filePath("Documents")).entryList(QDir::Files),
              QStringList{"mes-reglages.ini"});
    EXPECT_EQ(Others(), QStringList{}) << "nothing beside the link";
}

TEST_F(SettingsFileTest, AnEditByHandWhileTheGameRunsIsKeptByTheNextWrite) {
    SettingsStore store(file);
    int calls = 0;
    store.OnNotice([&calls] { ++calls; });
    store.SaveSetting("Options", "01NomDuJoueur", "Zoé");
    // Appends a line at the end of the file, which falls in the last section, Options, the only
    // one written so far.
    WriteBytes(file, Bytes(file) + "02AffichMessage=Non\n");
    store.SaveSetting("Scores\\Classique", "1", "300    Zoé");
    // The edit survives the Scores write because the store reads the file again before it writes.
    EXPECT_EQ(SettingsStore(file).GetAllSettings("Options"),
              (Pairs{{"01NomDuJoueur", "Zoé"}, {"02AffichMessage", "Non"}}));
    EXPECT_TRUE(Others().isEmpty());
    EXPECT_EQ(calls, 0) << "a whole edit is nothing to tell";
    EXPECT_FALSE(store.TakeNotice());

    // An edit that leaves a line unread is kept aside before it is written over, and told once,
    // naming both files.
    const QByteArray edited = Bytes(file).replace("[Options]\n", "[Options]\n03Difficult%E9=\"2\n");
    WriteBytes(file, edited);
    store.SaveSetting("Scores\\Classique", "2", "200    Max");
    const SettingsStore next(file);
    EXPECT_EQ(next.GetSetting("Options", "02AffichMessage"), "Non");
    EXPECT_EQ(next.GetSetting("Options", "03Difficulté"), "2");
    EXPECT_EQ(next.GetAllSettings("Scores\\Classique").size(), 2u);
    ASSERT_EQ(Others().size(), 1);
    EXPECT_EQ(Bytes(dir.filePath(Others()[0])), edited);
    EXPECT_EQ(calls, 1);
    int waiting = 0;
    // A hook registered after the notice fired is called at once, because that notice is still
    // waiting.
    store.OnNotice([&waiting] { ++waiting; });
    EXPECT_EQ(waiting, 1) << "what waits is said to a window that comes";
    const std::optional<std::string> notice = store.TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->find("endommagé par endroits"), std::string::npos) << *notice;
    EXPECT_NE(notice->find(file.toStdString()), std::string::npos) << *notice;
    EXPECT_NE(notice->find(Others()[0].toStdString()), std::string::npos) << *notice;
    store.SaveSetting("Scores\\Classique", "3", "100    Léa");
    // The next write finds a whole file, so it makes no new notice.
    EXPECT_EQ(waiting, 1) << "told once";
    EXPECT_FALSE(store.TakeNotice());
    EXPECT_EQ(Others().size(), 1);
}

// The values a store holds share the bytes of the text they were read from, and keep them: they
// stay whole once the store has read the file again, whatever that reading found.
TEST_F(SettingsFileTest, ValuesReadStayWholeOnceTheFileIsReadAgain) {
    // A long 5000-byte value, so the check below shows it is kept whole through both rewrites.
    const QByteArray text =
        "[Options]\n01NomDuJoueur=Zo\xC3\xA9\n02AffichMessage=\"Non, merci\"\n\n"
        "[Parties%5CPartie1]\n12Historique=" +
        QByteArray(5000, 'h') + "\n";
    WriteBytes(file, text);
    SettingsStore store(file);

    // UTF-16 text is no edit that reads: the store writes what it read before, as it stood.
    const QString utf16 = QStringLiteral("[Options]\n01NomDuJoueur=Max\n");
    WriteBytes(file, "\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(utf16.utf16()),
                                             utf16.size() * 2));
    store.SaveSetting("Options", "03Difficulté", "2");
    // The UTF-16 text is not read; the file is rewritten from what the store held, with the new
    // key inserted after the last Options line and before the blank line.
    EXPECT_EQ(Bytes(file), QByteArray(text).replace("\"\n\n", "\"\n03Difficult%E9=2\n\n"));
    EXPECT_EQ(store.GetSetting("Options", "02AffichMessage"), "Non, merci");

    // A hand edit read again takes the place of all that was read before.
    WriteBytes(file, Bytes(file).replace("Zo\xC3\xA9", "L\xC3\xA9"
                                                       "a"));
    // This write reads the hand edit, so the store's values now include Léa, while the long value
    // read earlier stays whole.
    store.SaveSetting("Options", "04Chronometrage", "120");
    const Pairs options = {{"01NomDuJoueur", "Léa"},
                           {"02AffichMessage", "Non, merci"},
                           {"03Difficulté", "2"},
                           {"04Chronometrage", "120"}};
    EXPECT_EQ(store.GetAllSettings("Options"), options);
    EXPECT_EQ(store.GetSetting("Parties\\Partie1", "12Historique"), std::string(5000, 'h'));
    EXPECT_EQ(SettingsStore(file).GetAllSettings("Options"), options);
}

TEST(UserSettingsFileName, IsWhereTheSettingsLibraryPutsIt) {
    // QSettings in IniFormat and UserScope, with the same organisation and application names,
    // gives the path the game's file must match.
    EXPECT_EQ(UserSettingsFileName(),
              QSettings(QSettings::IniFormat, QSettings::UserScope, "QXvane", "QXvane").fileName());
}

} // namespace

// One copy of the game at a time, on real lock files in a temporary folder: a live copy keeps the
// others out, whatever else stands at the lock's name is taken over or asked about, and a normal
// end gives the lock back.
#include "startup/SingleCopy.h"

#include "common/EndProgram.h"
#include "common/qt/SettingsFile.h"
#include "common/qt/SettingsStore.h"
#include "support/Seams.h"
#include "support/qt/FileBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>

namespace {

// What a copy of the game that died here left: the lock's lines with no process holding it.
QByteArray DeadCopysLock() {
    // A process number that no running process has.
    return "2147483646\ntavelune\n" + QSysInfo::machineHostName().toUtf8() + "\n";
}

class SingleCopyTest : public SeamsTest {
protected:
    void TearDown() override {
        ReleaseSettingsFolder();
        SeamsTest::TearDown();
    }

    // The files of the folder but the store and the lock.
    QStringList Others() const {
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll(QStringLiteral("QXvane.ini"));
        names.removeAll(QStringLiteral("QXvane.verrou"));
        return names;
    }

    // Whether this copy holds the lock: a regular file naming this process that no other copy
    // can take.
    void ExpectHeld() const {
        const QFileInfo info(lockName);
        EXPECT_TRUE(info.isFile() && !info.isSymLink());
        EXPECT_TRUE(Bytes(lockName).startsWith(
            QByteArray::number(QCoreApplication::applicationPid()) + "\n"));
        QLockFile second(lockName);
        EXPECT_FALSE(second.tryLock(0)) << "held while the copy runs";
    }

    QTemporaryDir dir;
    QString file = dir.filePath("QXvane.ini");
    QString lockName = dir.filePath("QXvane.verrou");
};

TEST_F(SingleCopyTest, OneCopyAtATimeAndTheFirstRemovesWhatAKillLeft) {
    // What a kill in the middle of a write leaves: a file under the write's own temporary name.
    QString leftover;
    SetSettingsDiskFaults({{}, [&](const QString& written) { leftover = written; }});
    SettingsStore(file).SaveSetting("Options", "01NomDuJoueur", "Zoé");
    SetSettingsDiskFaults({});
    ASSERT_FALSE(leftover.isEmpty());
    WriteBytes(leftover, "[Options]\n01NomDuJoueur=Zo");
    // The player's own copies, and what is no file of the game's.
    const QStringList kept = {"QXvane.ini.backup",
                              "QXvane.ini.copie1",
                              "QXvane.ini.sauve2",
                              "QXvane.ini.ancien",
                              "QXvane.ini.AbC123",
                              "QXvane.ini.lock",
                              "QXvane-endommage-20250101-120000.ini",
                              "autre.ini"};
    for (const QString& name : kept)
        WriteBytes(dir.filePath(name), "x");
    const QByteArray before = Bytes(file);
    {
        // Another copy runs: nothing of its writes is touched.
        QLockFile other(lockName);
        ASSERT_TRUE(other.tryLock(0));
        EXPECT_FALSE(TakeSettingsFolder(file));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, kAlreadyOpenText);
        EXPECT_EQ(Others().size(), kept.size() + 1);
    }
    messages.shown.clear();
    EXPECT_TRUE(TakeSettingsFolder(file));
    EXPECT_TRUE(messages.shown.empty());
    QStringList left = Others();
    left.sort();
    QStringList expected = kept;
    expected.sort();
    EXPECT_EQ(left, expected);
    EXPECT_EQ(Bytes(file), before);
    ExpectHeld();
}

TEST_F(SingleCopyTest, ALockThatNoLiveCopyHoldsOrThatCannotBeReadIsTakenOver) {
    QTemporaryDir elsewhere;
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"a dead copy's lock", [&] { WriteBytes(lockName, DeadCopysLock()); }},
        {"an empty file", [&] { WriteBytes(lockName, ""); }},
        {"garbage", [&] { WriteBytes(lockName, "\x89PNG\r\n\x1A\nn'importe quoi"); }},
        {"a lock cut short", [&] { WriteBytes(lockName, "12"); }},
        {"a link to nowhere",
         [&] { ASSERT_TRUE(QFile::link(elsewhere.filePath("verrou"), lockName)); }},
        {"a link to a file of the player's",
         [&] {
             WriteBytes(elsewhere.filePath("notes.txt"), "mes notes");
             ASSERT_TRUE(QFile::link(elsewhere.filePath("notes.txt"), lockName));
         }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(lockName).constData(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(lockName);
        c.make();
        EXPECT_TRUE(TakeSettingsFolder(file));
        EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
        ExpectHeld();
        EXPECT_FALSE(QFile::exists(elsewhere.filePath("verrou"))) << "nothing made elsewhere";
        ReleaseSettingsFolder();
    }
    EXPECT_EQ(Bytes(elsewhere.filePath("notes.txt")), "mes notes");
}

TEST_F(SingleCopyTest, ALockFromAnotherMachineAsksAndYesTakesItOver) {
    const QByteArray lock = "4242\ntavelune\nportable-de-zoe\n";
    WriteBytes(lockName, lock);
    messages.answers = {kAnswerNo};
    EXPECT_FALSE(TakeSettingsFolder(file));
    ASSERT_EQ(messages.shown.size(), 1u);
    const ScriptedMessages::Box& box = messages.shown[0];
    EXPECT_EQ(box.code, kBoxYesNo + kBoxQuestion + kBoxNoByDefault);
    EXPECT_EQ(box.title, "Tavelune");
    EXPECT_NE(box.text.find("portable-de-zoe"), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("quand même ?"), std::string::npos) << box.text;
    EXPECT_EQ(Bytes(lockName), lock) << "No leaves it alone";

    messages.shown.clear();
    messages.answers = {kAnswerYes};
    EXPECT_TRUE(TakeSettingsFolder(file));
    EXPECT_EQ(messages.shown.size(), 1u);
    ExpectHeld();
}

TEST_F(SingleCopyTest, AFolderWhereNoLockCanBeMadeLetsTheGameRun) {
    WriteBytes(dir.filePath("fichier"), "x");
    EXPECT_TRUE(TakeSettingsFolder(dir.filePath("fichier/QXvane/QXvane.ini")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("QXvane.verrou"));
    EXPECT_TRUE(TakeSettingsFolder(file)) << "a folder at the lock's name";
    EXPECT_TRUE(QFileInfo(lockName).isDir());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SingleCopyTest, TheEndOfTheProgramGivesTheLockBack) {
    ASSERT_TRUE(TakeSettingsFolder(file));
    EXPECT_THROW(EndProgram(), ProgramEnded);
    EXPECT_FALSE(QFileInfo::exists(lockName));
    QLockFile next(lockName);
    EXPECT_TRUE(next.tryLock(0)) << "the next copy takes it at once";
}

TEST_F(SingleCopyTest, TheRealEndOfTheProgramGivesTheLockBack) {
    ExpectRealEnd([&] {
        if (TakeSettingsFolder(file)) EndProgram();
    });
    EXPECT_FALSE(QFileInfo::exists(lockName));
}

} // namespace

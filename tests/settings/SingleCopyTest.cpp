// One copy of the game at a time, on real lock files in a temporary folder: a live copy keeps the
// others out, whatever else stands at the lock's name is taken over or asked about, copies started
// together never both run, and a normal end gives the lock back.
#include "settings/SingleCopy.h"

#include "common/EndProgram.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "settings/SingleCopyLock.h"
#include "support/Seams.h"
#include "support/qt/FileBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A lock's lines as copies of the game write them, naming this machine.
QByteArray LockLines(const QByteArray& pid) {
    return pid + "\ntavelune\n" + QSysInfo::machineHostName().toUtf8() + "\n";
}

// What a copy of the game that died here left: the lock's lines with no process holding it.
QByteArray DeadCopysLock() {
    // A process number that no running process has.
    return LockLines("2147483646");
}

// Whether a copy holds the lock at `name`: its file cannot be locked by anyone else.
bool LockedByACopy(const QString& name) {
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

// What a copy said: 'H' it holds the lock, 'R' it was refused with kAlreadyOpenText, '?' anything
// else.
char Verdict(bool taken, const ScriptedMessages& messages) {
    if (taken) return 'H';
    return !messages.shown.empty() && messages.shown.back().text == kAlreadyOpenText ? 'R' : '?';
}

// A copy of the game in a child process, which takes the settings folder and gives it back when
// told, each of its steps on the lock slowed down at random (up to 1 ms) as on a loaded machine.
class ChildCopy {
public:
    ChildCopy(const QString& file, ScriptedMessages& messages, unsigned seed) {
        EXPECT_EQ(::pipe(orders_), 0);
        EXPECT_EQ(::pipe(replies_), 0);
        pid_ = ::fork();
        if (pid_ == 0) Run(file, messages, seed);
        ::close(orders_[0]);
        ::close(replies_[1]);
    }
    ChildCopy(const ChildCopy&) = delete;
    ChildCopy& operator=(const ChildCopy&) = delete;
    ~ChildCopy() {
        Order('E');
        int status = 0;
        EXPECT_EQ(::waitpid(pid_, &status, 0), pid_);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "ends as the program does";
        ::close(orders_[1]);
        ::close(replies_[0]);
    }

    // 'T' takes the settings folder (Oui to the question of another machine's lock), 'Q' gives
    // it back, 'E' ends the program.
    void Order(char order) const { EXPECT_EQ(::write(orders_[1], &order, 1), 1); }
    // After 'T': 'H' this copy holds the lock, 'R' it said that the game is already open, '?'
    // anything else. After 'Q': 'Q'.
    char Reply() const {
        char reply = '-';
        return ::read(replies_[0], &reply, 1) == 1 ? reply : '-';
    }

private:
    [[noreturn]] void Run(const QString& file, ScriptedMessages& messages, unsigned seed) {
        SetEndProgramHook({});
        std::minstd_rand random(seed);
        SetLockStepHook([&](LockStep) {
            ::usleep(static_cast<useconds_t>(random() % 1000));
            return 0;
        });
        for (;;) {
            char order = 'E';
            if (::read(orders_[0], &order, 1) != 1 || order == 'E') EndProgram();
            char reply = 'Q';
            if (order == 'T') {
                messages.shown.clear();
                messages.answers = {kAnswerYes};
                reply = Verdict(TakeSettingsFolder(file), messages);
            } else {
                ReleaseSettingsFolder();
            }
            if (::write(replies_[1], &reply, 1) != 1) EndProgram();
        }
    }

    int orders_[2] = {-1, -1};
    int replies_[2] = {-1, -1};
    pid_t pid_ = -1;
};

class SingleCopyTest : public SeamsTest {
protected:
    void TearDown() override {
        SetLockStepHook({});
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
        EXPECT_TRUE(LockedByACopy(lockName)) << "held while the copy runs";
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
        // Another copy runs (one of the versions that made its lock through Qt): nothing of its
        // writes is touched.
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
        {"a longer lock", [&] { WriteBytes(lockName, DeadCopysLock() + QByteArray(5000, 'x')); }},
        {"a link to nowhere",
         [&] { ASSERT_TRUE(QFile::link(elsewhere.filePath("verrou"), lockName)); }},
        {"a link to a file of the player's",
         [&] {
             WriteBytes(elsewhere.filePath("notes.txt"), "mes notes");
             ASSERT_TRUE(QFile::link(elsewhere.filePath("notes.txt"), lockName));
         }},
        {"a second name of a file of the player's",
         [&] {
             WriteBytes(elsewhere.filePath("notes.txt"), "mes notes");
             ASSERT_EQ(::link(QFile::encodeName(elsewhere.filePath("notes.txt")).constData(),
                              QFile::encodeName(lockName).constData()),
                       0);
         }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(lockName).constData(), 0600), 0); }},
    };
    // Some network disks lock no folder, which guards the removal of links and pipes.
    for (const bool folderLocks : {true, false}) {
        SetLockStepHook(
            [&](LockStep step) { return !folderLocks && step == LockStep::Guard ? EBADF : 0; });
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (folderLocks ? "" : ", a folder without locks"));
            QFile::remove(lockName);
            c.make();
            EXPECT_TRUE(TakeSettingsFolder(file));
            EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
            ExpectHeld();
            EXPECT_FALSE(QFile::exists(elsewhere.filePath("verrou"))) << "nothing made elsewhere";
            ReleaseSettingsFolder();
        }
    }
    EXPECT_EQ(Bytes(elsewhere.filePath("notes.txt")), "mes notes");
}

TEST_F(SingleCopyTest, AGarbledProcessNumberNeverReadsAsALiveCopy) {
    for (const char* pid : {"4294967295", "18446744073709551615", "-1", "0", "99999999999"}) {
        // On a disk without file locks no lock can work: the game runs without one.
        for (const bool diskLocks : {true, false}) {
            SCOPED_TRACE(std::string(pid) + (diskLocks ? "" : ", a disk without file locks"));
            SetLockStepHook(
                [&](LockStep step) { return !diskLocks && step == LockStep::Lock ? ENOLCK : 0; });
            const QByteArray lock = LockLines(pid);
            WriteBytes(lockName, lock);
            EXPECT_TRUE(TakeSettingsFolder(file));
            EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
            if (diskLocks)
                ExpectHeld();
            else
                EXPECT_EQ(Bytes(lockName), lock);
            ReleaseSettingsFolder();
        }
    }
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

    // Some network disks show a copy of another machine holding its lock: Oui cannot take it.
    messages.shown.clear();
    messages.answers = {kAnswerYes};
    const int theirs = ::open(QFile::encodeName(lockName).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(::flock(theirs, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(TakeSettingsFolder(file));
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, kAlreadyOpenText);
    EXPECT_EQ(Bytes(lockName), lock);
    ::close(theirs);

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

// Rounds of copies started at the same instant, each step of each on the lock slowed down at
// random, go through the ways their steps interleave: exactly one of them runs, and the other says
// that the game is already open.
TEST_F(SingleCopyTest, OfCopiesStartedTogetherOneRuns) {
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"nothing", [] {}},
        {"a dead copy's lock", [&] { WriteBytes(lockName, DeadCopysLock()); }},
        {"the empty lock of a copy that died at once", [&] { WriteBytes(lockName, ""); }},
        {"another machine's lock, opened anyway",
         [&] { WriteBytes(lockName, "4242\ntavelune\nportable-de-zoe\n"); }},
        {"a link", [&] { ASSERT_TRUE(QFile::link(dir.filePath("ailleurs"), lockName)); }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(lockName).constData(), 0600), 0); }},
    };
    const ChildCopy first(file, messages, 1);
    const ChildCopy second(file, messages, 2);
    for (const auto& c : cases) {
        for (int round = 0; round < 40; ++round) {
            SCOPED_TRACE(std::string(c.what) + ", round " + std::to_string(round));
            QFile::remove(lockName);
            c.make();
            first.Order('T');
            second.Order('T');
            std::string verdicts = {first.Reply(), second.Reply()};
            std::sort(verdicts.begin(), verdicts.end());
            EXPECT_EQ(verdicts, "HR");
            EXPECT_TRUE(LockedByACopy(lockName));
            first.Order('Q');
            second.Order('Q');
            EXPECT_EQ(std::string({first.Reply(), second.Reply()}), "QQ");
            EXPECT_FALSE(QFileInfo::exists(lockName)) << "the copy that ran gave it back";
            if (HasFailure()) return;
        }
    }
}

// A copy that quits just as two others start leaves at most one of them running: its end never
// removes the lock that one of them took.
TEST_F(SingleCopyTest, OfCopiesStartedAsAnotherQuitsAtMostOneRuns) {
    const ChildCopy quitting(file, messages, 3);
    const ChildCopy first(file, messages, 4);
    const ChildCopy second(file, messages, 5);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        quitting.Order('T');
        ASSERT_EQ(quitting.Reply(), 'H');
        quitting.Order('Q');
        first.Order('T');
        second.Order('T');
        EXPECT_EQ(quitting.Reply(), 'Q');
        std::string verdicts = {first.Reply(), second.Reply()};
        std::sort(verdicts.begin(), verdicts.end());
        EXPECT_TRUE(verdicts == "HR" || verdicts == "RR") << verdicts;
        EXPECT_EQ(LockedByACopy(lockName), verdicts == "HR");
        first.Order('Q');
        second.Order('Q');
        EXPECT_EQ(std::string({first.Reply(), second.Reply()}), "QQ");
        EXPECT_FALSE(QFileInfo::exists(lockName));
        if (HasFailure()) return;
    }
}

TEST_F(SingleCopyTest, TheEndOfTheProgramGivesTheLockBack) {
    ASSERT_TRUE(TakeSettingsFolder(file));
    EXPECT_THROW(EndProgram(), ProgramEnded);
    EXPECT_FALSE(QFileInfo::exists(lockName));
    QLockFile next(lockName);
    EXPECT_TRUE(next.tryLock(0)) << "the next copy takes it at once";
}

TEST_F(SingleCopyTest, TheEndLeavesTheLockOfAnotherCopy) {
    ASSERT_TRUE(TakeSettingsFolder(file));
    // This copy's lock removed meanwhile (by hand), and another copy's made at its name.
    ASSERT_TRUE(QFile::remove(lockName));
    QLockFile other(lockName);
    ASSERT_TRUE(other.tryLock(0));
    const QByteArray theirs = Bytes(lockName);
    EXPECT_THROW(EndProgram(), ProgramEnded);
    EXPECT_EQ(Bytes(lockName), theirs);
    EXPECT_TRUE(LockedByACopy(lockName));
}

TEST_F(SingleCopyTest, TheRealEndOfTheProgramGivesTheLockBack) {
    ExpectRealEnd([&] {
        if (TakeSettingsFolder(file)) EndProgram();
    });
    EXPECT_FALSE(QFileInfo::exists(lockName));
}

} // namespace

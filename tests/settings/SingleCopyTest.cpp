// One copy of the game at a time, on real lock files in a temporary folder: a live copy keeps the
// others out, whatever else stands at the lock's name is taken over or asked about, copies started
// together never both run, and a normal end gives the lock back.
#include "settings/SingleCopy.h"

#include "common/EndProgram.h"
#include "settings/LockText.h"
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
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/prctl.h>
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

    // Some network disks show a copy of another machine holding its lock: the game is open.
    messages.shown.clear();
    messages.answers = {kAnswerYes};
    const int theirs = ::open(QFile::encodeName(lockName).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(::flock(theirs, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(TakeSettingsFolder(file));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kAlreadyOpenText);
    EXPECT_EQ(Bytes(lockName), lock);
    ::close(theirs);

    messages.shown.clear();
    messages.answers = {kAnswerYes};
    EXPECT_TRUE(TakeSettingsFolder(file));
    EXPECT_EQ(messages.shown.size(), 1u);
    ExpectHeld();
}

// Over a disk shared between machines that do not share their locks, another machine's copy may
// quit while the player is asked about its lock, and lock files that its copy removed then fail
// to lock (ESTALE) as on such disks: the lock is held from before the question to the answer, so
// that no copy started meanwhile runs too, and Non gives it back as it stands.
TEST_F(SingleCopyTest, AnotherMachinesLockIsHeldWhileThePlayerIsAsked) {
    const QByteArray theirs = "4242\ntavelune\nportable-de-zoe\n";
    SetLockStepHook([&](LockStep step) {
        return step == LockStep::Lock && !QFileInfo::exists(lockName) ? ESTALE : 0;
    });
    bool theyQuit = false;
    bool heldWhileAsked = false;
    messages.whileOpen = [&](const ScriptedMessages::Box&) {
        heldWhileAsked = LockedByACopy(lockName);
        if (theyQuit) QFile::remove(lockName);
    };
    const struct {
        const char* what;
        std::int16_t answer;
        bool quit;
    } cases[] = {
        {"Non", kAnswerNo, false},
        {"Oui", kAnswerYes, false},
        {"Oui once that copy quit", kAnswerYes, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(lockName, theirs);
        messages.shown.clear();
        messages.answers = {c.answer};
        theyQuit = c.quit;
        heldWhileAsked = false;
        const bool taken = TakeSettingsFolder(file);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_NE(messages.shown[0].text.find("portable-de-zoe"), std::string::npos);
        EXPECT_TRUE(heldWhileAsked);
        EXPECT_EQ(taken, c.answer == kAnswerYes);
        if (taken) {
            ExpectHeld();
            ReleaseSettingsFolder();
        } else {
            EXPECT_EQ(Bytes(lockName), theirs) << "left as it stands";
            EXPECT_FALSE(LockedByACopy(lockName)) << "given back";
        }
    }
}

TEST_F(SingleCopyTest, ALockThisProgramWroteOnAnotherMachineIsAskedAbout) {
    ASSERT_NE(QSysInfo::machineHostName(), QStringLiteral("machine-a"));
    WriteBytes(lockName, OwnLockText(QStringLiteral("machine-a")));
    messages.answers = {kAnswerNo};
    EXPECT_FALSE(TakeSettingsFolder(file));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("« machine-a »"), std::string::npos)
        << messages.shown[0].text;
}

// Only a disk without file locks lets the game run without one; a file changed meanwhile is
// tried again; any other failure may hide a live copy's lock, and the game is said to be open.
TEST_F(SingleCopyTest, EachFailureOfTheDiskHasItsOutcome) {
    enum class Outcome { Held, Unlocked, Open };
    const struct {
        LockStep step;
        int error;
        bool once; // only the first such step fails, as when a file changed just then
        Outcome outcome;
    } cases[] = {
        {LockStep::Lock, ENOLCK, false, Outcome::Unlocked},
        {LockStep::Lock, EOPNOTSUPP, false, Outcome::Unlocked},
        {LockStep::Lock, ENOTSUP, false, Outcome::Unlocked},
        {LockStep::Lock, ENOSYS, false, Outcome::Unlocked},
        {LockStep::Lock, ESTALE, true, Outcome::Held},
        {LockStep::Lock, EIO, false, Outcome::Open},
        {LockStep::Lock, EINVAL, false, Outcome::Open},
        {LockStep::Lock, EBADF, false, Outcome::Open},
        {LockStep::Check, ESTALE, true, Outcome::Held},
        {LockStep::Check, EIO, false, Outcome::Open},
        {LockStep::Open, ESTALE, true, Outcome::Held},
        {LockStep::Open, ENOSPC, false, Outcome::Unlocked},
        {LockStep::Open, EMFILE, false, Outcome::Open},
        {LockStep::Open, EIO, false, Outcome::Open},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("step " + std::to_string(static_cast<int>(c.step)) + ", " +
                     std::strerror(c.error) + (c.once ? ", once" : ""));
        bool failed = false;
        SetLockStepHook([&](LockStep step) {
            if (step != c.step || (c.once && failed)) return 0;
            failed = true;
            return c.error;
        });
        const QByteArray lock = DeadCopysLock();
        WriteBytes(lockName, lock);
        messages.shown.clear();
        const bool taken = TakeSettingsFolder(file);
        SetLockStepHook({});
        EXPECT_TRUE(failed);
        EXPECT_EQ(taken, c.outcome != Outcome::Open);
        switch (c.outcome) {
        case Outcome::Held:
            EXPECT_TRUE(messages.shown.empty());
            ExpectHeld();
            break;
        case Outcome::Unlocked:
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_EQ(Bytes(lockName), lock);
            EXPECT_FALSE(LockedByACopy(lockName));
            break;
        case Outcome::Open:
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, kAlreadyOpenText);
            EXPECT_EQ(Bytes(lockName), lock);
            EXPECT_FALSE(LockedByACopy(lockName));
            break;
        }
        ReleaseSettingsFolder();
    }
}

// A copy that starts another program (a browser for a look-up) and then dies: the program, which
// outlives it, holds nothing of the lock, and the next copy takes it.
TEST_F(SingleCopyTest, AProgramThatACopyStartedKeepsNoLock) {
    // The program is adopted by this process when the copy dies, to be ended and waited for.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    int pids[2];
    ASSERT_EQ(::pipe2(pids, O_CLOEXEC), 0);
    const pid_t copy = ::fork();
    if (copy == 0) {
        if (!TakeSettingsFolder(file)) std::_Exit(1);
        // Closed by the start of the program: its end reads nothing once the program runs.
        int started[2];
        if (::pipe2(started, O_CLOEXEC) != 0) std::_Exit(2);
        const pid_t program = ::fork();
        if (program == 0) {
            ::execl("/bin/sleep", "sleep", "100000", static_cast<char*>(nullptr));
            const char failed = 'x';
            std::_Exit(::write(started[1], &failed, 1) == 1 ? 127 : 126);
        }
        ::close(started[1]);
        char failed = '-';
        if (program < 0 || ::read(started[0], &failed, 1) != 0) std::_Exit(3);
        if (::write(pids[1], &program, sizeof program) != sizeof program) std::_Exit(4);
        std::_Exit(0); // dies without giving the lock back
    }
    ::close(pids[1]);
    pid_t program = -1;
    const bool told = ::read(pids[0], &program, sizeof program) == sizeof program;
    ::close(pids[0]);
    int status = -1;
    EXPECT_EQ(::waitpid(copy, &status, 0), copy);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(TakeSettingsFolder(file));
    EXPECT_TRUE(messages.shown.empty());
    ExpectHeld();
    if (told) {
        ::kill(program, SIGKILL);
        EXPECT_EQ(::waitpid(program, &status, 0), program);
    }
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 0), 0);
}

// Who owns the lock of the cases below, and its folder.
enum class Owner {
    Player,  // the folder is the player's
    Another, // another user's folder, closed to the player
    Shared,  // another user's folder where all may make files, but remove only their own
};

// Runs TakeSettingsFolder on `lockFile`'s folder as a user who does not own the lock, in a
// process of its own when the tests run as root, and checks it with `check`, which says what
// went wrong (empty: nothing).
void AsAnotherUser(const QString& root, const QString& settingsFile, Owner folderOwner,
                   const std::function<std::string()>& check) {
    const QByteArray folder = QFile::encodeName(QFileInfo(settingsFile).absolutePath());
    if (::geteuid() != 0) {
        // The player's own lock, which its mode closes to them as well; no folder is shared.
        if (folderOwner == Owner::Shared) return;
        ASSERT_EQ(::chmod(folder.constData(), folderOwner == Owner::Player ? 0755 : 0555), 0);
        const std::string wrong = check();
        ReleaseSettingsFolder();
        ::chmod(folder.constData(), 0755);
        EXPECT_EQ(wrong, "");
        return;
    }
    ASSERT_EQ(::chmod(QFile::encodeName(root).constData(), 0755), 0);
    if (folderOwner == Owner::Player) {
        ASSERT_EQ(::chown(folder.constData(), 65534, 65534), 0);
    }
    ASSERT_EQ(::chmod(folder.constData(), folderOwner == Owner::Shared ? 01777 : 0755), 0);
    EXPECT_EXIT(
        {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(2);
            const std::string wrong = check();
            if (!wrong.empty()) std::fprintf(stderr, "%s\n", wrong.c_str());
            std::_Exit(wrong.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A lock left by another user that the player may not write (its mode says so), or not even
// read: made anew in the player's own folder; elsewhere held as it stands when it can be read,
// and where it can neither be read nor removed the game runs without a lock, as where no lock
// can be made.
TEST_F(SingleCopyTest, AnotherUsersLockIsMadeAnewInThePlayersFolder) {
    enum class Outcome { MadeAnew, HeldAsItStands, Unlocked };
    const struct {
        const char* what;
        mode_t mode;
        Owner folder;
        Outcome outcome;
    } cases[] = {
        {"a lock the player may read, in their folder", 0444, Owner::Player, Outcome::MadeAnew},
        {"a lock the player may read, in another's folder", 0444, Owner::Another,
         Outcome::HeldAsItStands},
        {"a lock the player may read, in a shared folder", 0444, Owner::Shared,
         Outcome::HeldAsItStands},
        {"a lock the player may not read, in their folder", 0000, Owner::Player, Outcome::MadeAnew},
        {"a lock the player may not read, in another's folder", 0000, Owner::Another,
         Outcome::Unlocked},
        {"a lock the player may not read, in a shared folder", 0000, Owner::Shared,
         Outcome::Unlocked},
    };
    const QString folder = dir.filePath("joueur");
    const QString settings = folder + "/QXvane.ini";
    const QString lock = folder + "/QXvane.verrou";
    const QByteArray theirs = DeadCopysLock();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir(folder).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(folder));
        WriteBytes(lock, theirs);
        ASSERT_EQ(::chmod(QFile::encodeName(lock).constData(), c.mode), 0);
        AsAnotherUser(dir.path(), settings, c.folder, [&]() -> std::string {
            messages.shown.clear();
            if (!TakeSettingsFolder(settings)) return "not taken";
            if (!messages.shown.empty()) return "told: " + messages.shown.front().text;
            struct stat status {};
            if (::lstat(QFile::encodeName(lock).constData(), &status) != 0) return "no lock";
            const bool own = status.st_uid == ::geteuid() && (status.st_mode & 0200) != 0;
            const bool named = Bytes(lock).startsWith(QByteArray::number(::getpid()) + "\n");
            switch (c.outcome) {
            case Outcome::MadeAnew:
                if (!own || !named) return "not made anew";
                break;
            case Outcome::HeldAsItStands:
                if (own || Bytes(lock) != theirs) return "not left as it stands";
                break;
            case Outcome::Unlocked:
                return LockedByACopy(lock) ? "held" : "";
            }
            return LockedByACopy(lock) ? "" : "not held";
        });
        if (c.outcome != Outcome::MadeAnew) {
            EXPECT_EQ(Bytes(lock), theirs);
        }
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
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

// A power cut just after a save leaves the old settings file or the new one, never an empty one:
// the new file's data reaches the disk before it takes the old one's place, and the folder's new
// entry right after. Seen through this test program's own stand-ins for the system's calls, which
// note the files that each call is made on while a test asks them to, and pass every call on.
#include "settings/SettingsFile.h"
#include "support/qt/FileBytes.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// A call on a file: which call, and the file (its disk and number).
struct Call {
    std::string what;
    dev_t device = 0;
    ino_t inode = 0;
};

bool noting = false;

std::vector<Call>& Calls() {
    static std::vector<Call> calls;
    return calls;
}

void Note(const char* what, const struct stat& status) {
    Calls().push_back({what, status.st_dev, status.st_ino});
}

void NoteDescriptor(const char* what, int fd) {
    struct stat status {};
    if (noting && ::fstat(fd, &status) == 0) Note(what, status);
}

void NotePath(const char* what, int folder, const char* path) {
    struct stat status {};
    if (noting && ::fstatat(folder, path, &status, AT_SYMLINK_NOFOLLOW) == 0) Note(what, status);
}

template <class Function> Function* Next(const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd) {
    static auto* const next = Next<int(int)>("fsync");
    NoteDescriptor("sync", fd);
    return next(fd);
}

extern "C" int fdatasync(int fd) {
    static auto* const next = Next<int(int)>("fdatasync");
    NoteDescriptor("sync", fd);
    return next(fd);
}

extern "C" int rename(const char* from, const char* to) {
    static auto* const next = Next<int(const char*, const char*)>("rename");
    NotePath("rename", AT_FDCWD, from);
    return next(from, to);
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    static auto* const next = Next<int(int, const char*, int, const char*)>("renameat");
    NotePath("rename", fromFolder, from);
    return next(fromFolder, from, toFolder, to);
}

namespace {

// The calls made on `status`'s file.
std::vector<std::size_t> CallsOn(const char* what, const struct stat& status) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < Calls().size(); ++i)
        if (Calls()[i].what == what && Calls()[i].device == status.st_dev &&
            Calls()[i].inode == status.st_ino)
            found.push_back(i);
    return found;
}

TEST(SettingsFileDurabilityTest, TheNewFileIsOnDiskBeforeItTakesTheOldOnesPlace) {
    QTemporaryDir dir;
    const QString file = dir.filePath("QXvane.ini");
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "over an older file" : "a new file");
        QFile::remove(file);
        if (older) WriteBytes(file, "[Options]\n01NomDuJoueur=Max\n");
        const QByteArray bytes = "[Options]\n01NomDuJoueur=Zoé\n";
        Calls().clear();
        noting = true;
        ReplaceSettingsFile(file, bytes);
        noting = false;
        EXPECT_EQ(Bytes(file), bytes);

        struct stat written {};
        struct stat folder {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &written), 0);
        ASSERT_EQ(::stat(QFile::encodeName(dir.path()).constData(), &folder), 0);
        const std::vector<std::size_t> renames = CallsOn("rename", written);
        ASSERT_EQ(renames.size(), 1u) << "the new file renamed once, over the old one";
        const std::vector<std::size_t> fileSyncs = CallsOn("sync", written);
        const std::vector<std::size_t> folderSyncs = CallsOn("sync", folder);
        EXPECT_TRUE(!fileSyncs.empty() && fileSyncs.front() < renames[0])
            << "its data on disk before the rename";
        EXPECT_TRUE(!folderSyncs.empty() && folderSyncs.back() > renames[0])
            << "the folder on disk after it";
    }
}

} // namespace

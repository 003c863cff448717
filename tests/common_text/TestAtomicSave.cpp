#include "tests/common_text/FullDisk.h"
#include "tests/shared/QStringPrinting.h"
#include "tests/shared/TestFiles.h"

#include "common/text/AtomicSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

void WriteFile(const QString& name, const QByteArray& bytes) {
    ASSERT_TRUE(WriteBytes(name, bytes));
}

QByteArray ReadFile(const QString& name) {
    return ReadBytes(name, "<unreadable>");
}

// Every name in the folder, hidden ones included.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// An old file with a different byte at every place, so that a cut or shifted copy shows.
QByteArray OldContent() {
    QByteArray bytes;
    for (int i = 0; i < 3000; ++i)
        bytes.append(char('a' + i % 26 + (i / 26) % 3));
    return bytes;
}

} // namespace

TEST(AtomicSave, CreatesAndReplacesAFile) {
    QTemporaryDir dir;
    const QString name = dir.filePath("a.htm");
    EXPECT_EQ(SaveAtomically(name, "one"), "");
    EXPECT_EQ(ReadFile(name), "one");
    EXPECT_EQ(SaveAtomically(name, QByteArray("t\0o", 3)), "");
    EXPECT_EQ(ReadFile(name), QByteArray("t\0o", 3));
    EXPECT_EQ(SaveAtomically(name, ""), "");
    EXPECT_EQ(ReadFile(name), "");
    EXPECT_EQ(Entries(dir.path()), QStringList{"a.htm"});
}

TEST(AtomicSave, KeepsThePermissionsOfTheReplacedFile) {
    QTemporaryDir dir;
    const QString name = dir.filePath("a.htm");
    WriteFile(name, "old");
    ASSERT_EQ(chmod(name.toLocal8Bit().constData(), 0604), 0);
    EXPECT_EQ(SaveAtomically(name, "new"), "");
    struct stat status {};
    ASSERT_EQ(stat(name.toLocal8Bit().constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0604u);
}

TEST(AtomicSave, AMissingFolderGivesTheSystemsReason) {
    QTemporaryDir dir;
    const QString reason = SaveAtomically(dir.filePath("no/such/a.htm"), "x");
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("no")));
}

TEST(AtomicSave, AReadOnlyFileIsNotReplacedEvenByRoot) {
    QTemporaryDir dir;
    const QString name = dir.filePath("old.htm");
    WriteFile(name, "old");
    QFile::setPermissions(name, QFile::ReadOwner | QFile::ReadGroup);
    EXPECT_EQ(SaveAtomically(name, "new"), SaveTexts::ReadOnly());
    EXPECT_EQ(ReadFile(name), "old");
    EXPECT_EQ(Entries(dir.path()), QStringList{"old.htm"});
}

// Each target exists and is no regular file: it is refused before anything is written, also by
// root, and stays what it was.
TEST(AtomicSave, ATargetThatIsNoRegularFileIsRefused) {
    struct TTarget {
        const char* Name;
        std::function<bool(const QString&)> Make; // false: cannot be made here
    };
    const auto fifo = [](const QString& path) { return mkfifo(path.toLocal8Bit().constData(), 0644) == 0; };
    // The same device as /dev/null, made in the test's folder, so that a failure hurts nothing.
    const auto device = [](const QString& path) {
        return mknod(path.toLocal8Bit().constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    };
    const TTarget targets[] = {
        {"fifo", fifo},
        {"folder", [](const QString& path) { return QDir().mkdir(path); }},
        {"device", device},
        {"link-to-fifo",
         [&](const QString& path) { return fifo(path + ".target") && QFile::link(path + ".target", path); }},
        {"link-to-device",
         [&](const QString& path) {
             return device(path + ".target") && QFile::link(path + ".target", path);
         }},
    };
    for (const TTarget& target : targets) {
        SCOPED_TRACE(target.Name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(target.Name));
        if (!target.Make(path)) {
            EXPECT_TRUE(QByteArray(target.Name).contains("device") && geteuid() != 0)
                << "only a device node needs root to be made";
            continue;
        }
        struct stat before {};
        ASSERT_EQ(stat(path.toLocal8Bit().constData(), &before), 0);
        const QStringList entries = Entries(dir.path());
        EXPECT_EQ(SaveAtomically(path, "x"), SaveTexts::NotARegularFile());
        struct stat after {};
        ASSERT_EQ(stat(path.toLocal8Bit().constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_rdev, before.st_rdev);
        EXPECT_EQ(Entries(dir.path()), entries);
    }
}

// A link that leads round in a loop resolves to no file: it is refused and stays the link it was,
// while a link to a file still to be made is followed, as before.
TEST(AtomicSave, ALinkLoopIsRefused) {
    const struct {
        const char* Name;
        QStringList Links; // each link of the folder, as "NAME>TARGET"; the first is the save's target
    } cases[] = {
        {"to itself", {"loop>loop"}},
        {"two links", {"a>b", "b>a"}},
        {"into a loop", {"into>a", "a>b", "b>a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir dir;
        for (const QString& link : c.Links)
            ASSERT_TRUE(QFile::link(link.section(u'>', 1), dir.filePath(link.section(u'>', 0, 0))));
        const QString target = dir.filePath(c.Links.first().section(u'>', 0, 0));
        const QStringList entries = Entries(dir.path());
        EXPECT_EQ(SaveAtomically(target, "x"), SaveTexts::NotARegularFile());
        EXPECT_EQ(RefusedTarget(QFileInfo(target)), SaveTexts::NotARegularFile());
        for (const QString& link : c.Links)
            EXPECT_EQ(QFile::symLinkTarget(dir.filePath(link.section(u'>', 0, 0))),
                      dir.filePath(link.section(u'>', 1)));
        EXPECT_EQ(Entries(dir.path()), entries);
    }

    QTemporaryDir dir;
    ASSERT_TRUE(QFile::link(QStringLiteral("new.htm"), dir.filePath("link")));
    EXPECT_EQ(SaveAtomically(dir.filePath("link"), "x"), QString());
    EXPECT_EQ(ReadFile(dir.filePath("new.htm")), "x");
    EXPECT_TRUE(QFileInfo(dir.filePath("link")).isSymLink());
}

// A limit on the size of the files this process writes: the write fails part-way, without root.
TEST(AtomicSave, AWriteCutShortLeavesTheOldFileWhole) {
    QTemporaryDir dir;
    const QString name = dir.filePath("old.htm");
    WriteFile(name, OldContent());
    QString reason;
    ASSERT_NO_FATAL_FAILURE(WriteUnderSizeLimit(
        4096, [&] { return SaveAtomically(name, QByteArray(100000, 'x')); }, reason));
    EXPECT_EQ(reason, qt_error_string(EFBIG));
    EXPECT_EQ(ReadFile(name), OldContent());
    EXPECT_EQ(Entries(dir.path()), QStringList{"old.htm"});
}

// On a full file system: (a) a small output that a buffer would hold, with no room at all;
// (b) an output larger than the room that is left. Both fail with the system's reason, and the
// old file stays byte for byte as it was, with no new file beside it.
TEST(AtomicSave, AFullDiskLeavesTheOldFileWhole) {
    if (!OnFullDisk())
        return RunOnFullDisk();
    const QString folder = FullDiskFolder();
    const QString name = QDir(folder).filePath("old.htm");
    WriteFile(name, OldContent());
    const struct {
        const char* What;
        qint64 Free;
        QByteArray Output;
    } cases[] = {
        {"small output, no room", 0, QByteArray(100, 's')},
        {"output larger than the room", 8192, QByteArray(20000, 'l')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_TRUE(FillDisk(folder, c.Free));
        EXPECT_EQ(SaveAtomically(name, c.Output), qt_error_string(ENOSPC));
        EXPECT_EQ(ReadFile(name), OldContent());
        EXPECT_EQ(Entries(folder), (QStringList{"filler", "old.htm"}));
    }
    // With room again the same save succeeds: the failures above were the disk's.
    ASSERT_TRUE(QFile::remove(QDir(folder).filePath("filler")));
    EXPECT_EQ(SaveAtomically(name, cases[1].Output), "");
    EXPECT_EQ(ReadFile(name), cases[1].Output);
}

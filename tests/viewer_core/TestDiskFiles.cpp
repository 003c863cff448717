/*
 * Tests TDiskFiles, the viewer's disk access, whose Write, Read and Rename return an empty text on
 * success and a reason otherwise. Most tests check that a refused or failed write leaves the old
 * file byte for byte as it was, and that no extra file is left in the folder. The full-disk cases
 * use either a limit on file size for this process or a small tmpfs. The last of these also drives
 * a TViewerDocument built on the same TDiskFiles, to check that Save hands the disk's reason to
 * the user and keeps the caption.
 */
#include "viewer/core/DiskFiles.h"
#include "viewer/core/ViewerDocument.h"

#include "tests/common_text/FullDisk.h"
#include "tests/shared/TestFiles.h"
#include "tests/viewer_core/Fakes.h"

#include "common/text/AtomicSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void WriteFile(const QString& name, const QByteArray& bytes) {
    // ASSERT_TRUE in a void helper returns only from the helper, so a failed setup write stops the
    // calling test only when the call is wrapped in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(WriteBytes(name, bytes));
}

QByteArray ReadFile(const QString& name) {
    return ReadBytes(name, "<unreadable>");
}

// The file holds "old"; once locked (the file or its folder) has only the permissions given, a
// write of "new" is refused and the file keeps "old".
void ExpectRefusedOnceLocked(const QString& name, const QString& locked, QFile::Permissions permissions) {
    TDiskFiles files;
    WriteFile(name, "old");
    // The lock comes after "old" is written, so the setup write itself is not refused.
    QFile::setPermissions(locked, permissions);
    EXPECT_NE(files.Write(name, "new"), "");
    EXPECT_EQ(ReadFile(name), "old");
}

} // namespace

TEST(DiskFiles, WritesAndReadsBack) {
    QTemporaryDir dir;
    TDiskFiles files;
    const QString name = dir.filePath("a.html");
    EXPECT_EQ(files.Write(name, "one"), "");
    EXPECT_EQ(files.Write(name, "two"), "");
    QByteArray bytes;
    EXPECT_EQ(files.Read(name, bytes), "");
    EXPECT_EQ(bytes, "two");
    EXPECT_TRUE(files.Exists(name));
    // A folder does not count as existing, even though it is there on disk.
    EXPECT_FALSE(files.Exists(dir.path()));
}

TEST(DiskFiles, ReadRefusesWhatIsNoReadableFile) {
    QTemporaryDir dir;
    TDiskFiles files;
    // The buffer is filled beforehand so the last check can show that a refused Read leaves it
    // untouched.
    QByteArray bytes = "kept";
    EXPECT_NE(files.Read(dir.filePath("missing"), bytes), "");
    EXPECT_NE(files.Read(dir.path(), bytes), "");
    EXPECT_EQ(bytes, "kept");
}

TEST(DiskFiles, AReadOnlyFileOrFolderIsNotWritten) {
    // Root ignores the folder's permission bits, so the folder case would be written and fail
    // here.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    QTemporaryDir dir;
    const QString name = dir.filePath("old.html");
    ExpectRefusedOnceLocked(name, name, QFile::ReadOwner);

    QDir().mkdir(dir.filePath("locked"));
    ExpectRefusedOnceLocked(dir.filePath("locked/old.html"), dir.filePath("locked"),
                            QFile::ReadOwner | QFile::ExeOwner);
    // Write permission is given back so QTemporaryDir can delete the folder and its file when it
    // goes out of scope.
    QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// There is no root skip here: as root the read-only bits do not stop an open, so this passes for
// root only if Write itself refuses the read-only file.
TEST(DiskFiles, AReadOnlyFileIsNotReplacedEvenByRoot) {
    QTemporaryDir dir;
    const QString name = dir.filePath("old.html");
    ExpectRefusedOnceLocked(name, name, QFile::ReadOwner);
}

TEST(DiskFiles, ADeviceIsNotReplaced) {
    QTemporaryDir dir;
    TDiskFiles files;
    EXPECT_NE(files.Write("/dev/null", "x"), "");
    EXPECT_NE(files.Write(dir.path(), "x"), "");
    // The refused write must not have replaced the folder with a file.
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

// A disk that fills up during the write, made by a limit on the size of files this process writes.
TEST(DiskFiles, AFullDiskLeavesTheOldFileWhole) {
    QTemporaryDir dir;
    TDiskFiles files;
    const QString name = dir.filePath("old.html");
    WriteFile(name, "old");
    QString reason;
    // ASSERT_NO_FATAL_FAILURE stops this test if the helper fails fatally. The 100000 bytes are
    // far over the 4096-byte limit, so the write cannot complete.
    ASSERT_NO_FATAL_FAILURE(WriteUnderSizeLimit(
        4096, [&] { return files.Write(name, QByteArray(100000, 'x')); }, reason));
    EXPECT_NE(reason, "");
    EXPECT_EQ(ReadFile(name), "old");
    // Only the original file is listed, so any temporary file made during the failed write was
    // removed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.html"});
}

TEST(DiskFiles, ATargetThatIsNoRegularFileIsRefusedWithTheSharedText) {
    QTemporaryDir dir;
    TDiskFiles files;
    const QString fifo = dir.filePath("fifo");
    // The fifo is a named pipe, not a regular file, so Write must refuse it.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0644), 0);
    // Both a fifo and a folder give exactly the shared NotARegularFile text, not just any
    // non-empty reason.
    EXPECT_EQ(files.Write(fifo, "x"), SaveTexts::NotARegularFile());
    EXPECT_EQ(files.Write(dir.path(), "x"), SaveTexts::NotARegularFile());
    // QDir::System is needed for the fifo to be listed at all. The list shows the fifo was neither
    // replaced nor joined by a temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"fifo"});
}

// The viewer's save on a really full disk (a tmpfs of 64 KB in a mount namespace of its own):
// a page that a buffer would hold and a page larger than the room left. The save says why, the
// caption stays, and the old file stays byte for byte as it was.
TEST(DiskFiles, AReallyFullDiskLeavesTheOldFileWholeAndTheSaveSaysWhy) {
    // Outside the prepared full disk, the test returns whatever RunOnFullDisk returns, and the
    // body below runs only where OnFullDisk holds.
    if (!OnFullDisk())
        return RunOnFullDisk();
    const QString folder = FullDiskFolder();
    const QString name = QDir(folder).filePath("old.html");
    const QByteArray old(3000, 'o');
    WriteFile(name, old);
    // Free is the room FillDisk leaves. Case one: 0 bytes for a 12-character page. Case two: 4096
    // bytes for 6000 characters, which toLatin1 turns into 6000 bytes, more than the room left.
    const struct {
        const char* What;
        qint64 Free;
        QString Page;
    } cases[] = {
        {"small page, no room", 0, QStringLiteral("<p>klein</p>")},
        {"page larger than the room", 4096, QString(6000, u'g')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_TRUE(FillDisk(folder, c.Free));
        TDiskFiles files;
        // The reason must be the system's own text for ENOSPC, so the user learns that the disk is
        // full.
        EXPECT_EQ(files.Write(name, c.Page.toLatin1()), qt_error_string(ENOSPC));
        EXPECT_EQ(ReadFile(name), old);

        TFakeDisplay display;
        TFakeClipboard clipboard;
        TFakeWindow window;
        TFakeUser user;
        TViewerDocument document(display, clipboard, files, window, user, folder);
        // A help folder without help keeps activation from loading a page before the paste.
        document.Activate(QDir(folder).filePath("no-help"));
        clipboard.Content = c.Page;
        document.Paste();
        // The caption is taken before the save, so a failed save can be shown to leave it
        // unchanged.
        const QString caption = window.Caption;
        // The fake user answers the save dialog with the old file's name, so the save targets that
        // file.
        user.SaveNames = {name};
        document.Save();
        ASSERT_EQ(user.Errors.size(), 1);
        EXPECT_TRUE(user.Errors[0].contains("niet bewaren")) << user.Errors[0].toStdString();
        EXPECT_TRUE(user.Errors[0].contains(qt_error_string(ENOSPC))) << user.Errors[0].toStdString();
        EXPECT_EQ(window.Caption, caption);
        EXPECT_EQ(ReadFile(name), old);
        // QDir::Hidden is included so a hidden temporary file would also show. Only the filler and
        // the old file may remain.
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{"filler", "old.html"}));
        // The filler is removed so the next case can fill the disk to its own level.
        QFile::remove(QDir(folder).filePath("filler"));
    }
}

TEST(DiskFiles, RenameRefusesAnExistingTarget) {
    QTemporaryDir dir;
    TDiskFiles files;
    WriteFile(dir.filePath("a"), "a");
    WriteFile(dir.filePath("b"), "b");
    // Renaming onto an existing file is refused, and both files keep their contents. Renaming to a
    // free name then succeeds.
    EXPECT_NE(files.Rename(dir.filePath("a"), dir.filePath("b")), "");
    EXPECT_EQ(ReadFile(dir.filePath("a")), "a");
    EXPECT_EQ(ReadFile(dir.filePath("b")), "b");
    EXPECT_EQ(files.Rename(dir.filePath("a"), dir.filePath("c")), "");
    EXPECT_EQ(ReadFile(dir.filePath("c")), "a");
}

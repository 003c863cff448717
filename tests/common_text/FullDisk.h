#pragma once
// A really full file system for a test: a 64 KB tmpfs in a private mount namespace.
//
// A test that needs one starts with
//     if (!OnFullDisk()) return RunOnFullDisk();
// In the test's own process RunOnFullDisk() runs the same test again in a child process under
// "unshare -m", with the tmpfs mounted on a fresh folder, and takes over the child's result; in
// the child OnFullDisk() is true and FullDiskFolder() names the tmpfs. Mounting needs root (as
// on CI); elsewhere the test is skipped and says why.

#include <QByteArray>
#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace FullDiskDetail {
constexpr const char* kFolderVariable = "KAARTLEGGING_FULL_DISK";
constexpr int kCannotMount = 77;

inline int RunChild(const std::vector<QByteArray>& arguments) {
    std::vector<char*> argv;
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace FullDiskDetail

inline QString FullDiskFolder() {
    return qEnvironmentVariable(FullDiskDetail::kFolderVariable);
}

inline bool OnFullDisk() {
    return !FullDiskFolder().isEmpty();
}

inline void RunOnFullDisk() {
    using namespace FullDiskDetail;
    if (geteuid() != 0)
        GTEST_SKIP() << "a tmpfs of its own needs root, to mount it in a private mount namespace";
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        GTEST_SKIP() << "unshare (util-linux) is not installed";
    if (RunChild({unshare.toLocal8Bit(), "-m", "true"}) != 0)
        GTEST_SKIP() << "unshare -m is not permitted here";
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(length, 0);
    QTemporaryDir mountPoint;
    ASSERT_TRUE(mountPoint.isValid());
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const QByteArray filter = QByteArray("--gtest_filter=") + test->test_suite_name() + '.' + test->name();
    setenv(kFolderVariable, mountPoint.path().toLocal8Bit().constData(), 1);
    const int status = RunChild({unshare.toLocal8Bit(), "-m", "--propagation", "private", "sh", "-c",
                                 "mount -t tmpfs -o size=64k tmpfs \"$1\" || exit 77; shift; exec \"$@\"",
                                 "sh", mountPoint.path().toLocal8Bit(), QByteArray(self, length), filter});
    unsetenv(kFolderVariable);
    if (status == kCannotMount)
        GTEST_SKIP() << "mount -t tmpfs failed in the private mount namespace";
    EXPECT_EQ(status, 0) << "the test failed on the full disk (its report is above)";
    // The mount went with the child's namespace: the folder here was never written.
    EXPECT_TRUE(QDir(mountPoint.path()).isEmpty());
}

// Fills the file system of the folder with a file "filler" until nothing more fits, then gives
// back leaveFree bytes. Returns whether the file system was found full.
inline bool FillDisk(const QString& folder, qint64 leaveFree = 0) {
    const QByteArray name = QDir(folder).filePath(QStringLiteral("filler")).toLocal8Bit();
    const int descriptor = open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (descriptor < 0)
        return false;
    const QByteArray block(4096, 'f');
    qint64 size = 0;
    ssize_t written = 0;
    while ((written = write(descriptor, block.constData(), size_t(block.size()))) > 0)
        size += written;
    const bool full = written < 0 && errno == ENOSPC;
    if (full && leaveFree > 0 && ftruncate(descriptor, size > leaveFree ? size - leaveFree : 0) != 0) {
        close(descriptor);
        return false;
    }
    return close(descriptor) == 0 && full;
}

// A disk that fills up during a write, without root: runs write with the size of the files this
// process writes limited to limit bytes (a larger write fails part-way, with EFBIG and no signal),
// and gives back what write returned in reason.
inline void WriteUnderSizeLimit(rlim_t limit, const std::function<QString()>& write, QString& reason) {
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = limit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    reason = write();
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);
}

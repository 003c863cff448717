#include "viewer/core/StartFile.h"
#include "viewer/core/ViewerDocument.h"

#include "tests/shared/TestFiles.h"
#include "tests/viewer_core/Fakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kReplacement = QString(QChar(0xFFFD));

// Makes a folder or file by the bytes of its name, which Qt cannot name.
void MakeFolder(const QByteArray& name) {
    ASSERT_EQ(::mkdir(name.constData(), 0700), 0) << name.toStdString();
}

void MakeFile(const QByteArray& name, const QByteArray& content) {
    const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(descriptor, 0) << name.toStdString();
    ASSERT_EQ(::write(descriptor, content.constData(), size_t(content.size())), content.size());
    ::close(descriptor);
}

// Runs in the folder for the test's while, as a relative name on the command line is taken.
class TWorkingFolder {
public:
    explicit TWorkingFolder(const QString& folder) : m_old(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~TWorkingFolder() { QDir::setCurrent(m_old); }

private:
    QString m_old;
};

// Removes a folder by the bytes of its name, with what it holds: QTemporaryDir cannot name what is not text.
int RemoveEntry(const char* path, const struct stat*, int, FTW*) {
    return ::remove(path);
}

void RemoveTree(const QByteArray& folder) {
    ::nftw(folder.constData(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

class StartFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        base = QFile::encodeName(root.path());
    }
    void TearDown() override { RemoveTree(base); }
    QTemporaryDir root;
    QByteArray base;
};

} // namespace

TEST_F(StartFile, ATextNameIsTakenAsItIs) {
    for (const QByteArray& argument : {QByteArray("spread.htm"), QByteArray("../a b/spread.htm"),
                                       QByteArray("/x/\xC3\xA9t\xC3\xA9.htm")}) {
        const TStartFile file = StartFileOf(argument);
        EXPECT_EQ(file.Name, QString::fromUtf8(argument));
        EXPECT_EQ(file.Caption, QString::fromUtf8(argument));
        EXPECT_TRUE(file.Folder.isEmpty());
    }
    EXPECT_TRUE(StartFileOf(QByteArray()).Name.isEmpty());
}

TEST_F(StartFile, ANameThatIsNotTextIsOpenedByItsBytes) {
    MakeFile(base + "/\xFF.htm", "<p>ff</p>");
    MakeFile(base + "/\xFE.htm", "<p>fe</p>");
    // Absolute, and relative to the working folder; two names that read the same as text stay apart.
    const TStartFile absolute = StartFileOf(base + "/\xFF.htm");
    EXPECT_EQ(ReadBytes(absolute.Name), "<p>ff</p>");
    EXPECT_EQ(absolute.Caption, root.path() + "/" + kReplacement + ".htm");
    EXPECT_EQ(absolute.Folder, root.path());
    TWorkingFolder working(root.path());
    const TStartFile relative = StartFileOf("\xFE.htm");
    EXPECT_EQ(ReadBytes(relative.Name), "<p>fe</p>");
    EXPECT_EQ(relative.Caption, kReplacement + ".htm");
    EXPECT_EQ(relative.Folder, root.path());
}

TEST_F(StartFile, AFolderThatIsNotTextIsReachedThroughItsOpenFolder) {
    MakeFolder(base + "/\xFE");
    MakeFolder(base + "/\xFE/len");
    MakeFile(base + "/\xFE/len/01.jpg", "picture");
    MakeFile(base + "/\xFE/\xFF.htm", "<img src=\"len/01.jpg\">");
    const TStartFile file = StartFileOf(base + "/\xFE/\xFF.htm");
    EXPECT_EQ(ReadBytes(file.Name), "<img src=\"len/01.jpg\">");
    EXPECT_EQ(file.Caption, root.path() + "/" + kReplacement + "/" + kReplacement + ".htm");
    EXPECT_EQ(ReadBytes(QDir(file.Folder).filePath("len/01.jpg")), "picture");
}

TEST_F(StartFile, AMissingNameIsLeftToTheReadToReport) {
    const TStartFile file = StartFileOf(base + "/\xFF-missing.htm");
    EXPECT_EQ(file.Name, file.Caption);
    EXPECT_FALSE(QFile::exists(file.Name));
    // A pipe is not waited for.
    ASSERT_EQ(::mkfifo((base + "/\xFF.pipe").constData(), 0600), 0);
    EXPECT_FALSE(StartFileOf(base + "/\xFF.pipe").Name.isEmpty());
}

TEST(StartFileDocument, TheFileIsShownWithItsCaptionAndFolder) {
    TDocumentAmidFakes fakes;
    auto& [display, clipboard, files, window, user, document] = fakes;
    files.Content["/proc/self/fd/7"] = "<img src=\"len/leno1/01.jpg\">";
    document.OpenCommandLine(TStartFile{"/proc/self/fd/7", kReplacement + ".htm", "/spreads"});
    document.Activate(QStringLiteral("/help"));
    EXPECT_EQ(window.Caption, kReplacement + ".htm");
    EXPECT_EQ(display.BaseFolder, "/spreads");
    EXPECT_EQ(document.OriginalText(), "<img src=\"len/leno1/01.jpg\">");
    EXPECT_EQ(clipboard.Content, "<img src=\"len/leno1/01.jpg\">");

    // A file that cannot be read is named as the user gave it.
    TViewerDocument second{display, clipboard, files, window, user, QStringLiteral("/work")};
    second.OpenCommandLine(TStartFile{"/proc/self/fd/8", kReplacement + ".htm", "/spreads"});
    ASSERT_EQ(user.Errors.size(), 1);
    EXPECT_TRUE(user.Errors[0].contains(kReplacement + ".htm"));
    EXPECT_FALSE(user.Errors[0].contains("/proc"));
}

// Which files are hand-over files of the suite's own: only those the viewer may read and remove.

#include "common/text/HandOver.h"

#include "tests/shared/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

namespace {

// A temporary folder of the test's own (TMPDIR), in which each case lays its files.
class HandOverFiles : public ::testing::Test {
protected:
    // Points TMPDIR at the test's own folder so that QDir::tempPath returns it. The last assertion
    // checks that Qt really reads the changed variable.
    void SetUp() override {
        ASSERT_TRUE(m_tmp.isValid());
        m_oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
        ASSERT_EQ(QDir::cleanPath(QDir::tempPath()), QDir::cleanPath(m_tmp.path()));
    }
    // Restores the previous TMPDIR so that later tests see their usual temporary folder.
    void TearDown() override { qputenv("TMPDIR", m_oldTmp); }

    QString Tmp(const QString& name = {}) const {
        return name.isEmpty() ? m_tmp.path() : m_tmp.filePath(name);
    }
    // A folder beside the temporary folder, outside it.
    QString Outside(const QString& name) const { return m_outside.filePath(name); }

private:
    QTemporaryDir m_tmp;
    // Both members are constructed before SetUp changes TMPDIR. This second folder therefore lies
    // in the real temporary folder, beside m_tmp, not inside it.
    QTemporaryDir m_outside;
    QByteArray m_oldTmp;
};

// mkpath makes the folder and any parents, but chmod sets the mode of the last folder only. With
// 0700 that folder is private to its owner.
bool MakeFolder(const QString& folder, mode_t mode) {
    return QDir().mkpath(folder) && ::chmod(QFile::encodeName(folder).constData(), mode) == 0;
}

bool MakeFile(const QString& fileName) {
    QFile file(fileName);
    // Gives a non-empty file; false if it cannot be opened or the write fails.
    return file.open(QIODevice::WriteOnly) && file.write("<br>legging<br>\r\n") > 0;
}

// A folder and file laid as a generator lays them; the file's name.
QString GeneratorsHandOver(const QString& folder) {
    // Returns an empty name when either the folder or the file cannot be made, and every case
    // asserts against that.
    const QString file = QDir(folder).filePath(QLatin1String(kHandOverFileName));
    return MakeFolder(folder, 0700) && MakeFile(file) ? file : QString();
}

} // namespace

TEST_F(HandOverFiles, TheGeneratorsOwnFolderAndFileAreOne) {
    // QTemporaryDir makes the folder from HandOverFolderTemplate inside QDir::tempPath, which is
    // the test's own folder here. The name starts with the kaartlegging- prefix.
    QTemporaryDir made(HandOverFolderTemplate());
    ASSERT_TRUE(made.isValid());
    EXPECT_EQ(QFileInfo(made.path()).path(), QDir::cleanPath(Tmp()));
    EXPECT_TRUE(QFileInfo(made.path()).fileName().startsWith(QStringLiteral("kaartlegging-")));
    QFile file(made.filePath(QLatin1String(kHandOverFileName)));
    // NewOnly fails if the file already exists, so the file judged is the one created here,
    // readable and writable by its owner only.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    file.close();

    EXPECT_TRUE(IsHandOverFile(file.fileName()));
}

TEST_F(HandOverFiles, NothingElseIsOne) {
    struct TCase {
        const char* What;
        std::function<QString()> Lay; // lays the files and gives the name to judge
        bool HandOver;
    };
    // Six characters follow the prefix, as in the accepted a1b2c3. The seven of AbCdEfG are
    // refused.
    const QString folder = Tmp("kaartlegging-AbCdEf");
    const TCase cases[] = {
        {"as a generator lays it", [&] { return GeneratorsHandOver(folder); }, true},
        {"a folder of the pattern with digits",
         [&] { return GeneratorsHandOver(Tmp("kaartlegging-a1b2c3")); }, true},
        {"a folder open to others",
         [&] {
             const QString file = GeneratorsHandOver(folder);
             // The same laid file is refused once its folder is 0755, open to group and others.
             return ::chmod(QFile::encodeName(folder).constData(), 0755) == 0 ? file : QString();
         },
         false},
        {"another file in the folder",
         [&] {
             return MakeFolder(folder, 0700) && MakeFile(folder + "/notes.htm") ? folder + "/notes.htm"
                                                                                : QString();
         },
         false},
        {"a private folder of another name", [&] { return GeneratorsHandOver(Tmp("notes-AbCdEf")); }, false},
        {"a folder of the pattern with a longer name",
         [&] { return GeneratorsHandOver(Tmp("kaartlegging-AbCdEfG")); }, false},
        {"a folder of the pattern deeper down",
         [&] { return GeneratorsHandOver(Tmp("sub/kaartlegging-AbCdEf")); }, false},
        {"a folder of the pattern outside the temporary folder",
         [&] { return GeneratorsHandOver(Outside("kaartlegging-AbCdEf")); }, false},
        {"a relative name",
         [&] {
             // The files exist, so this relative name is refused for its form, not for a missing
             // file.
             GeneratorsHandOver(folder);
             return QStringLiteral("kaartlegging-AbCdEf/legging.htm");
         },
         false},
        {"a name that is not clean",
         [&] {
             GeneratorsHandOver(folder);
             // The ".." makes the name unclean even though it resolves to the accepted file.
             return Tmp("kaartlegging-AbCdEf/../kaartlegging-AbCdEf/legging.htm");
         },
         false},
        {"the file a link",
         [&] {
             const QString target = Tmp("target.htm");
             // The folder is genuine, but legging.htm in it is a symbolic link to a file
             // elsewhere.
             return MakeFolder(folder, 0700) && MakeFile(target) &&
                            QFile::link(target, folder + "/legging.htm")
                        ? folder + "/legging.htm"
                        : QString();
         },
         false},
        {"the folder a link to a private folder",
         [&] {
             // Here the folder name itself is a link to a real private folder that holds the file.
             return !GeneratorsHandOver(Tmp("real")).isEmpty() && QFile::link(Tmp("real"), folder)
                        ? folder + "/legging.htm"
                        : QString();
         },
         false},
        {"a folder named legging.htm",
         [&] {
             return MakeFolder(folder, 0700) && MakeFolder(folder + "/legging.htm", 0700)
                        ? folder + "/legging.htm"
                        : QString();
         },
         false},
        {"missing", [&] { return MakeFolder(folder, 0700) ? folder + "/legging.htm" : QString(); }, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case starts from an empty temporary folder and no outside folder, so files left by
        // one case cannot make another pass.
        ASSERT_TRUE(QDir(Tmp()).removeRecursively() && QDir().mkpath(Tmp()));
        ASSERT_TRUE(QDir(Outside("kaartlegging-AbCdEf")).removeRecursively());
        const QString name = c.Lay();
        // An empty name means laying the files failed. Asserting here keeps a setup failure from
        // passing as a refusal.
        ASSERT_FALSE(name.isEmpty());

        EXPECT_EQ(IsHandOverFile(name), c.HandOver) << name.toStdString();
    }
}

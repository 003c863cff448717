// The temporary folders that runs of the suite leave when they are killed or crash: the next run
// removes exactly those of its own pattern whose process has ended, and touches nothing else.

#include "common/desktop/LeftoverFolders.h"

#include "tests/shared/QStringPrinting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

enum class TKind { Folder, File, Link };

// The id of a process that has ended and been waited for.
qint64 EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

bool MakeFolderWithAFile(const QString& folder) {
    QFile file(QDir(folder).filePath(QStringLiteral("inner/page-1.html")));
    return QDir().mkpath(QDir(folder).filePath(QStringLiteral("inner"))) && file.open(QIODevice::WriteOnly) &&
           file.write("page") == 4;
}

QStringList EntriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

TEST(LeftoverFolders, OnlyFoldersOfThePatternWhoseProcessHasEndedAreRemoved) {
    QTemporaryDir temporary;
    QTemporaryDir outside; // what links in and beside the leftovers lead to
    ASSERT_TRUE(MakeFolderWithAFile(outside.path()));
    const QString ended = QString::number(EndedProcess());
    const QString running = QString::number(QCoreApplication::applicationPid());
    const QDir dir(temporary.path());
    const struct {
        QString Name;
        TKind Kind;
        bool Removed;
    } entries[] = {
        {"Vistarel-" + ended + "-aBcDeF", TKind::Folder, true},
        {"Vistarel-" + running + "-aBcDeF", TKind::Folder, false},
        {"Vistarel-aBcDeF", TKind::Folder, false},
        {"Vistarel-" + ended + "-aBcDe", TKind::Folder, false},
        {"Vistarel-" + ended + "-aBcDeFg", TKind::Folder, false},
        {"xVistarel-" + ended + "-aBcDeF", TKind::Folder, false},
        {"Other-" + ended + "-aBcDeF", TKind::Folder, false},
        {"Vistarel-0-aBcDeF", TKind::Folder, false},
        {"Vistarel-" + ended + "-gHiJkL", TKind::File, false},
        {"Vistarel-" + ended + "-mNoPqR", TKind::Link, false},
    };
    for (const auto& entry : entries) {
        const QString path = dir.filePath(entry.Name);
        switch (entry.Kind) {
        case TKind::Folder:
            ASSERT_TRUE(MakeFolderWithAFile(path));
            break;
        case TKind::File:
            ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
            break;
        case TKind::Link:
            ASSERT_TRUE(QFile::link(outside.path(), path));
            break;
        }
    }
    // A link inside a leftover is removed as a link: what it leads to stays.
    ASSERT_TRUE(QFile::link(outside.path(), dir.filePath("Vistarel-" + ended + "-aBcDeF/inner/out")));

    EXPECT_EQ(RemoveLeftoverFolders(temporary.path(), QStringLiteral("Vistarel")),
              QStringList{"Vistarel-" + ended + "-aBcDeF"});
    QStringList kept;
    for (const auto& entry : entries)
        if (!entry.Removed)
            kept << entry.Name;
    kept.sort();
    EXPECT_EQ(EntriesOf(temporary.path()), kept);
    EXPECT_EQ(EntriesOf(QDir(outside.path()).filePath("inner")), QStringList{"page-1.html"});
    EXPECT_EQ(EntriesOf(dir.filePath("Vistarel-" + running + "-aBcDeF/inner")), QStringList{"page-1.html"});
}

// The folders a process makes by the template carry its id: kept while it runs, removed once it has
// ended, whatever random characters QTemporaryDir chose.
TEST(LeftoverFolders, AFolderMadeByTheTemplateIsKeptWhileItsProcessRuns) {
    QTemporaryDir temporary;
    for (const QString& prefix : {QStringLiteral("Vistarel"), QStringLiteral(".site.vistarel")}) {
        SCOPED_TRACE(prefix.toStdString());
        QTemporaryDir made(OwnFolderTemplate(temporary.path(), prefix));
        ASSERT_TRUE(made.isValid());
        made.setAutoRemove(false);
        const QString name = QFileInfo(made.path()).fileName();
        const QString pattern = QRegularExpression::escape(prefix);
        EXPECT_EQ(RemoveLeftoverFolders(temporary.path(), pattern), QStringList());
        EXPECT_TRUE(QFileInfo(made.path()).isDir());

        const QString ownId = QStringLiteral("-%1-").arg(QCoreApplication::applicationPid());
        ASSERT_TRUE(name.startsWith(prefix + ownId)) << name.toStdString();
        QString left = name;
        left.replace(prefix.size(), ownId.size(), QStringLiteral("-%1-").arg(EndedProcess()));
        ASSERT_TRUE(QDir(temporary.path()).rename(name, left));
        EXPECT_EQ(RemoveLeftoverFolders(temporary.path(), pattern), QStringList{left});
        EXPECT_EQ(EntriesOf(temporary.path()), QStringList());
    }
}

// Another user's folder of the pattern is not the user's to remove, whatever its process.
TEST(LeftoverFolders, AnotherUsersFolderStays) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a folder to another user needs root";
    QTemporaryDir temporary;
    const QString name = QStringLiteral("Vistarel-%1-aBcDeF").arg(EndedProcess());
    const QString path = QDir(temporary.path()).filePath(name);
    ASSERT_TRUE(MakeFolderWithAFile(path));
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    EXPECT_EQ(RemoveLeftoverFolders(temporary.path(), QStringLiteral("Vistarel")), QStringList());
    EXPECT_EQ(EntriesOf(temporary.path()), QStringList{name});
}

// The settings of all four programs under one organisation: a generator's settings of the earlier,
// capitalised organisation are moved over at the first opening, once, and never over newer ones.

#include "common/desktop/ProgramSettings.h"

#include "tests/shared/HomeEnvironment.h"
#include "tests/shared/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

const QString kProgram = QStringLiteral("Ludaven");
const QString kKey = QStringLiteral("readings/folder");

struct TCase {
    const char* Name;
    const char* Earlier;   // the earlier file's folder value; nullptr: no earlier file
    const char* Current;   // the current file's folder value; nullptr: no current file
    bool EarlierNeighbour; // another program's file stays in the earlier folder
    bool CurrentBlocked;   // a plain file stands where the current folder belongs
    const char* Read;      // what the opened settings read
    bool EarlierStays;     // the earlier file is still there afterwards
};

const TCase kCases[] = {
    {"earlierOnly", "/srv/oud", nullptr, false, false, "/srv/oud", false},
    {"earlierBesideAnother", "/srv/oud", nullptr, true, false, "/srv/oud", false},
    {"both", "/srv/oud", "/srv/nieuw", false, false, "/srv/nieuw", true},
    {"currentOnly", nullptr, "/srv/nieuw", false, false, "/srv/nieuw", false},
    {"none", nullptr, nullptr, false, false, "", false},
    {"currentFolderBlocked", "/srv/oud", nullptr, false, true, "", true},
};

// A case's name in the tests' list and in a failure.
void PrintTo(const TCase& given, std::ostream* os) {
    *os << given.Name;
}

bool WriteSettings(const QString& file, const char* folder) {
    if (!QDir().mkpath(QFileInfo(file).path()))
        return false;
    QFile out(file);
    const QByteArray text = QByteArray("[readings]\nfolder=") + folder + '\n';
    return out.open(QIODevice::WriteOnly) && out.write(text) == text.size();
}

class ProgramSettingsMove : public testing::TestWithParam<TCase> {};

TEST_P(ProgramSettingsMove, MovesTheEarlierFileOnceAndNeverOverNewerSettings) {
    const TCase& given = GetParam();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const THomeEnvironment environment(root.path(), QStringLiteral("home"), QStringLiteral("-"), kProgram);
    const QDir config(QDir(root.path()).filePath(QStringLiteral("home/.config")));
    ASSERT_TRUE(QDir().mkpath(config.path()));
    // QSettings reads its folder from the environment once a process; the case's own is set here.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const QString earlier = config.filePath(QStringLiteral("Kaartlegging/Ludaven.conf"));
    const QString current = config.filePath(QStringLiteral("kaartlegging/Ludaven.conf"));
    const QString neighbour = config.filePath(QStringLiteral("Kaartlegging/Miravox.conf"));
    if (given.Earlier) {
        ASSERT_TRUE(WriteSettings(earlier, given.Earlier));
    }
    if (given.Current) {
        ASSERT_TRUE(WriteSettings(current, given.Current));
    }
    if (given.EarlierNeighbour) {
        ASSERT_TRUE(WriteSettings(neighbour, "/srv/ander"));
    }
    if (given.CurrentBlocked) {
        ASSERT_TRUE(WriteSettings(config.filePath(QStringLiteral("kaartlegging")), "/srv/blok"));
    }

    {
        const std::unique_ptr<QSettings> settings = ProgramSettings(kProgram);
        EXPECT_EQ(settings->fileName(), current);
        EXPECT_EQ(settings->value(kKey).toString(), QString::fromLatin1(given.Read));
    }

    EXPECT_EQ(QFileInfo::exists(earlier), given.EarlierStays);
    // The earlier folder goes with its last file, and not before.
    EXPECT_EQ(QFileInfo::exists(config.filePath(QStringLiteral("Kaartlegging"))),
              given.EarlierStays || given.EarlierNeighbour);
    if (given.EarlierNeighbour) {
        EXPECT_TRUE(QFileInfo::exists(neighbour));
    }
    if (given.Earlier && !given.Current && !given.CurrentBlocked) {
        EXPECT_TRUE(QFileInfo(current).isFile());
    }
    if (!given.Earlier && !given.Current) {
        // Opening settings that hold nothing makes nothing.
        EXPECT_EQ(config.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
    if (given.Current) {
        QFile kept(current);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_TRUE(kept.readAll().contains(given.Current));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramSettingsMove, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TCase>& info) { return info.param.Name; });

// What a program keeps after the move goes to the one folder, and a second opening reads it there.
TEST(ProgramSettings, KeepsNewValuesUnderTheOneOrganisation) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const THomeEnvironment environment(root.path(), QStringLiteral("home"), QStringLiteral("-"), kProgram);
    const QDir config(QDir(root.path()).filePath(QStringLiteral("home/.config")));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    ASSERT_TRUE(WriteSettings(config.filePath(QStringLiteral("Kaartlegging/Corbalin.conf")), "/srv/oud"));

    ProgramSettings(QStringLiteral("Corbalin"))->setValue(kKey, QStringLiteral("/srv/later"));
    EXPECT_EQ(ProgramSettings(QStringLiteral("Corbalin"))->value(kKey).toString(),
              QStringLiteral("/srv/later"));
    EXPECT_FALSE(QFileInfo::exists(config.filePath(QStringLiteral("Kaartlegging"))));
    QFile kept(config.filePath(QStringLiteral("kaartlegging/Corbalin.conf")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().contains("/srv/later"));
}

} // namespace

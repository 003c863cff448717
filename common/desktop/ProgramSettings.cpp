#include "common/desktop/ProgramSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

std::unique_ptr<QSettings> SettingsOf(const QString& organisation, const QString& program) {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, organisation, program);
}

// The earlier organisation's file of the same program: the same name in its folder beside the current one.
QString EarlierFileOf(const QString& current) {
    const QFileInfo file(current);
    QDir folder = file.dir();
    folder.cdUp();
    return folder.filePath(QLatin1String(kEarlierSettingsOrganisation) + u'/' + file.fileName());
}

} // namespace

bool MoveEarlierSettings(const QString& earlier, const QString& current) {
    // On a file system that does not tell case apart, both names are one file, which stays.
    if (!QFileInfo(earlier).isFile() || QFileInfo::exists(current))
        return false;
    const QString folder = QFileInfo(current).path();
    if (!QDir().mkpath(folder) || !QFile::rename(earlier, current))
        return false;
    QDir().rmdir(QFileInfo(earlier).path());
    return true;
}

std::unique_ptr<QSettings> ProgramSettings(const QString& program) {
    const QString organisation = QLatin1String(kSettingsOrganisation);
    std::unique_ptr<QSettings> settings = SettingsOf(organisation, program);
    const QString current = settings->fileName();
    if (!MoveEarlierSettings(EarlierFileOf(current), current))
        return settings;
    // Opened again, so that what it reads is the moved file.
    settings.reset();
    return SettingsOf(organisation, program);
}

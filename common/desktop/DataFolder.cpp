/*
 * Finds the program's data folder, giving a translated reason instead of a path when Qt would
 * build it from an unset or missing home folder.
 */
#include "common/desktop/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

TDataFolder ProgramDataFolder() {
    const QString home = QDir::homePath();
    // inHome is true only when Qt's generic data location is the home folder's .local/share, the
    // one case where HOME matters.
    const bool inHome =
        QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) ==
        QDir::cleanPath(home + QStringLiteral("/.local/share"));
    if (inHome && qEnvironmentVariableIsEmpty("HOME"))
        return {{}, QCoreApplication::translate("DataFolder", "Er is geen thuismap: HOME is niet gezet.")};
    if (inHome && !QFileInfo(home).isDir())
        return {{},
                QCoreApplication::translate("DataFolder", "De thuismap \"%1\" bestaat niet.")
                    .arg(QDir::toNativeSeparators(home))};
    return {QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), {}};
}

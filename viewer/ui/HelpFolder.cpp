/*
 * Finds the folder the viewer reads help from: the working folder when it already holds a help
 * file, otherwise a per-user data folder that is seeded with a copy of the installed help file.
 */
#include "viewer/ui/HelpFolder.h"

#include "viewer/core/ViewerDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool HoldsHelp(const QString& folder) {
    const QDir dir(folder);
    return QFileInfo(dir.filePath(ViewerTexts::kHelpFileName)).isFile() ||
           QFileInfo(dir.filePath(ViewerTexts::kDeclinedHelpName)).isFile();
}

} // namespace

QString HelpFolder(const QString& workingFolder, const QString& userFolder, const QString& installedHelp) {
    if (HoldsHelp(workingFolder))
        return workingFolder;
    // Copies only when the user folder holds neither help file and the installed one exists; a
    // failed mkpath or copy still returns the user folder.
    if (!HoldsHelp(userFolder) && QFileInfo(installedHelp).isFile() && QDir().mkpath(userFolder))
        QFile::copy(installedHelp, QDir(userFolder).filePath(ViewerTexts::kHelpFileName));
    return userFolder;
}

QString InstalledHelpFile() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString beside = programFolder.filePath(ViewerTexts::kHelpFileName);
    if (QFileInfo(beside).isFile())
        return beside;
    // When no help file sits beside the program, the relative data path from the binary folder is
    // joined to it and folded by cleanPath into one path.
    return QDir::cleanPath(
        programFolder.filePath(QStringLiteral(VISTAREL_DATA_FROM_BIN "/") + ViewerTexts::kHelpFileName));
}

QString UserHelpFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Vistarel"));
}

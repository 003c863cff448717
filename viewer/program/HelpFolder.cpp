/*
 * Picks the folder the viewer takes its help from at start and finds the help file that comes with
 * the program. A folder counts as holding help when either the help file or its declined name is a
 * file there.
 */
#include "viewer/program/HelpFolder.h"

#include "common/desktop/DataFolder.h"
#include "common/desktop/ProgramFolder.h"
#include "viewer/core/ViewerDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool HoldsHelp(const QString& folder) {
    const QDir dir(folder);
    return QFileInfo(dir.filePath(ViewerTexts::kHelpFileName)).isFile() ||
           QFileInfo(dir.filePath(ViewerTexts::kDeclinedHelpName)).isFile();
}

} // namespace

QString HelpFolder(const QString& workingFolder, const QString& userFolder, const QString& installedHelp) {
    // An empty user folder falls back to the working folder even when that folder holds no help.
    if (HoldsHelp(workingFolder) || userFolder.isEmpty())
        return workingFolder;
    // Copies only when the user's folder holds neither name, so a declined help is not brought
    // back; a failed copy still yields the user's folder.
    if (!HoldsHelp(userFolder) && QFileInfo(installedHelp).isFile() && QDir().mkpath(userFolder))
        QFile::copy(installedHelp, QDir(userFolder).filePath(ViewerTexts::kHelpFileName));
    return userFolder;
}

QString InstalledHelpFile() {
    const QDir programFolder(ProgramFolder());
    const QString beside = programFolder.filePath(ViewerTexts::kHelpFileName);
    if (QFileInfo(beside).isFile())
        return beside;
    // Resolves the data folder relative to the executable into one path without dot parts.
    return QDir::cleanPath(
        programFolder.filePath(QStringLiteral(VISTAREL_DATA_FROM_BIN "/") + ViewerTexts::kHelpFileName));
}

QString ViewerDataFolder() {
    return ProgramDataFolder().Path;
}

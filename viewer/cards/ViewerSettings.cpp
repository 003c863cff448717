/*
 * An empty name gives the program's own settings; any other name is opened as an INI file.
 */
#include "viewer/cards/ViewerSettings.h"

#include "common/desktop/ProgramSettings.h"

std::unique_ptr<QSettings> ViewerSettings(const QString& settingsFile) {
    if (settingsFile.isEmpty())
        return ProgramSettings(QStringLiteral("Vistarel"));
    return std::make_unique<QSettings>(settingsFile, QSettings::IniFormat);
}

#include "viewer/cards/ViewerSettings.h"

std::unique_ptr<QSettings> ViewerSettings(const QString& settingsFile) {
    if (settingsFile.isEmpty())
        return std::make_unique<QSettings>(QStringLiteral("kaartlegging"), QStringLiteral("Vistarel"));
    return std::make_unique<QSettings>(settingsFile, QSettings::IniFormat);
}

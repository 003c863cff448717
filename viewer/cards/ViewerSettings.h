#pragma once
// The viewer's remembered settings (QSettings): the card folder, the folders of the last export and of
// the last website folder.

#include <QSettings>
#include <QString>

#include <memory>

// The settings in `settingsFile`, an INI file; empty: the user's own settings of Vistarel.
std::unique_ptr<QSettings> ViewerSettings(const QString& settingsFile);

#pragma once
// The settings the programs of the suite keep for the user (QSettings, per user), all four under one
// organisation: ~/.config/kaartlegging/<program>.conf on Linux. The generators kept theirs under
// "Kaartlegging" before, a second folder on a file system that tells case apart; the first opening of a
// program's settings after that moves its file over, once, and never over settings kept since.

#include <QSettings>
#include <QString>

#include <memory>

inline constexpr char kSettingsOrganisation[] = "kaartlegging";
inline constexpr char kEarlierSettingsOrganisation[] = "Kaartlegging";

// The user's settings of `program`, with those of the earlier organisation moved over first.
std::unique_ptr<QSettings> ProgramSettings(const QString& program);

// Moves the settings file `earlier` to `current` when `earlier` exists and `current` does not, making
// `current`'s folder; the earlier folder goes when it is left empty. A failure leaves `earlier` where it
// is. True when the file was moved.
bool MoveEarlierSettings(const QString& earlier, const QString& current);

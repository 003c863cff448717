#pragma once
// Temporary folders of the suite's own, named so that a later run knows them: a prefix, the id of the
// process that made them and QTemporaryDir's six random characters ("Vistarel-4711-aBcDeF"). A process
// that is killed or crashes cannot remove its folder; the next run that makes such folders removes the
// ones left behind. Only a folder (not a link, not a file) of the user's own is removed, whose whole
// name follows the pattern and whose process no longer runs; nothing else is touched.

#include <QString>
#include <QStringList>

// The template for QTemporaryDir of a folder in `folder` that a later run will know as this
// process's: "<folder>/<prefix>-<pid>-XXXXXX".
QString OwnFolderTemplate(const QString& folder, const QString& prefix);

// Removes the folders left in `folder` by processes that have ended, of the names that
// OwnFolderTemplate gives for a prefix that `prefixPattern` (a regular expression) matches whole.
// Returns the names of those removed.
QStringList RemoveLeftoverFolders(const QString& folder, const QString& prefixPattern);

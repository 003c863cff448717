/*
 * Keeps the card folder in the viewer settings under one key and picks the folder a run uses: the
 * command line's, else the stored one, else the demo deck.
 */
#include "viewer/ui/CardFolder.h"

#include "viewer/ui/ViewerSettings.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString kCardFolderKey = QStringLiteral("CardFolder");
} // namespace

QString StoredCardFolder(const QString& settingsFile) {
    return ViewerSettings(settingsFile)->value(kCardFolderKey).toString();
}

void StoreCardFolder(const QString& settingsFile, const QString& folder) {
    // Stored absolute, so a folder given relative to the working directory names the same place in
    // later runs.
    ViewerSettings(settingsFile)->setValue(kCardFolderKey, QDir(folder).absolutePath());
}

QString CardFolderOfRun(const QString& commandLineFolder, const QString& settingsFile,
                        const QString& demoDeck) {
    if (!commandLineFolder.isEmpty())
        return QDir(commandLineFolder).absolutePath();
    const QString stored = StoredCardFolder(settingsFile);
    return stored.isEmpty() ? demoDeck : stored;
}

bool SameFolder(const QString& a, const QString& b) {
    // Empty names never match, not even each other.
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    // Equal cleaned absolute paths match; otherwise an existing `a` matches when both resolve to
    // the same canonical path through links.
    return QDir::cleanPath(QDir(a).absolutePath()) == QDir::cleanPath(QDir(b).absolutePath()) ||
           (!canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath());
}

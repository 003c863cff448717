/*
 * Keeps the viewer's two remembered values, the card folder and the last import height, through
 * ViewerSettings for the given settings file. It also works out which card folder a run uses and
 * where an import writes. Folder names are resolved to absolute paths before they are stored or
 * returned.
 */
#include "viewer/cards/CardFolder.h"

#include "viewer/cards/ViewerSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QString kCardFolderKey = QStringLiteral("CardFolder");
const QString kImportHeightKey = QStringLiteral("ImportHeight");
} // namespace

QString StoredCardFolder(const QString& settingsFile) {
    return ViewerSettings(settingsFile)->value(kCardFolderKey).toString();
}

void StoreCardFolder(const QString& settingsFile, const QString& folder) {
    // Stored as an absolute path, so a relative name keeps meaning the same folder when a later
    // run starts in another working directory.
    ViewerSettings(settingsFile)->setValue(kCardFolderKey, QDir(folder).absolutePath());
}

QString CardFolderOfRun(const QString& commandLineFolder, const QString& settingsFile,
                        const QString& demoDeck) {
    // The command line wins even over a stored folder; a relative name is resolved against the
    // current directory.
    if (!commandLineFolder.isEmpty())
        return QDir(commandLineFolder).absolutePath();
    const QString stored = StoredCardFolder(settingsFile);
    return stored.isEmpty() ? demoDeck : stored;
}

bool SameFolder(const QString& a, const QString& b) {
    // An empty name would resolve to the current directory, so an empty name never counts as the
    // same folder as anything.
    if (a.isEmpty() || b.isEmpty())
        return false;
    // The cleaned absolute names catch equal spellings of the same path. The canonical names catch
    // links, but they exist only for existing paths, hence the emptiness check.
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return QDir::cleanPath(QDir(a).absolutePath()) == QDir::cleanPath(QDir(b).absolutePath()) ||
           (!canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath());
}

QString ImportCardFolder(const QString& chosenFolder) {
    if (!chosenFolder.isEmpty())
        return QDir(chosenFolder).absolutePath();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
        .absoluteFilePath(QStringLiteral("Kaartlegging"));
}

int StoredImportHeight(const QString& settingsFile, int fallback) {
    bool ok = false;
    // ok stays false when the key is missing or its value is not a number, and the fallback is
    // returned instead.
    const int height = ViewerSettings(settingsFile)->value(kImportHeightKey).toInt(&ok);
    return ok ? height : fallback;
}

void StoreImportHeight(const QString& settingsFile, int height) {
    ViewerSettings(settingsFile)->setValue(kImportHeightKey, height);
}

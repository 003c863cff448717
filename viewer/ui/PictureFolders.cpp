/*
 * Resolves a page's relative picture paths to existing files, trying the page's folder before the
 * card folder, and sorts a page's references into found and missing. Find turns away paths that
 * climb out before any disk check, FileIn cleans and tests each candidate, and FindPictures runs
 * Find over every reference in order.
 */
#include "viewer/ui/PictureFolders.h"

#include "viewer/core/DisplayPage.h"

#include <QDir>
#include <QFileInfo>

namespace {

// An empty folder means that folder is unset, so nothing is looked up there. Otherwise the path is
// made absolute and cleaned ("a/../b.png" becomes ".../b.png"), and the result stays empty unless
// that is an existing file which LiesInFolder places inside `folder`.
QString FileIn(const QString& folder, const QString& relativePath) {
    if (folder.isEmpty())
        return {};
    const QString file = QDir::cleanPath(QDir(folder).absoluteFilePath(relativePath));
    return QFileInfo(file).isFile() && LiesInFolder(file, folder) ? file : QString();
}

} // namespace

QString TPictureFolders::Find(const QString& relativePath) const {
    // A path that climbs out of the page's folder is no path under either folder.
    if (relativePath.isEmpty() || QDir::isAbsolutePath(relativePath) ||
        relativePath == QStringLiteral("..") || relativePath.startsWith(QStringLiteral("../")))
        return {};
    const QString inPage = FileIn(Page, relativePath);
    // A name present in both folders gives the page's file.
    return inPage.isEmpty() ? FileIn(Cards, relativePath) : inPage;
}

bool TPictureFolders::FromCards(const QString& file) const {
    // The page test comes first, so a file lying in the page folder never counts as from the
    // cards, even when the page folder sits inside the card folder.
    return !file.isEmpty() && !Cards.isEmpty() && !LiesInFolder(file, Page) && LiesInFolder(file, Cards);
}

TPictureSearch FindPictures(const QStringList& references, const TPictureFolders& folders) {
    TPictureSearch search;
    for (const QString& reference : references) {
        const QString file = folders.Find(reference);
        if (file.isEmpty()) {
            search.Missing.append(reference);
            continue;
        }
        search.Found.append(reference);
        search.Source.insert(reference, file);
        // Once any found file comes from the card folder, the flag stays set.
        search.FromCards = search.FromCards || folders.FromCards(file);
    }
    return search;
}

/*
 * Finds the file that a page's relative picture path stands for, trying the page, card and demo
 * folders in that order and taking the first that holds it. It also lists the distinct folders of
 * a list of picture paths.
 */
#include "viewer/core/PictureLookup.h"

#include "viewer/core/DisplayPage.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {

QString FileIn(const QString& folder, const QString& relativePath) {
    // A place left empty, such as a missing card or demo folder, holds nothing.
    if (folder.isEmpty())
        return {};
    const QString file = QDir::cleanPath(QDir(folder).absoluteFilePath(relativePath));
    return QFileInfo(file).isFile() && LiesInFolder(file, folder) ? file : QString();
}

} // namespace

TPictureLookup LookUpPicture(const QString& relativePath, const TPicturePlaces& places) {
    // A path that climbs out of the page's folder is no path under any of the places.
    const QString path = QDir::cleanPath(relativePath);
    // The path is cleaned first, so "a/../../b" becomes "../b" and the prefix test catches it.
    if (relativePath.isEmpty() || QDir::isAbsolutePath(path) || path == QStringLiteral("..") ||
        path.startsWith(QStringLiteral("../")))
        return {};
    const std::pair<const QString&, TPicturePlace> order[] = {{places.Page, TPicturePlace::Page},
                                                              {places.Cards, TPicturePlace::Cards},
                                                              {places.Demo, TPicturePlace::Demo}};
    for (const auto& [folder, place] : order) {
        const QString file = FileIn(folder, path);
        if (!file.isEmpty())
            return {file, place};
    }
    return {};
}

QStringList PictureFoldersOf(const QStringList& relativePaths) {
    QStringList folders;
    for (const QString& path : relativePaths) {
        // A bare file name such as "05.jpg" gives ".".
        const QString folder = QFileInfo(path).path();
        if (!folders.contains(folder))
            folders.append(folder);
    }
    return folders;
}

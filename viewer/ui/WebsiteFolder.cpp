/*
 * Checks that a website folder can be made and then builds it. The page and each picture that was
 * found are written into a hidden folder beside the target, and that folder is renamed onto the
 * target. WriteWebsiteFolder runs the same refusal check first. Any failure returns with Failure
 * set and everything else empty, and QTemporaryDir then removes the partial folder.
 */
#include "viewer/ui/WebsiteFolder.h"

#include "viewer/core/PictureReferences.h"
#include "viewer/core/WebsitePage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>

QString WebsiteFolderRefusal(const QString& folder) {
    const QFileInfo info(folder);
    if (folder.isEmpty())
        return QStringLiteral("Er is geen map genoemd.");
    // A dangling symbolic link does not exist, yet it still occupies the name, so links are tested
    // too; a link that points to a folder is refused as well.
    if (info.exists() || info.isSymLink()) {
        if (!info.isDir() || info.isSymLink())
            return QStringLiteral("Er staat al iets met die naam dat geen map is.");
        // Hidden and system entries count as content, so a folder that holds only a dot file is
        // not empty.
        if (!QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            return QStringLiteral("De map is niet leeg: kies een nieuwe of een lege map.");
    }
    // Only the parent has to exist; the folder itself comes into being through the final rename.
    if (!info.absoluteDir().exists())
        return QStringLiteral("De map %1 bestaat niet.").arg(QDir::toNativeSeparators(info.absolutePath()));
    return {};
}

TWebsiteFolder WriteWebsiteFolder(const QString& folder, const QString& pageText,
                                  const QString& documentFileName, const TPictureFolders& pictureFolders,
                                  const TPublishedMeanings& meanings) {
    TWebsiteFolder result;
    result.Failure = WebsiteFolderRefusal(folder);
    if (!result.Failure.isEmpty())
        return result;
    result.PageName = WebsitePageName(documentFileName);
    const QString page = WithPublishedMeanings(WebsitePageText(pageText, result.PageName), meanings);
    result.Pictures = FindPictures(PictureReferences(page), pictureFolders);

    const QFileInfo target(folder);
    // The ".name-XXXXXX" template puts the folder under construction in the target's own parent,
    // so it stays on the same file system, which std::rename needs.
    QTemporaryDir building(
        target.absoluteDir().filePath(QStringLiteral(".") + target.fileName() + QStringLiteral("-XXXXXX")));
    if (!building.isValid())
        return {building.errorString(), {}, {}};
    // A folder to upload, readable by the web server, not the private one a temporary folder is.
    QFile::setPermissions(building.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                               QFile::ExeOther);
    const QDir into(building.path());
    QFile pageFile(into.filePath(result.PageName));
    const QByteArray bytes = page.toUtf8();
    // A short write counts as a failure: write has to report every byte of the page.
    if (!pageFile.open(QIODevice::WriteOnly) || pageFile.write(bytes) != bytes.size() || !pageFile.flush())
        return {pageFile.errorString(), {}, {}};
    pageFile.close();
    for (const QString& picture : result.Pictures.Found) {
        const QString copy = into.filePath(picture);
        QFile source(result.Pictures.Source.value(picture));
        // mkpath creates the subfolders of a nested relative picture path before the copy; the
        // error text names the picture.
        if (!into.mkpath(QFileInfo(copy).path()) || !source.copy(copy))
            return {QStringLiteral("%1: %2").arg(picture, source.errorString()), {}, {}};
        // Readable by the web server, whatever the source's own permissions.
        QFile::setPermissions(copy,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    // Over an empty folder too: rename replaces an empty folder in one step.
    if (std::rename(QFile::encodeName(building.path()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        return {QString::fromLocal8Bit(std::strerror(errno)), {}, {}};
    // Auto-removal is switched off only after the rename has succeeded, when the folder lives at
    // the target path.
    building.setAutoRemove(false);
    return result;
}

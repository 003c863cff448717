#include "viewer/ui/WebsiteFolder.h"

#include "viewer/core/PictureReferences.h"
#include "viewer/core/WebsitePage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSettings>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

const QString kSiteUrlKey = QStringLiteral("SiteUrl");

std::unique_ptr<QSettings> Settings(const QString& settingsFile) {
    if (settingsFile.isEmpty())
        return std::make_unique<QSettings>(QStringLiteral("kaartlegging"), QStringLiteral("Vistarel"));
    return std::make_unique<QSettings>(settingsFile, QSettings::IniFormat);
}

} // namespace

QString StoredSiteUrl(const QString& settingsFile) {
    return Settings(settingsFile)->value(kSiteUrlKey).toString();
}

void StoreSiteUrl(const QString& settingsFile, const QString& siteUrl) {
    Settings(settingsFile)->setValue(kSiteUrlKey, siteUrl.trimmed());
}

QString WebsiteFolderRefusal(const QString& folder) {
    const QFileInfo info(folder);
    if (folder.isEmpty())
        return QStringLiteral("Er is geen map genoemd.");
    if (info.exists() || info.isSymLink()) {
        if (!info.isDir() || info.isSymLink())
            return QStringLiteral("Er staat al iets met die naam dat geen map is.");
        if (!QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            return QStringLiteral("De map is niet leeg: kies een nieuwe of een lege map.");
    }
    if (!info.absoluteDir().exists())
        return QStringLiteral("De map %1 bestaat niet.").arg(QDir::toNativeSeparators(info.absolutePath()));
    return {};
}

QString WebsitePageNameRefusal(const QString& pageName) {
    if (pageName.trimmed().isEmpty())
        return QStringLiteral("De pagina heeft geen naam.");
    if (pageName.contains(u'/') || pageName.contains(u'\\') || pageName == u"." || pageName == u"..")
        return QStringLiteral("De naam van de pagina is een bestandsnaam, zonder map.");
    if (pageName == kPreviewPictureName)
        return QStringLiteral("%1 is de naam van het voorbeeldplaatje.").arg(kPreviewPictureName);
    return {};
}

namespace {

// The sizes of the pictures found, by the path the page names them with; a picture that cannot be read
// has none.
QHash<QString, QSize> PictureSizes(const TPictureSearch& pictures) {
    QHash<QString, QSize> sizes;
    for (const QString& picture : pictures.Found) {
        const QSize size = QImageReader(pictures.Source.value(picture)).size();
        if (size.isValid())
            sizes.insert(picture, size);
    }
    return sizes;
}

} // namespace

TWebsiteFolder WriteWebsiteFolder(const QString& folder, const QString& shownText, TWebsitePage page,
                                  const TPictureFolders& pictureFolders, const QByteArray& previewPng) {
    TWebsiteFolder result;
    result.Failure = WebsiteFolderRefusal(folder);
    if (result.Failure.isEmpty())
        result.Failure = WebsitePageNameRefusal(page.PageName);
    if (!result.Failure.isEmpty())
        return result;
    result.PageName = page.PageName;
    result.Pictures = FindPictures(PictureReferences(shownText), pictureFolders);
    page.PictureSizes = PictureSizes(result.Pictures);
    const QString text = WebsitePageText(shownText, page);

    const QFileInfo target(folder);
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
    const QByteArray bytes = text.toUtf8();
    if (!pageFile.open(QIODevice::WriteOnly) || pageFile.write(bytes) != bytes.size() || !pageFile.flush())
        return {pageFile.errorString(), {}, {}};
    pageFile.close();
    if (!previewPng.isEmpty()) {
        QFile preview(into.filePath(kPreviewPictureName));
        if (!preview.open(QIODevice::WriteOnly) || preview.write(previewPng) != previewPng.size() ||
            !preview.flush())
            return {QStringLiteral("%1: %2").arg(kPreviewPictureName, preview.errorString()), {}, {}};
    }
    for (const QString& picture : result.Pictures.Found) {
        const QString copy = into.filePath(picture);
        QFile source(result.Pictures.Source.value(picture));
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
    building.setAutoRemove(false);
    return result;
}

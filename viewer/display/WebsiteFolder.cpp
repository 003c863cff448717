#include "viewer/display/WebsiteFolder.h"

#include "common/desktop/LeftoverFolders.h"
#include "viewer/cards/ViewerSettings.h"
#include "viewer/core/PictureReferences.h"
#include "viewer/core/WebsitePage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString kSiteUrlKey = QStringLiteral("SiteUrl");
} // namespace

QString StoredSiteUrl(const QString& settingsFile) {
    return ViewerSettings(settingsFile)->value(kSiteUrlKey).toString();
}

void StoreSiteUrl(const QString& settingsFile, const QString& siteUrl) {
    ViewerSettings(settingsFile)->setValue(kSiteUrlKey, siteUrl.trimmed());
}

namespace WebsiteFolderTexts {
QString NoPicture() {
    return QCoreApplication::translate("WebsiteFolder", "geen plaatje");
}
QString Outside() {
    return QCoreApplication::translate("WebsiteFolder",
                                       "buiten de map van de pagina, de kaartenmap en het demodeck");
}
QString NotARegularFile() {
    return QCoreApplication::translate("WebsiteFolder", "geen gewoon bestand");
}
QString TooLarge() {
    return QCoreApplication::translate("WebsiteFolder", "groter dan %1 MB")
        .arg(kMaxPublishedPictureBytes / (1024 * 1024));
}
QString DiskFull() {
    return QCoreApplication::translate("WebsiteFolder", "Er is geen ruimte meer op de schijf.");
}
} // namespace WebsiteFolderTexts

namespace {

// The building folder's name beside the target: ".site.vistarel-4711-aBcDeF" (LeftoverFolders.h).
const QString kBuildingMark = QStringLiteral(".vistarel");
const QString kBuildingPattern = QStringLiteral("\\..+\\.vistarel");

// What a page and its pictures may be read by: the web server, whoever runs it.
constexpr mode_t kPublicFile = 0644;
constexpr mode_t kPublicFolder = 0755;
// A copy of a picture that others may not read: the owner's, and the group's where the source's is.
constexpr mode_t kPrivateFile = 0600;

// The system's reason for `error`; a full disk in the words of the rest of the window.
QString Reason(int error) {
    return error == ENOSPC || error == EDQUOT ? WebsiteFolderTexts::DiskFull() : qt_error_string(error);
}

class TDescriptor {
public:
    explicit TDescriptor(int descriptor) : m_descriptor(descriptor) {}
    ~TDescriptor() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Get() const { return m_descriptor; }
    // Closes it; the error of the close (a write that the file system had put off), else 0.
    int Close() {
        const int descriptor = m_descriptor;
        m_descriptor = -1;
        return ::close(descriptor) == 0 ? 0 : errno;
    }

private:
    int m_descriptor;
};

// Whether `path`, a path with every link resolved, lies in one of `folders`, also resolved.
bool LiesInOneOf(const QString& path, const QStringList& folders) {
    for (const QString& folder : folders)
        if (folder == QStringLiteral("/") || path.startsWith(folder + u'/'))
            return true;
    return false;
}

// The picture's bytes and permissions, or why it is not copied. The file is opened once and judged as
// opened: where it really lies is the path of the open file, so that a link swapped in between cannot
// lead elsewhere.
struct TPictureSource {
    QByteArray Bytes;
    mode_t Mode = 0;
    QString Refusal;
};

TPictureSource ReadPictureSource(const QString& file, const QStringList& folders) {
    TPictureSource source;
    // Not blocking: a FIFO in the place of a picture is refused below, not waited for.
    TDescriptor descriptor(
        ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat status {};
    if (descriptor.Get() < 0 || ::fstat(descriptor.Get(), &status) != 0) {
        source.Refusal = Reason(errno);
        return source;
    }
    if (!S_ISREG(status.st_mode)) {
        source.Refusal = WebsiteFolderTexts::NotARegularFile();
        return source;
    }
    const QString where = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(descriptor.Get())).symLinkTarget();
    if (where.isEmpty() || !LiesInOneOf(where, folders)) {
        source.Refusal = WebsiteFolderTexts::Outside();
        return source;
    }
    // The size the file system gives, and then the bytes read, since a file of the kernel's (/proc)
    // says 0 and holds more.
    if (status.st_size > kMaxPublishedPictureBytes) {
        source.Refusal = WebsiteFolderTexts::TooLarge();
        return source;
    }
    QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    qint64 read = 0;
    for (;;) {
        if (read == bytes.size()) {
            if (read > kMaxPublishedPictureBytes) {
                source.Refusal = WebsiteFolderTexts::TooLarge();
                return source;
            }
            bytes.resize(qsizetype(std::min(read * 2 + 4096, kMaxPublishedPictureBytes + 1)));
        }
        const ssize_t got = ::read(descriptor.Get(), bytes.data() + read, size_t(bytes.size() - read));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            source.Refusal = Reason(errno);
            return source;
        }
        if (got == 0)
            break;
        read += got;
    }
    bytes.truncate(qsizetype(read));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // By the content alone: a buffer has no name whose suffix could decide.
    if (!QImageReader(&buffer).canRead()) {
        source.Refusal = WebsiteFolderTexts::NoPicture();
        return source;
    }
    source.Bytes = std::move(bytes);
    source.Mode = status.st_mode & 07777;
    return source;
}

// Writes a new file with exactly these permissions. Returns an empty text, else why not.
QString WriteNewFile(const QString& file, const QByteArray& bytes, mode_t mode) {
    TDescriptor descriptor(::open(QFile::encodeName(file).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode));
    if (descriptor.Get() < 0)
        return Reason(errno);
    // Not bent by the user's umask: a page nobody else can read would not be served.
    if (::fchmod(descriptor.Get(), mode) != 0)
        return Reason(errno);
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t wrote =
            ::write(descriptor.Get(), bytes.constData() + written, size_t(bytes.size() - written));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return Reason(wrote < 0 ? errno : ENOSPC);
        written += wrote;
    }
    if (const int error = descriptor.Close())
        return Reason(error);
    return {};
}

// Makes the folders of `relativePath` under `root`, one by one. Returns an empty text, else why not.
QString MakeFolders(const QString& root, const QString& relativePath) {
    QString path = root;
    for (const QString& part : relativePath.split(u'/', Qt::SkipEmptyParts)) {
        path += u'/' + part;
        const QByteArray name = QFile::encodeName(path);
        if (::mkdir(name.constData(), kPublicFolder) != 0 && errno != EEXIST)
            return Reason(errno);
        if (::chmod(name.constData(), kPublicFolder) != 0)
            return Reason(errno);
    }
    return {};
}

TWebsiteFolder Failed(const QString& reason) {
    TWebsiteFolder failed;
    failed.Failure = reason;
    return failed;
}

QString CanonicalFolder(const QString& folder) {
    return folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
}

} // namespace

QString WebsiteFolderRefusal(const QString& folder) {
    const QFileInfo info(folder);
    if (folder.isEmpty())
        return QCoreApplication::translate("WebsiteFolder", "Er is geen map genoemd.");
    if (info.exists() || info.isSymLink()) {
        if (!info.isDir() || info.isSymLink())
            return QCoreApplication::translate("WebsiteFolder",
                                               "Er staat al iets met die naam dat geen map is.");
        if (!QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            return QCoreApplication::translate("WebsiteFolder",
                                               "De map is niet leeg: kies een nieuwe of een lege map.");
    }
    if (!info.absoluteDir().exists())
        return QCoreApplication::translate("WebsiteFolder", "De map %1 bestaat niet.")
            .arg(QDir::toNativeSeparators(info.absolutePath()));
    return {};
}

QString WebsitePageNameRefusal(const QString& pageName) {
    if (pageName.trimmed().isEmpty())
        return QCoreApplication::translate("WebsiteFolder", "De pagina heeft geen naam.");
    if (pageName.contains(u'/') || pageName.contains(u'\\') || pageName == u"." || pageName == u"..")
        return QCoreApplication::translate("WebsiteFolder",
                                           "De naam van de pagina is een bestandsnaam, zonder map.");
    if (pageName == kPreviewPictureName)
        return QCoreApplication::translate("WebsiteFolder", "%1 is de naam van het voorbeeldplaatje.")
            .arg(kPreviewPictureName);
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
                                  const TPictureFolders& pictureFolders, const QByteArray& previewPng,
                                  const TPublishedMeanings& meanings) {
    TWebsiteFolder result;
    result.Failure = WebsiteFolderRefusal(folder);
    if (result.Failure.isEmpty())
        result.Failure = WebsitePageNameRefusal(page.PageName);
    if (!result.Failure.isEmpty())
        return result;
    result.PageName = page.PageName;
    result.Pictures = FindPictures(PictureReferences(shownText), pictureFolders);
    page.PictureSizes = PictureSizes(result.Pictures);
    const QString text = WithPublishedMeanings(WebsitePageText(shownText, page), meanings);

    const QFileInfo target(folder);
    RemoveLeftoverFolders(target.absolutePath(), kBuildingPattern);
    QTemporaryDir building(
        OwnFolderTemplate(target.absolutePath(), u'.' + target.fileName() + kBuildingMark));
    if (!building.isValid())
        return Failed(building.errorString());
    // A folder to upload, readable by the web server, not the private one a temporary folder is.
    if (::chmod(QFile::encodeName(building.path()).constData(), kPublicFolder) != 0)
        return Failed(Reason(errno));
    const QDir into(building.path());
    if (const QString reason = WriteNewFile(into.filePath(result.PageName), text.toUtf8(), kPublicFile);
        !reason.isEmpty())
        return Failed(reason);
    const QStringList allowed = {CanonicalFolder(pictureFolders.Page), CanonicalFolder(pictureFolders.Cards),
                                 CanonicalFolder(pictureFolders.Demo)};
    QStringList folders;
    for (const QString& one : allowed)
        if (!one.isEmpty())
            folders << one;
    for (const QString& picture : result.Pictures.Found) {
        const TPictureSource source = ReadPictureSource(result.Pictures.Source.value(picture), folders);
        if (!source.Refusal.isEmpty()) {
            result.NotCopied.append({picture, source.Refusal});
            continue;
        }
        // A picture that others may not read stays so; the user is told, and may open it up.
        const bool open = (source.Mode & S_IROTH) != 0;
        QString reason = MakeFolders(into.path(), QFileInfo(picture).path());
        if (reason.isEmpty())
            reason = WriteNewFile(into.filePath(picture), source.Bytes,
                                  open ? kPublicFile : kPrivateFile | (source.Mode & S_IRGRP));
        if (!reason.isEmpty())
            return Failed(QStringLiteral("%1: %2").arg(picture, reason));
        result.Copied << picture;
        if (!open)
            result.Private << picture;
    }
    if (!previewPng.isEmpty())
        if (const QString reason = WriteNewFile(into.filePath(kPreviewPictureName), previewPng, kPublicFile);
            !reason.isEmpty())
            return Failed(QStringLiteral("%1: %2").arg(kPreviewPictureName, reason));
    // Over an empty folder too: rename replaces an empty folder in one step.
    if (std::rename(QFile::encodeName(building.path()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        return Failed(Reason(errno));
    building.setAutoRemove(false);
    return result;
}

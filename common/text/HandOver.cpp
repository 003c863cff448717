/*
 * Builds the template for the suite's private hand-over folder and recognises a file inside such a
 * folder. The name and path are checked by string comparison first, then the owner and permissions
 * with lstat, so a link is judged as itself.
 */
#include "common/text/HandOver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kFolderStem = QStringLiteral("kaartlegging-");

// QTemporaryDir fills the template's XXXXXX with letters (and, in other versions, digits).
bool IsFolderName(const QString& name) {
    // The pattern is anchored at both ends, so exactly six letters or digits must follow the stem.
    static const QRegularExpression pattern(QStringLiteral("^kaartlegging-[A-Za-z0-9]{6}$"));
    return pattern.match(name).hasMatch();
}

// The entry's status, not followed when it is a link.
bool Status(const QString& path, struct stat& status) {
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

} // namespace

QString HandOverFolderTemplate() {
    return QDir(QDir::tempPath()).filePath(kFolderStem + QStringLiteral("XXXXXX"));
}

bool IsHandOverFile(const QString& fileName) {
    // A relative name is refused, and so is one that cleanPath would change (a "..", a doubled or
    // trailing slash), so the parent comparisons below see the real layout.
    if (!QDir::isAbsolutePath(fileName) || QDir::cleanPath(fileName) != fileName)
        return false;
    const QFileInfo file(fileName);
    const QString folder = file.path();
    if (file.fileName() != QLatin1String(kHandOverFileName) || !IsFolderName(QFileInfo(folder).fileName()) ||
        QFileInfo(folder).path() != QDir::cleanPath(QDir::tempPath()))
        return false;
    struct stat folderStatus {};
    struct stat fileStatus {};
    // Status uses lstat, so a link in either place fails S_ISDIR or S_ISREG. The folder must also
    // carry no group or other permission bits.
    return Status(folder, folderStatus) && S_ISDIR(folderStatus.st_mode) &&
           folderStatus.st_uid == ::geteuid() && (folderStatus.st_mode & (S_IRWXG | S_IRWXO)) == 0 &&
           Status(fileName, fileStatus) && S_ISREG(fileStatus.st_mode) && fileStatus.st_uid == ::geteuid();
}

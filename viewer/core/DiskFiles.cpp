#include "DiskFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool TDiskFiles::Exists(const QString& fileName) const {
    return QFileInfo(fileName).isFile();
}

QString TDiskFiles::Read(const QString& fileName, QByteArray& bytes) const {
    const QFileInfo info(fileName);
    if (!info.exists())
        return QStringLiteral("Het bestand bestaat niet.");
    if (!info.isFile())
        return QStringLiteral("Dit is geen bestand.");
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    // Read one byte past the limit, so that a file whose size the system does not report is refused too.
    QByteArray content = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    if (content.size() > kMaxFileBytes)
        return QStringLiteral("Het bestand is groter dan %1 MB.").arg(kMaxFileBytes / (1024 * 1024));
    bytes = std::move(content);
    return {};
}

QString TDiskFiles::Write(const QString& fileName, const QByteArray& bytes) {
    const QFileInfo info(fileName);
    // QSaveFile replaces a file by renaming a new one over it: only a regular file may be replaced
    // so (never a device or a folder), and a read-only file stays as it is, also for root.
    if (info.exists() && !info.isFile())
        return QStringLiteral("Dit is geen gewoon bestand.");
    if (info.exists() &&
        (!info.isWritable() ||
         !(info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther))))
        return QStringLiteral("Het bestand is alleen-lezen.");
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString TDiskFiles::Rename(const QString& from, const QString& to) {
    if (QFileInfo::exists(to))
        return QStringLiteral("Het bestand %1 bestaat al.").arg(QFileInfo(to).fileName());
    QFile file(from);
    if (!file.rename(to))
        return file.errorString();
    return {};
}

#include "common/text/AtomicSave.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace SaveTexts {
QString NotARegularFile() {
    return QCoreApplication::translate("SaveTexts", "Dit is geen gewoon bestand.");
}
QString ReadOnly() {
    return QCoreApplication::translate("SaveTexts", "Het bestand is alleen-lezen.");
}
QString Incomplete() {
    return QCoreApplication::translate("SaveTexts", "Het bestand is niet volledig geschreven.");
}
} // namespace SaveTexts

namespace {

// Writes all bytes to the descriptor. Returns 0, or the error number of the write that failed.
int WriteAll(int descriptor, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A write that takes nothing would repeat forever; the system has run out of room.
        if (written == 0)
            return ENOSPC;
        data += written;
        left -= written;
    }
    return 0;
}

// Why the written new file is not yet safe to put in the target's place, or an empty string.
QString Unfinished(int descriptor, const QByteArray& bytes) {
    if (const int error = WriteAll(descriptor, bytes))
        return qt_error_string(error);
    // A file system that cannot sync (EINVAL) keeps the data only in memory anyway.
    if (::fsync(descriptor) != 0 && errno != EINVAL)
        return qt_error_string(errno);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return qt_error_string(errno);
    if (status.st_size != bytes.size())
        return SaveTexts::Incomplete();
    return {};
}

} // namespace

QString RefusedTarget(const QFileInfo& info) {
    // The new file is renamed over the target: only a regular file may be replaced so (never a
    // device, a FIFO or a folder), and a read-only file stays as it is, also for root.
    if (info.exists() && !info.isFile())
        return SaveTexts::NotARegularFile();
    // A link that leads round in a loop resolves to no file at all: the save would put a new file
    // in the link's own place.
    if (info.isSymLink() && !info.exists()) {
        struct stat status {};
        if (::stat(QFile::encodeName(info.absoluteFilePath()).constData(), &status) != 0 && errno == ELOOP)
            return SaveTexts::NotARegularFile();
    }
    if (info.exists() &&
        (!info.isWritable() ||
         !(info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther))))
        return SaveTexts::ReadOnly();
    return {};
}

QString SaveAtomically(const QString& fileName, const QByteArray& bytes) {
    if (const QString refusal = RefusedTarget(QFileInfo(fileName)); !refusal.isEmpty())
        return refusal;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // The bytes bypass the device's buffer, so that every failed write is seen here.
    const QString reason = Unfinished(file.handle(), bytes);
    if (!reason.isEmpty()) {
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

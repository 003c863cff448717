#include "common/desktop/LeftoverFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether `pid` names a process that has ended: a process that runs, also one of another user's
// (EPERM) or a zombie not yet waited for, has not, and neither has an id that no process can have.
bool HasEnded(qint64 pid) {
    if (pid <= 0 || pid != qint64(pid_t(pid)))
        return false;
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

bool IsOwnFolder(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid();
}

} // namespace

QString OwnFolderTemplate(const QString& folder, const QString& prefix) {
    return QDir(folder).filePath(
        QStringLiteral("%1-%2-XXXXXX").arg(prefix).arg(QCoreApplication::applicationPid()));
}

QStringList RemoveLeftoverFolders(const QString& folder, const QString& prefixPattern) {
    const QRegularExpression name(QRegularExpression::anchoredPattern(
        QStringLiteral("(?:%1)-([0-9]{1,10})-[A-Za-z0-9]{6}").arg(prefixPattern)));
    QStringList removed;
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = name.match(entry);
        if (!match.hasMatch() || !HasEnded(match.captured(1).toLongLong()))
            continue;
        const QString path = dir.filePath(entry);
        // Whatever links the folder holds are removed as links; what they lead to stays.
        if (IsOwnFolder(path) && QDir(path).removeRecursively())
            removed << entry;
    }
    return removed;
}

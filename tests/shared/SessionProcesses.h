#pragma once
// The processes of one program that run in this test's own session: started with the same session bus
// address as the test (a private bus of dbus-run-session, or one that leads nowhere). Tests that run
// side by side start the same programs; only the test's own count. A child that the program has forked
// and that has not yet run its own program (the engine starts its helpers so) still shows the program's
// file and environment: it is part of its parent, not a second start.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

// The parent process of `pid`, from the "PPid:" line of its status; 0 when it cannot be read.
inline qint64 ParentOf(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("PPid:"))
            return line.mid(5).trimmed().toLongLong();
    return 0;
}

inline QList<qint64> SessionProcessesOf(const QString& program) {
    const QString target = QFileInfo(program).canonicalFilePath();
    const QByteArray bus = "DBUS_SESSION_BUS_ADDRESS=" + qgetenv("DBUS_SESSION_BUS_ADDRESS");
    QList<qint64> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number || QFileInfo(QStringLiteral("/proc/%1/exe").arg(entry)).symLinkTarget() != target)
            continue;
        QFile environment(QStringLiteral("/proc/%1/environ").arg(entry));
        if (environment.open(QIODevice::ReadOnly) && environment.readAll().split('\0').contains(bus))
            found << pid;
    }
    QList<qint64> started;
    for (const qint64 pid : found)
        if (!found.contains(ParentOf(pid)))
            started << pid;
    return started;
}

#pragma once
// The processes of one program that run in this test's own session: started with the same session bus
// address as the test (a private bus of dbus-run-session, or one that leads nowhere). Tests that run
// side by side start the same programs; only the test's own count.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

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
    return found;
}

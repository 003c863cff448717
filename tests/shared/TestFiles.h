#pragma once
// Files a test writes and reads back, whatever test framework checks them.

#include <QByteArray>
#include <QFile>
#include <QString>

// Writes the bytes to a new or emptied file; false when it cannot be opened or takes fewer bytes.
inline bool WriteBytes(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What the file holds, or `unreadable` when it cannot be read.
inline QByteArray ReadBytes(const QString& name, const QByteArray& unreadable = {}) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : unreadable;
}

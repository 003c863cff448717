#pragma once
// Files a test writes and reads back, whatever test framework checks them.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>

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

// What was written to a temporary stream (tmpfile()); the stream is closed.
inline QByteArray ReadStream(FILE* stream) {
    QByteArray bytes;
    rewind(stream);
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, stream)) > 0)
        bytes.append(buffer, qsizetype(n));
    fclose(stream);
    return bytes;
}

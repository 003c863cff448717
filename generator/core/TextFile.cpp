/*
 * Writes a text as a windows-1252 file ending in CRLF through QSaveFile, which replaces the file
 * only on commit; returns the empty string on success, else the error text.
 */
#include "TextFile.h"

#include <QSaveFile>
#include <QStringEncoder>

QString WriteCodeFile(const QString& fileName, const QString& text) {
    QStringEncoder encoder("windows-1252");
    const QByteArray bytes = encoder.encode(text + QStringLiteral("\r\n"));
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

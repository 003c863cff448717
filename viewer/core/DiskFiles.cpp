/*
 * Implements the viewer's file interface on the real disk: reads and writes go to the text
 * library, and renames refuse to land on an existing file. Read, Write and Rename answer an empty
 * string on success, else a message.
 */
#include "viewer/core/DiskFiles.h"

#include "common/text/AtomicSave.h"
#include "common/text/FileReading.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

bool TDiskFiles::Exists(const QString& fileName) const {
    // A folder by that name counts as absent.
    return QFileInfo(fileName).isFile();
}

QString TDiskFiles::Read(const QString& fileName, QByteArray& bytes) const {
    return ReadFileBytes(fileName, bytes);
}

QString TDiskFiles::Write(const QString& fileName, const QByteArray& bytes) {
    return SaveAtomically(fileName, bytes);
}

QString TDiskFiles::Rename(const QString& from, const QString& to) {
    // A rename never replaces an existing file; the message names only the target's file name.
    if (QFileInfo::exists(to))
        return QCoreApplication::translate("TDiskFiles", "Het bestand %1 bestaat al.")
            .arg(QFileInfo(to).fileName());
    QFile file(from);
    if (!file.rename(to))
        return file.errorString();
    return {};
}

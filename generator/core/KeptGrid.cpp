#include "generator/core/KeptGrid.h"

#include "common/text/AtomicSave.h"
#include "generator/core/SpreadFile.h"
#include "generator/core/SpreadFileWriter.h"

#include <QDir>
#include <QFile>

QString KeptGridPath(const QString& folder) {
    return QDir(folder).filePath(QLatin1String(kKeptGridFileName));
}

QString KeepGrid(const QString& folder, const TSpreadGrid& grid, int maxCard) {
    const QByteArray bytes = SpreadFileBytes(grid, maxCard);
    if (bytes.trimmed().isEmpty())
        return {};
    if (folder.isEmpty())
        return QStringLiteral("no data folder");
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot make the folder %1").arg(QDir::toNativeSeparators(folder));
    return SaveAtomically(KeptGridPath(folder), bytes);
}

bool HasKeptGrid(const QString& folder) {
    return !folder.isEmpty() && QFile::exists(KeptGridPath(folder));
}

bool ReadKeptGrid(const QString& folder, int maxCard, TSpreadGrid& grid, QString& error) {
    error.clear();
    if (!HasKeptGrid(folder))
        return false;
    const QString path = KeptGridPath(folder);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    TSpreadReader reader(maxCard);
    if (!ReadSpreadFrom(file, reader)) {
        error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    TSpreadFileError fault;
    if (!reader.Finish(grid, fault)) {
        error = fault.At(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

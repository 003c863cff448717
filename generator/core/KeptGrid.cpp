/*
 * Saves, checks and reads the grid kept between sessions in a data folder as a spread file named
 * kKeptGridFileName. KeepGrid writes it at closing. TryKeptGridFolder tests the folder beforehand,
 * since a failure at closing can no longer be reported. ReadKeptGrid loads it back through
 * ReadSpreadFile.
 */
#include "generator/core/KeptGrid.h"

#include "common/text/AtomicSave.h"
#include "generator/core/SpreadFile.h"
#include "generator/core/SpreadFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

QString KeptGridPath(const QString& folder) {
    return QDir(folder).filePath(QLatin1String(kKeptGridFileName));
}

QString KeepGrid(const QString& folder, const TSpreadGrid& grid, int maxCard, const QString& program,
                 const QString& kind, const QDateTime& time) {
    // An empty grid is checked before the folder, so it returns success with nothing written even
    // when no folder is set.
    if (SpreadFileBytes(grid, maxCard).trimmed().isEmpty())
        return {};
    if (folder.isEmpty())
        return QStringLiteral("no data folder");
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot make the folder %1").arg(QDir::toNativeSeparators(folder));
    // SaveAtomically's text, empty or a reason, is passed back as the result.
    return SaveAtomically(KeptGridPath(folder), SpreadReadingBytes(grid, maxCard, program, kind, time));
}

QString TryKeptGridFolder(const QString& folder) {
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return QCoreApplication::translate("KeptGrid", "De map kan niet gemaakt worden.");
    // A kept grid that is a folder or read-only would be refused at closing.
    if (const QString refusal = RefusedTarget(QFileInfo(KeptGridPath(folder))); !refusal.isEmpty())
        return refusal;
    // The XXXXXX is replaced by a unique suffix, and QTemporaryFile removes the probe when it goes
    // out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".vorige-legging-XXXXXX")));
    if (!probe.open())
        return QCoreApplication::translate("KeptGrid", "In de map kan niet geschreven worden: %1")
            .arg(probe.errorString());
    return {};
}

bool HasKeptGrid(const QString& folder) {
    return !folder.isEmpty() && QFile::exists(KeptGridPath(folder));
}

bool ReadKeptGrid(const QString& folder, int maxCard, TSpreadGrid& grid, TSpreadFileNotes& notes,
                  QString& error, TLanguage language) {
    // Cleared first, so a false return with an empty error means there is no kept grid.
    error.clear();
    if (!HasKeptGrid(folder))
        return false;
    return ReadSpreadFile(KeptGridPath(folder), maxCard, grid, notes, error, language);
}

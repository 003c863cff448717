/*
 * Reads each deck's own meanings file from the card folder into one meaning book, and turns every
 * read failure and every bad line into a fault text instead of stopping. It also writes a deck's
 * file from the registry's meanings the first time it is needed. The publish dialog's list choice
 * is kept either in the user's own settings or in a named INI file.
 */
#include "viewer/cards/CardMeaningFiles.h"

#include "common/text/AtomicSave.h"
#include "common/text/FileReading.h"
#include "common/text/TextDecoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <memory>

namespace {

const QString kMeaningsListKey = QStringLiteral("MeaningsList");

// An empty name opens the user's own settings store; any other name is opened as an INI file, so a
// caller can point the program at a settings file of its own.
std::unique_ptr<QSettings> Settings(const QString& settingsFile) {
    if (settingsFile.isEmpty())
        return std::make_unique<QSettings>(QStringLiteral("kaartlegging"), QStringLiteral("Vistarel"));
    return std::make_unique<QSettings>(settingsFile, QSettings::IniFormat);
}

} // namespace

TCardMeaningBook ReadCardMeaningBook(const QString& cardFolder, QStringList& faults) {
    TCardMeaningBook book;
    // An empty card folder gives a book with no own meanings, so every card falls back to the
    // registry.
    if (cardFolder.isEmpty())
        return book;
    for (const TDeck& deck : Decks()) {
        const QString file = OwnMeaningsFile(deck);
        const QString path = QDir(cardFolder).filePath(file);
        // A deck without a file is no fault; only files that exist are read.
        if (!QFileInfo(path).isFile())
            continue;
        QByteArray bytes;
        // A file that cannot be read is reported and skipped, and the other decks still load.
        if (const QString failure = ReadFileBytes(path, bytes); !failure.isEmpty()) {
            faults.append(QStringLiteral("%1: %2").arg(file, failure));
            continue;
        }
        const TOwnMeanings own = ReadOwnMeanings(DecodeText(bytes), deck.CardCount());
        for (const TMeaningsLineError& error : own.Errors)
            faults.append(file + u' ' + error.Message);
        // The result is stored even when every line was wrong, and it replaces any own meanings
        // read before for that deck.
        book.SetOwn(deck.Folder, own);
    }
    return book;
}

QString MeaningFaultsText(const QStringList& faults) {
    return QCoreApplication::translate("CardMeaningFiles", "Betekenissen: ") +
           faults.join(QStringLiteral("; ")) + u'.';
}

QString EnsureOwnMeaningsFile(const QString& cardFolder, const TDeck& deck, QString& failure) {
    const QString path = QDir(cardFolder).filePath(OwnMeaningsFile(deck));
    // An existing file is returned as it stands and never overwritten, so the user's edits
    // survive.
    if (QFileInfo::exists(path))
        return path;
    // mkpath makes the deck's folder under the card folder, and the card folder itself when it is
    // missing.
    if (!QDir(cardFolder).mkpath(deck.Folder)) {
        failure = QCoreApplication::translate("CardMeaningFiles", "De map %1 kan niet gemaakt worden.")
                      .arg(QDir::toNativeSeparators(QDir(cardFolder).filePath(deck.Folder)));
        return {};
    }
    // An empty answer from the atomic save means success, so the path is returned only then.
    failure = SaveAtomically(path, OwnMeaningsFileText(deck).toUtf8());
    return failure.isEmpty() ? path : QString();
}

bool StoredMeaningsList(const QString& settingsFile) {
    // A value never stored reads as false, meaning no list.
    return Settings(settingsFile)->value(kMeaningsListKey, false).toBool();
}

void StoreMeaningsList(const QString& settingsFile, bool withList) {
    Settings(settingsFile)->setValue(kMeaningsListKey, withList);
}

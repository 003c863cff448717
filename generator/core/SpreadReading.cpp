/*
 * Reads a spread into a TSpreadReading and resolves its kind note against the edition's profile,
 * from a device or from a named file. Both readers fill a local reading first and copy it out only
 * once the spread itself was read, so a failed read leaves the caller's reading untouched.
 */
#include "generator/core/SpreadReading.h"

#include "common/text/MessageText.h"
#include "generator/core/Edition.h"

#include <QDir>

bool NamedKindItem(const TSpreadFileNotes& notes, const TEdition& edition, const TKindItem*& item,
                   TSpreadFileError& error) {
    item = nullptr;
    // No kind note is no fault; the item stays nullptr.
    if (notes.Kind.isEmpty())
        return true;
    item = edition.Profile().ItemByCliName(notes.Kind);
    if (item)
        return true;
    error = TSpreadFileError{
        notes.KindLine, 1, QStringLiteral("unknown kind %1").arg(QuotedText(notes.Kind)),
        QStringLiteral("onbekende soort code %1").arg(QuotedText(notes.Kind, TLanguage::Dutch))};
    return false;
}

TReadingResult ReadSpreadReading(QIODevice& device, const TEdition& edition, TSpreadReading& reading,
                                 TSpreadFileError& error) {
    TSpreadReading read;
    switch (ReadSpread(device, edition.MaxCardNumber(), read.Grid, read.Notes, error)) {
    case TSpreadRead::Unreadable:
        return TReadingResult::Unreadable;
    case TSpreadRead::Wrong:
        return TReadingResult::Wrong;
    case TSpreadRead::Read:
        break;
    }
    const bool known = NamedKindItem(read.Notes, edition, read.Item, error);
    // Copied before the result is chosen, so an UnknownKind result still hands over the grid and
    // notes.
    reading = read;
    return known ? TReadingResult::Read : TReadingResult::UnknownKind;
}

bool ReadSpreadReadingFile(const QString& path, const TEdition& edition, TSpreadReading& reading,
                           QString& error, TLanguage language) {
    TSpreadReading read;
    if (!ReadSpreadFile(path, edition.MaxCardNumber(), read.Grid, read.Notes, error, language))
        return false;
    TSpreadFileError unknown;
    // Unlike the device reader, an unknown kind here leaves reading as it was and turns the note's
    // error into one text at the native path.
    if (!NamedKindItem(read.Notes, edition, read.Item, unknown)) {
        error = unknown.At(QDir::toNativeSeparators(path), language);
        return false;
    }
    reading = read;
    return true;
}

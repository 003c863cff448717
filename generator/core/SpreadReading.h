#pragma once
// A reading: what a generator takes from a spread file, its grid and the kind its notes name. The
// window ("Legging openen", a dropped file, the kept grid) and the command line (--grid) read a
// spread file through this one rule, each door then saying a fault in its own words.

#include "generator/core/SpreadFile.h"
#include "generator/core/SpreadGrid.h"

#include <QIODevice>
#include <QString>

class TEdition;
struct TKindItem;

struct TSpreadReading {
    TSpreadGrid Grid; // checked and coloured, as TSpreadReader gives it
    TSpreadFileNotes Notes;
    const TKindItem* Item = nullptr; // the edition's item of the kind note; nullptr without one
};

enum class TReadingResult {
    Read,        // the reading holds the file
    Unreadable,  // the device failed: its errorString() says why
    Wrong,       // the file is no spread: the error says where and why
    UnknownKind, // a spread whose kind note names no kind of the edition: the reading holds its grid
                 // and notes (Item nullptr), the error points at the note
};

// Reads a spread from device in pieces (a huge or endless input is never read whole) and looks up
// the kind its notes name among the kinds of edition. The reading is left as it was unless the
// result is Read or UnknownKind.
TReadingResult ReadSpreadReading(QIODevice& device, const TEdition& edition, TSpreadReading& reading,
                                 TSpreadFileError& error);

// The item of the kind that notes name: true with item nullptr when they name none, true with the
// item, or false with error at the kind note (column 1) when the edition has no such kind.
bool NamedKindItem(const TSpreadFileNotes& notes, const TEdition& edition, const TKindItem*& item,
                   TSpreadFileError& error);

// Reads the spread file named path as the windows do (ReadSpreadFile), with its kind. Returns
// whether the reading can be taken; else error says why in the window's `language`, "FILE: reason" or
// "FILE:LINE:COLUMN: message", an unknown kind among them.
bool ReadSpreadReadingFile(const QString& path, const TEdition& edition, TSpreadReading& reading,
                           QString& error, TLanguage language = TLanguage::Dutch);

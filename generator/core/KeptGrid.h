#pragma once
// The grid a generator window leaves behind when it closes, kept in the user's data folder for the
// next session. It is a spread file that names its kind, so the command-line mode reads it as well
// (<program> --grid ~/.local/share/<program>/vorige-legging.txt). Only the cards and the kind are
// kept: the blue marks of a preset pattern come back as ordinary card backs.

#include "generator/core/SpreadFile.h"
#include "generator/core/SpreadGrid.h"

#include <QDateTime>
#include <QString>

inline constexpr char kKeptGridFileName[] = "vorige-legging.txt";

QString KeptGridPath(const QString& folder);

// Keeps grid in folder, made when missing, atomically: a failed write leaves the kept grid of an
// earlier session whole. It is kept as a reading (SpreadReadingBytes), with the program, the kind
// (its command-line name) and the time as notes, so that the kind comes back with the grid. A grid
// without any card is not kept, so that a session in which nothing was laid does not wipe out the
// last spread. Returns an empty text on success, else the reason.
QString KeepGrid(const QString& folder, const TSpreadGrid& grid, int maxCard, const QString& program,
                 const QString& kind, const QDateTime& time);

// Tries whether a grid can be kept in folder, when the window opens: at closing, a failure can no
// longer be told. Makes the folder when missing, writes a file into it and takes it away again, and
// checks that a kept grid there may be replaced. Returns an empty text when it can, else why not,
// for the window, in the language of the installed catalogue.
QString TryKeptGridFolder(const QString& folder);

// Whether folder holds a kept grid.
bool HasKeptGrid(const QString& folder);

// Reads the kept grid of folder into grid (checked and coloured) and its notes, the kind among
// them. Returns false when there is none (error empty) or when it cannot be read (error says why,
// for the window in `language`, as ReadSpreadFile does).
bool ReadKeptGrid(const QString& folder, int maxCard, TSpreadGrid& grid, TSpreadFileNotes& notes,
                  QString& error, TLanguage language = TLanguage::Dutch);

#pragma once
// The grid a generator window leaves behind when it closes, kept in the user's data folder for the
// next session. It is a spread file, so the command-line mode reads it as well
// (Ludaven --grid ~/.local/share/Ludaven/vorige-legging.txt --kind ...). Only the cards are kept:
// the blue marks of a preset pattern come back as ordinary card backs.

#include "generator/core/SpreadGrid.h"

#include <QString>

inline constexpr char kKeptGridFileName[] = "vorige-legging.txt";

QString KeptGridPath(const QString& folder);

// Keeps grid in folder, made when missing, atomically: a failed write leaves the kept grid of an
// earlier session whole. A grid without any card is not kept, so that a session in which nothing
// was laid does not wipe out the last spread. Returns an empty text on success, else the reason.
QString KeepGrid(const QString& folder, const TSpreadGrid& grid, int maxCard);

// Whether folder holds a kept grid.
bool HasKeptGrid(const QString& folder);

// Reads the kept grid of folder into grid (checked and coloured). Returns false when there is none
// (error empty) or when it cannot be read (error says why, as FILE:LINE:COLUMN: message where it can).
bool ReadKeptGrid(const QString& folder, int maxCard, TSpreadGrid& grid, QString& error);

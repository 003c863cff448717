#pragma once
// Spread files: one line per grid row from row 1, cells separated by blanks, "." an empty cell,
// missing cells and rows empty. "05" is card 5, "00" the card back.

#include "SpreadGrid.h"

#include <QByteArray>
#include <QString>

struct TSpreadFileError {
    int Line = 0;   // 1-based; 0 when the error concerns the whole file
    int Column = 0; // 1-based, in characters
    QString Message;
};

// Parses the bytes of a spread file into grid (texts only; colours follow by validation).
// Returns whether it succeeded; on failure error says where and why.
bool ParseSpreadFile(const QByteArray& bytes, int maxCard, TSpreadGrid& grid, TSpreadFileError& error);

#pragma once
// Writing a grid as a spread file, the text that ParseSpreadFile reads: one line per row from row 1,
// cells separated by a blank, "." an empty cell. Rows after the last card and cells after a row's
// last card are left out, as the format allows.

#include "SpreadGrid.h"

#include <QByteArray>

// The spread file of grid, ASCII with LF line ends. A cell that no spread file can hold (pasted
// text, a sign, more than two digits, a number above maxCard kept by a marker cell) is written
// as empty, so that the result always reads back.
QByteArray SpreadFileBytes(const TSpreadGrid& grid, int maxCard);

#pragma once
// Writing a grid as a spread file, the text that ParseSpreadFile reads: one line per row from row 1,
// cells separated by a blank, "." an empty cell. Rows after the last card and cells after a row's
// last card are left out, as the format allows.

#include "generator/core/SpreadGrid.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The spread file of grid, ASCII with LF line ends. A cell that no spread file can hold (pasted
// text, a sign, more than two digits, a number above maxCard kept by a marker cell) is written
// as empty, so that the result always reads back.
QByteArray SpreadFileBytes(const TSpreadGrid& grid, int maxCard);

// A kept reading: the spread file of grid after comment lines that name the program, the kind (its
// command-line name) and the time, "# program: <program>", "# kind: cards-table",
// "# time: 2024-03-05T09:07:03". UTF-8 with LF line ends.
QByteArray SpreadReadingBytes(const TSpreadGrid& grid, int maxCard, const QString& program,
                              const QString& kind, const QDateTime& time);

// The name a window offers for a reading: the program, the kind (its command-line name) and the
// day, in lower case: <program>-grand-tableau-2026-12-17.txt.
QString ReadingFileName(const QString& program, const QString& kind, const QDate& day);

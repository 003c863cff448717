#pragma once
// Small helpers for the generator-core tests.

#include "tests/shared/QStringPrinting.h"

#include "generator/core/Assemble.h"
#include "generator/core/Edition.h"
#include "generator/core/GeneratorModel.h"
#include "generator/core/Scan.h"
#include "generator/core/SpreadGrid.h"

#include <QDateTime>
#include <QString>

#include <initializer_list>
#include <ostream>
#include <utility>

// The time of the worked examples: 5 March 2024, 09:07:03.
inline QDateTime ExampleTime() {
    return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3));
}

// A grid from {row, column, text} triples (1-based rows and columns).
struct TPlaced {
    int Row, Column;
    const char* Text;
};
inline TSpreadGrid GridOf(std::initializer_list<TPlaced> cells) {
    TSpreadGrid grid;
    for (const TPlaced& c : cells)
        grid.Cells[size_t(12 * (c.Row - 1) + c.Column - 1)].Text = QString::fromLatin1(c.Text);
    return grid;
}

inline TScanResult Scanned(const TSpreadGrid& grid, const TEdition& edition) {
    TScanResult pieces;
    auto error = ScanGrid(grid, edition, pieces);
    if (error)
        pieces.CardsLine = QStringLiteral("SCAN ERROR");
    return pieces;
}

inline QString Image(const TEdition& e, int n) {
    return e.Deck().CardImages[n];
}
inline QString Name(const TEdition& e, int n) {
    return e.Deck().CardNames[n];
}

// The fill counts typed into their fields, then the block filled with card backs, as the window's
// fill button does.
inline void FillBlock(TGeneratorModel& model, const char* rows, const char* columns) {
    model.SetRijText(QString::fromLatin1(rows));
    model.SetKolText(QString::fromLatin1(columns));
    model.FillZeros();
}

#pragma once
// The grid the benchmarks measure: all 144 cells filled, the edition's cards in turn.

#include "generator/core/Edition.h"
#include "generator/core/SpreadGrid.h"

inline TSpreadGrid FullGrid(const TEdition& edition) {
    TSpreadGrid grid;
    for (int i = 0; i < kCellCount; ++i)
        grid.Cells[size_t(i)].Text = QString::number(i % (edition.MaxCardNumber() + 1));
    return grid;
}

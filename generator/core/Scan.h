#pragma once
// ScanGrid: one row-major pass over the 144 cells that builds the pieces of every code kind.

#include "generator/core/SpreadGrid.h"

#include <QString>

#include <optional>
#include <vector>

class TEdition;
struct TCodeKind;

struct TScanResult {
    QString CardsLine;
    QString NamesLine;
    std::vector<QString> TableRows; // one accumulator per TEdition::TableKinds()
    int RowNumber = 0;              // content rows closed
    int MagicCardSum = 0;           // the Lenormand count, kept in 0..36 by its hook

    // The accumulated rows of a table kind (empty for a kind that is not one).
    const QString& Rows(const TEdition& edition, TCodeKind kind) const;
};

// Fills pieces from the grid's texts. A cell text that is not a number stops the scan
// and is returned; the pieces are then incomplete and must not be used.
// pieces may be reused between scans: it is emptied first, keeping its buffers.
std::optional<TCellError> ScanGrid(const TSpreadGrid& grid, const TEdition& edition, TScanResult& pieces);

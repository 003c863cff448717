#pragma once
// The texts that leave a generator: the code of a kind, headed by its title and the stamp,
// and the card names as HTML or as text.

#include "generator/core/CodeKind.h"
#include "generator/core/SpreadGrid.h"

#include <QDateTime>
#include <QString>

#include <optional>

class TEdition;
struct TScanResult;

// day-month-year / hour:minute:second, plain numbers without leading zeros.
QString DateTimeText(const QDateTime& now);
// "Legging: " + DateTimeText.
QString SpreadStamp(const QDateTime& now);

// The circle table of the thirteen circle cells. A cell that is not a number is returned as an error.
std::optional<TCellError> BuildCircleTable(const TSpreadGrid& grid, const TEdition& edition, QString& table);

// The code of one kind from the pieces of a scan of grid.
QString AssembleCode(TCodeKind kind, const TSpreadGrid& grid, const TScanResult& pieces,
                     const TEdition& edition, const QDateTime& now);

QString NamesHtml(const TScanResult& pieces, const TEdition& edition, const QDateTime& now);
QString NamesText(const TScanResult& pieces, const TEdition& edition, const QDateTime& now);

// Scan and assemble in one step.
struct TOutput {
    QString Text;
    std::optional<TCellError> Error; // set when the grid holds a cell that is not a number
};
enum class TNamesForm { Html, Text };
TOutput SpreadCode(const TSpreadGrid& grid, const TEdition& edition, TCodeKind kind, const QDateTime& now);
TOutput SpreadNames(const TSpreadGrid& grid, const TEdition& edition, TNamesForm form, const QDateTime& now);

/*
 * Walks the grid row-major and builds, in one pass, the cards line, the names line and the
 * accumulated rows of every table kind. Each cell's picture goes to every row piece the edition
 * names. At the end of a grid row that held content, each table's template for that content row is
 * appended with the piece it names, and the per-row buffers are emptied.
 */
#include "generator/core/Scan.h"

#include "generator/core/Edition.h"
#include "generator/core/TextAppender.h"

#include <algorithm>
#include <deque>

const QString& TScanResult::Rows(const TEdition& edition, TCodeKind kind) const {
    // A static empty string, so a kind without a table still gets a reference that outlives the
    // call.
    static const QString empty;
    const int index = edition.TableIndex(kind);
    return index >= 0 && size_t(index) < TableRows.size() ? TableRows[size_t(index)] : empty;
}

std::optional<TCellError> ScanGrid(const TSpreadGrid& grid, const TEdition& edition, TScanResult& pieces) {
    const TDeckTable& deck = edition.Deck();
    const int maxCard = edition.MaxCardNumber();
    const std::vector<const TTableKind*>& tables = edition.TableKinds();
    const std::vector<const TRowPiece*>& rowPieces = edition.RowPieces();

    pieces.CardsLine.truncate(0);
    pieces.NamesLine.truncate(0);
    // Resized and truncated rather than rebuilt, so a reused result keeps its string buffers.
    pieces.TableRows.resize(tables.size());
    for (QString& rows : pieces.TableRows)
        rows.truncate(0);
    pieces.RowNumber = 0;
    pieces.MagicCardSum = 0;

    TTextAppender cardsLine(pieces.CardsLine);
    TTextAppender namesLine(pieces.NamesLine);
    // A deque never moves its elements as it grows, so each appender stays bound to its own
    // string.
    std::deque<TTextAppender> tableRows;
    for (QString& rows : pieces.TableRows)
        tableRows.emplace_back(rows);
    // The current row's piece of every row piece the tables name, by the edition's RowPieces().
    std::vector<QString> pieceTexts(rowPieces.size());
    std::deque<TTextAppender> pieceRows;
    for (QString& text : pieceTexts)
        pieceRows.emplace_back(text);
    QString rowNamesText;
    TTextAppender rowNames(rowNamesText);
    bool rowHasContent = false;

    for (int i = 0; i < kCellCount; ++i) {
        const int column = i % kGridColumns + 1;
        const QString& text = grid.Cells[i].Text;
        if (!text.isEmpty()) {
            const std::optional<TCellCard> card = CellCard(text);
            if (!card)
                return TCellError{i, text};
            const std::optional<int> n = card->Number;
            // A reversed mark on card 0 is dropped, so the card back always uses CardImages and
            // CardNames.
            const bool reversed = card->Reversed && *n >= 1;
            rowHasContent = true;
            // A negative number (pasted) and a number above the deck (only a marker cell can keep one)
            // make the row a content row and add nothing else: the deck tables are never read past N.
            if (*n >= 0 && *n <= maxCard) {
                const QString& image = reversed ? deck.ReversedImages[*n] : deck.CardImages[*n];
                for (size_t p = 0; p < rowPieces.size(); ++p)
                    rowPieces[p]->AddCell(pieceRows[p], column, image);
                // Card 0 adds its picture but no name.
                if (*n >= 1) {
                    if (rowNames.size() > 0)
                        rowNames += u" - ";
                    rowNames += reversed ? deck.ReversedNames[*n] : deck.CardNames[*n];
                }
                cardsLine += u"&nbsp";
                cardsLine += image;
                edition.PerCard(pieces, *n);
            }
        }
        if (column == kGridColumns) {
            if (rowHasContent) {
                // k counts content rows only, so a blank grid row between two content rows does
                // not use up a template.
                const size_t k = size_t(pieces.RowNumber++);
                for (size_t t = 0; t < tables.size(); ++t) {
                    if (k >= tables[t]->Rows.size())
                        continue;
                    const TRowTemplate& row = tables[t]->Rows[k];
                    TTextAppender& out = tableRows[t];
                    out += row.Before;
                    if (row.Piece) {
                        // A piece's position in RowPieces() is the position of its text in
                        // pieceRows; a template's piece must be in that list.
                        const auto piece = std::find(rowPieces.begin(), rowPieces.end(), row.Piece);
                        out += pieceRows[size_t(piece - rowPieces.begin())].View();
                    }
                    out += row.After;
                }
                cardsLine += u"<br>\r\n";
                namesLine += u' ';
                namesLine += rowNames.View();
                namesLine += u"<br>\r\n";
            }
            // Emptied at the end of every grid row, content or not, so pictures never carry over
            // into the next row.
            for (TTextAppender& piece : pieceRows)
                piece.Truncate(0);
            rowNames.Truncate(0);
            rowHasContent = false;
        }
    }
    return std::nullopt;
}

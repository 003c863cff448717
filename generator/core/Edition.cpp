/*
 * Builds the edition's lists of table kinds and row pieces once, from its output profile, and maps
 * a code kind to its place in that list.
 */
#include "generator/core/Edition.h"

#include <algorithm>

TEdition::TEdition(TDeckTable deck, TOutputProfile profile)
    : DeckTable(std::move(deck)), Output(std::move(profile)) {
    for (const TKindItem& item : Output.KindItems)
        if (item.Table)
            Tables.push_back(&*item.Table);
    // std::find keeps each piece once, in the order it is first met across the tables' rows.
    for (const TTableKind* table : Tables)
        for (const TRowTemplate& row : table->Rows)
            if (row.Piece && std::find(Pieces.begin(), Pieces.end(), row.Piece) == Pieces.end())
                Pieces.push_back(row.Piece);
}

int TEdition::TableIndex(TCodeKind kind) const {
    const TKindItem* item = Output.Item(kind);
    if (!item || !item->Table)
        return -1;
    // Compares addresses, because Tables holds pointers into Output's items.
    for (size_t i = 0; i < Tables.size(); ++i)
        if (Tables[i] == &*item->Table)
            return int(i);
    return -1;
}

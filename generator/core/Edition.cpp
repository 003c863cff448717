#include "generator/core/Edition.h"

TEdition::TEdition(TDeckTable deck, TOutputProfile profile)
    : DeckTable(std::move(deck)), Output(std::move(profile)) {
    for (const TKindItem& item : Output.KindItems)
        if (item.Table)
            Tables.push_back(&*item.Table);
}

int TEdition::TableIndex(TCodeKind kind) const {
    const TKindItem* item = Output.Item(kind);
    if (!item || !item->Table)
        return -1;
    for (size_t i = 0; i < Tables.size(); ++i)
        if (Tables[i] == &*item->Table)
            return int(i);
    return -1;
}

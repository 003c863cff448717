#include "generator/core/Edition.h"

TEdition::TEdition(TDeckTable deck, TEditionProfile profile)
    : DeckTable(std::move(deck)), EditionProfile(std::move(profile)) {
    for (const TKindItem& item : EditionProfile.KindItems)
        if (item.Table)
            Tables.push_back(&*item.Table);
}

int TEdition::TableIndex(TCodeKind kind) const {
    const TKindItem* item = EditionProfile.Item(kind);
    if (!item || !item->Table)
        return -1;
    for (size_t i = 0; i < Tables.size(); ++i)
        if (Tables[i] == &*item->Table)
            return int(i);
    return -1;
}

#include "Edition.h"

#include "CommonKinds.h"

TEdition::TEdition(TDeckTable deck, TEditionProfile profile)
    : DeckTable(std::move(deck)), EditionProfile(std::move(profile)), Tables(CommonTableKinds()) {
    Tables.insert(Tables.end(), EditionProfile.EditionTableKinds.begin(),
                  EditionProfile.EditionTableKinds.end());
}

int TEdition::TableIndex(TCodeKind kind) const {
    for (size_t i = 0; i < Tables.size(); ++i)
        if (Tables[i].Kind == kind)
            return int(i);
    return -1;
}

#pragma once
// The Magic Card: every card of the spread is counted out to one card, 1 to 36
// (0 when nothing but card backs was entered). It closes the cards-and-names code and the
// names outputs, and its label shows it after every scan.

#include "generator/core/Edition.h"

// Adds a card to the running count and brings it back into 0..36.
int AddToMagicCard(int sum, int card);

class TMagicCardEdition : public TEdition {
public:
    using TEdition::TEdition;
    void PerCard(TScanResult& pieces, int number) const override;
    QString CardsNamesTail(const TScanResult& pieces) const override;
    QString NamesOutputTail(const TScanResult& pieces, bool html) const override;
    QString ExtraLabelAtStart() const override;
    QString ExtraLabelCleared() const override;
    QString ExtraLabelAfterScan(const TScanResult& pieces) const override;

private:
    const QString& MagicCardName(const TScanResult& pieces) const;
};

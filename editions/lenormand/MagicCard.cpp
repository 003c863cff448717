/*
 * Keeps the Magic Card count for a scan and turns it into text. PerCard folds each card number
 * into TScanResult::MagicCardSum through AddToMagicCard. The tails and label texts then look up
 * the card name for the final sum.
 */
#include "editions/lenormand/MagicCard.h"

#include "generator/core/Scan.h"

namespace {
constexpr int kDeckSize = 36;
}

// Worked examples: 30 + 10 = 40 wraps to 4; 30 + 6 = 36 stays 36; 36 + 36 = 72 wraps to 0 and is
// set to 36.
int AddToMagicCard(int sum, int card) {
    sum += card;
    if (sum > kDeckSize) {
        sum %= kDeckSize;
        if (sum == 0)
            sum = kDeckSize;
    }
    return sum;
}

void TMagicCardEdition::PerCard(TScanResult& pieces, int number) const {
    pieces.MagicCardSum = AddToMagicCard(pieces.MagicCardSum, number);
}

const QString& TMagicCardEdition::MagicCardName(const TScanResult& pieces) const {
    // Indexes the card names by the sum, so the names table needs an entry for every value
    // AddToMagicCard can return.
    return Deck().CardNames[pieces.MagicCardSum];
}

QString TMagicCardEdition::CardsNamesTail(const TScanResult& pieces) const {
    return QStringLiteral("MagicCard = ") + MagicCardName(pieces) + QStringLiteral("\r\n<br>\r\n");
}

QString TMagicCardEdition::NamesOutputTail(const TScanResult& pieces, bool html) const {
    return QStringLiteral(" MagicCard = ") + MagicCardName(pieces) +
           (html ? QStringLiteral("<br>\r\n") : QStringLiteral("\r\n"));
}

QString TMagicCardEdition::ExtraLabelAtStart() const {
    // Two spaces, as in the lbMC caption of the window profile; the cleared text below has one.
    return QStringLiteral("MagicCard =  ?");
}

QString TMagicCardEdition::ExtraLabelCleared() const {
    return QStringLiteral("MagicCard = ?");
}

QString TMagicCardEdition::ExtraLabelAfterScan(const TScanResult& pieces) const {
    return QStringLiteral("MagicCard = ") + MagicCardName(pieces);
}

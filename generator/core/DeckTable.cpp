#include "DeckTable.h"

TDeckTable MakeDeckTable(const QString& pictureFolder, const QStringList& namesFromOne) {
    TDeckTable deck;
    deck.CardNames.reserve(namesFromOne.size() + 1);
    deck.CardImages.reserve(namesFromOne.size() + 1);
    deck.CardNames.append(QStringLiteral("0"));
    deck.CardNames.append(namesFromOne);
    for (qsizetype n = 0; n < deck.CardNames.size(); ++n)
        deck.CardImages.append(
            QStringLiteral("<img src=\"%1/%2.jpg\">").arg(pictureFolder).arg(n, 2, 10, QChar(u'0')));
    return deck;
}

#include "DeckTable.h"

#include "SpreadGrid.h"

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

QString CardTitle(const TDeckTable& deck, const QString& cellText) {
    const std::optional<int> n = CellNumber(cellText);
    if (!n || *n < 0 || *n > deck.MaxCardNumber())
        return {};
    const QString number = QString::number(*n) + QStringLiteral(") ");
    if (*n == 0)
        return number + QStringLiteral("Kaartachterkant");
    const QString& name = deck.CardNames[*n];
    return name.startsWith(number) ? name : number + name;
}

#include "generator/core/DeckTable.h"

#include "generator/core/SpreadGrid.h"

TDeckTable MakeDeckTable(const TDeck& deck) {
    const QString& folder = deck.GeneratorSet().Folder;
    TDeckTable table;
    table.CardNames.reserve(deck.CardCount() + 1);
    table.CardImages.reserve(deck.CardCount() + 1);
    table.CardNames.append(QStringLiteral("0"));
    table.CardNames.append(deck.CardNames);
    for (int n = 0; n <= deck.CardCount(); ++n)
        table.CardImages.append(QStringLiteral("<img src=\"") + folder + u'/' + CardPictureFile(n) +
                                QStringLiteral("\">"));
    return table;
}

QString PictureFolderHelpText(const TDeck& deck) {
    return QStringLiteral("Afbeeldingen in de map %1 plaatsen genummerd 00-%2.")
        .arg(deck.GeneratorSet().Folder)
        .arg(deck.CardCount(), 2, 10, QLatin1Char('0'));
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

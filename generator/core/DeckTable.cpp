/*
 * Builds an edition's per-card lookup tables and the texts derived from them. MakeDeckTable fills
 * four lists indexed by card number, and CardTitle reads them to name the card a cell holds.
 * PictureFolderHelpText fills the picture-folder help text from the deck's generator set.
 */
#include "generator/core/DeckTable.h"

#include "decks/CardMeanings.h"
#include "generator/core/SpreadGrid.h"

#include <QCoreApplication>

// Index 0 is the card back, so each list holds CardCount()+1 entries and list index equals card
// number.
TDeckTable MakeDeckTable(const TDeck& deck) {
    const QString& folder = deck.GeneratorSet().Folder;
    TDeckTable table;
    table.CardNames.reserve(deck.CardCount() + 1);
    table.CardImages.reserve(deck.CardCount() + 1);
    table.CardNames.append(QStringLiteral("0"));
    table.CardNames.append(deck.CardNames);
    for (int n = 0; n <= deck.CardCount(); ++n) {
        // The tag is left open so that the normal and the reversed picture can close it
        // differently.
        const QString source = QStringLiteral("<img src=\"") + folder + u'/' + CardPictureFile(n) + u'"';
        table.CardImages.append(source + u'>');
        // The card back has no reversed side.
        table.ReversedImages.append(
            n == 0 ? table.CardImages[0]
                   : QString(source + QStringLiteral(" style=\"transform: rotate(180deg)\">")));
        // For card n the reversed name is CardNames[n] followed by ReversedSuffix(). Card 0 keeps
        // "0".
        table.ReversedNames.append(n == 0 ? table.CardNames[0]
                                          : QString(table.CardNames[n] + ReversedSuffix()));
    }
    return table;
}

QString PictureFolderHelpText(const TDeck& deck) {
    // The last card is padded to two digits, so a deck of 8 cards shows "08" and one of 36 shows
    // "36".
    return QString::fromUtf8(kPictureFolderHelp)
        .arg(deck.GeneratorSet().Folder)
        .arg(deck.CardCount(), 2, 10, QLatin1Char('0'));
}

QString CardTitle(const TDeckTable& deck, const QString& cellText) {
    const std::optional<TCellCard> card = CellCard(cellText);
    const int n = card ? card->Number : -1;
    // Anything that is not a card of the deck gives an empty title: no parsable card, a number
    // past MaxCardNumber, or a reversed card back such as "0r".
    if (n < 0 || n > deck.MaxCardNumber() || (card->Reversed && n == 0))
        return {};
    const QString number = QString::number(n) + QStringLiteral(") ");
    if (n == 0)
        return number + QCoreApplication::translate("CardTitle", "Kaartachterkant");
    // The name is the deck's, as the code writes it; the words around it are the window's.
    const QString& name = deck.CardNames[n];
    const QString reversed =
        card->Reversed ? QCoreApplication::translate("CardTitle", " (omgekeerd)") : QString();
    // A name that already starts with its number is kept as it is, so "25) Ring" is not doubled. A
    // name "Ring" for card 25 becomes "25) Ring".
    return (name.startsWith(number) ? name : number + name) + reversed;
}

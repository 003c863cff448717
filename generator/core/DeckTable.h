#pragma once
// An edition's card tables, indexed by card number 0..MaxCardNumber; 0 is the card back.

#include "decks/DeckRegistry.h"

#include <QString>
#include <QStringList>

struct TDeckTable {
    QStringList CardNames;  // CardNames[0] is "0"
    QStringList CardImages; // complete picture tags, CardImages[0] is the card back
    // The same cards lying reversed: their tags turned by a style after the source, their names followed
    // by " (omgekeerd)". Element 0 is the card back's, which has no reversed side, as it is.
    QStringList ReversedImages;
    QStringList ReversedNames;
    int MaxCardNumber() const { return int(CardNames.size()) - 1; }
};

// Builds the tables from the deck's card names 1..N: the picture of card n is
// "<img src=\"" + folder of the set the generator writes + "/" + n with two digits + ".jpg\">", reversed
// "<img src=\"...\" style=\"transform: rotate(180deg)\">".
TDeckTable MakeDeckTable(const TDeck& deck);

// The help text that tells where the deck's pictures go: %1 the folder of the set the generator writes,
// %2 the last card. The help window shows it in its language.
inline constexpr char kPictureFolderHelp[] =
    QT_TRANSLATE_NOOP("TFormHelp", "Afbeeldingen in de map %1 plaatsen genummerd 00-%2.");

// kPictureFolderHelp of the deck, in Dutch as designed; an edition indents it.
QString PictureFolderHelpText(const TDeck& deck);

// What a cell holding a card shows when the pointer rests on it: "25) Ring", the number, ")" and the
// card's name (the Lenormand names carry their number already); "0) Kaartachterkant" for the card
// back; a reversed card's name is followed by " (omgekeerd)". The words beside the name are in the
// language of the installed catalogue. Empty for an empty cell and for a text that is no card of the deck.
QString CardTitle(const TDeckTable& deck, const QString& cellText);

#pragma once
// Which card a picture file holds, read from its name: folders of card pictures come named in many
// ways ("01.jpg", "kaart-25.png", "01 Ruiter.jpg", "XIII De Dood.jpg", "queen_of_coins.webp", "KD.jpg",
// "back.jpg"), and the import of a deck takes each file to its card by its name alone.

#include "decks/DeckRegistry.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>

// What RecognisedCard answers for a name that names no card of the deck.
inline constexpr int kNoCard = -1;

// The card that the file name (with or without its folder and suffix) names in the deck: 1..N, 0 for
// the back, kNoCard for none. Case, accents, blanks, "_", "-" and "." do not count. A name is
// recognised by the registry's Dutch name ("Ruiter", "XIII De Dood", "Harten Vr."), by the card's
// usual English names, by the back's words, and, for the decks whose numbers name their cards, by the
// suite's number ("1", "01", "001", "kaart-25"); a number before a name ("01 Ruiter") must name the
// same card.
int RecognisedCard(const TDeck& deck, QStringView fileName);

// The files of a folder, taken to their cards.
struct TCardFiles {
    QMap<int, QString> Files;         // card (0 the back) -> the one file that names it
    QMap<int, QStringList> Contested; // card -> the files that name it, two or more: none is taken
    QStringList Unrecognised;         // the files that name no card, in the order given

    // The cards 1..N of the deck that no file was taken for, contested ones included.
    QList<int> MissingCards(const TDeck& deck) const;
};

// Each of `fileNames` taken to the card it names; a card that two files name gets neither.
TCardFiles RecogniseCardFiles(const TDeck& deck, const QStringList& fileNames);

// A card as a message names it, by its number and name: "25) Ring", "13) XIII De Dood", "00 (achterkant)".
QString CardLabel(const TDeck& deck, int number);

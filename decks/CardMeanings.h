#pragma once
// What each card of a deck means to a reader: a few Dutch keywords a card, as a reading page shows them
// beside the card. Every deck has an upright meaning for each card; the tarot, read reversed as well,
// also has a reversed one. A user's own meanings (the card folder's betekenissen.txt) go over these.

#include "decks/DeckRegistry.h"

#include <QList>
#include <QString>
#include <QStringView>

struct TCardMeaning {
    QString Upright;
    QString Reversed; // empty for a deck that is read upright only
};

// The meanings of the deck in `folder`, cards 1..N: element 0 is card 1. Empty for a folder without a deck.
const QList<TCardMeaning>& CardMeanings(QStringView folder);

// The meaning of card `number` (1..N) of `deck`, reversed or upright; a reversed card of a deck that is
// read upright only means what it means upright. Empty for a number outside the deck.
QString CardMeaning(const TDeck& deck, int number, bool reversed);

// " (omgekeerd)": what follows the name of a card that lies reversed.
QString ReversedSuffix();

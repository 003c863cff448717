#pragma once
// The words by which card pictures are commonly named, beside the registry's Dutch names: each card's
// usual English names and the words for the card back. A folder of pictures bought or scanned
// elsewhere is named in these words, and the viewer's import recognises its cards by them.

#include "decks/DeckRegistry.h"

#include <QStringList>

// The usual English names of card `number` (1..CardCount()) of the deck, the most common first:
// Lenormand "Rider"; tarot "The Fool", "Ace of Cups", "Queen of Pentacles" and "Queen of Coins";
// playing cards "ace_of_spades" and its short form "AS". Empty for a deck without English names.
QStringList EnglishCardNames(const TDeck& deck, int number);

// The words that name the card back of the deck: "00", "back", "achterkant", "rug", and "0" except
// for tarot, whose 0 is the Fool in many decks.
QStringList BackWords(const TDeck& deck);

// Whether the deck's pictures are commonly named by the suite's numbers 1..N as well: a tarot deck
// numbers its cards in many ways (the Fool first or last, the suits in any order), so its numbers
// say nothing.
bool NumbersNameCards(const TDeck& deck);

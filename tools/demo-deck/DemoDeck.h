#pragma once
// The demo deck: placeholder pictures for every picture set of every deck, so that a new user sees
// a spread before supplying card pictures of their own. Each set has a colour of its own, so that
// switching sets visibly changes a spread; each card shows its number and its name from the deck
// registry that the generators use.

#include "decks/DeckRegistry.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

// Small enough that a Grand Tableau of nine cards a row fits the viewer at its start size.
inline constexpr int kCardWidth = 90;
inline constexpr int kCardHeight = 135;

// Names smaller than this are hard to read on a card of this size.
inline constexpr int kSmallestNamePixels = 9;

struct TDemoSet {
    QString Folder; // as a spread names it, without the trailing slash
    const TDeck* Deck;
    QColor Colour;
};

// Every set of every deck of the registry, deck by deck, in the registry's colours.
const std::vector<TDemoSet>& DemoPictureSets();

// Card n (1..N): the set's colour round a light panel with the number and the name.
QImage DrawCardFace(const TDemoSet& set, int number, const QString& name);
// 00.jpg: a lattice pattern in the set's colour.
QImage DrawCardBack(const TDemoSet& set);
// 00.gif: transparent, with only the outline of the card, so a spread keeps the card's place and
// the page shows through.
QImage DrawTransparentBack(const TDemoSet& set);

// The largest pixel size, from 14 down to kSmallestNamePixels, at which the name fits the name box of
// a card; 0 when it does not fit at any of them.
int NamePixelSize(const QString& name);

// Writes every set under root: root/<set folder>/00.jpg .. NN.jpg and 00.gif. Returns an empty
// string, or what could not be written.
QString WriteDemoDeck(const QString& root);

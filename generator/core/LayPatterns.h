#pragma once
// The spreads that readers of a deck lay most, ready to lay: each puts card backs (0) in the places of
// its shape, for "Kaarten trekken" to fill or the user to type over, and names the code kind that
// draws the shape best. An edition lists its own (TOutputProfile::LayPatterns).

#include "generator/core/CodeKind.h"
#include "generator/core/SpreadGrid.h"

#include <QString>
#include <QStringList>

struct TLayPattern {
    QString Name;   // the entry under "Legpatroon"
    TCodeKind Kind; // the kind selected with it
    // The shape, a text a grid row from row 1 and column 1: '0' a place of a card; '-' a gap inside the
    // shape, laid as a blue 0 that the draw passes by, so that a table row starts in column 1 and keeps
    // its places in line with the rows above it; ' ' a cell left empty.
    QStringList Rows;
};

// The grid of a pattern on its own: every other cell empty.
TSpreadGrid LaidPattern(const TLayPattern& pattern);

// The patterns every edition offers: 3 and 5 cards in a line and a square of 3 x 3, under the cards
// table.
TLayPattern ThreeCardLine();
TLayPattern FiveCardLine();
TLayPattern ThreeByThreeSquare();

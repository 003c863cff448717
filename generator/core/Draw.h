#pragma once
// Drawing cards at random into the card backs of a grid, as a reader shuffles the deck and lays
// the top cards on the places of a spread shaped beforehand.

#include "generator/core/SpreadGrid.h"

#include <random>

// Puts a different card of 1..maxCard in every cell that holds the card back (0, "00" too),
// in cell order, except the blue marks of a preset pattern, which keep their 0. The cards drawn
// differ from each other and from every card already in the grid. The cards left are shuffled
// whole, so that every order of them is equally likely. When there are more card backs than
// cards left, the card backs after the last card drawn keep their 0. Returns the number of card
// backs that could not be drawn.
// With `reversed`, each card drawn is then turned over with probability one half ("13r"), by one bit of
// the generator a card after the shuffle, so that a draw without it gives the cards it always gave.
int DrawCards(TSpreadGrid& grid, int maxCard, std::mt19937_64& generator, bool reversed = false);

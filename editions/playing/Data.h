#pragma once
// The playing-card deck: 52 cards and the card back, pictures in spk/spka1.

#include "DeckTable.h"

const TDeckTable& PlayingDeck();

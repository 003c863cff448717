#pragma once
// The Lenormand deck: 36 cards and the card back, pictures in len/leno1.

#include "DeckTable.h"

const TDeckTable& LenormandDeck();

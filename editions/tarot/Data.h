#pragma once
// The tarot deck: 22 major and 56 minor arcana and the card back, pictures in tar/taro1.

#include "DeckTable.h"

const TDeckTable& TarotDeck();

#pragma once
// The twelve astrological houses of the tarot edition: two rows of six cards,
// each between a row of house titles and a row of keywords, a spacer row between them.

#include "generator/core/OutputProfile.h"

inline constexpr TCodeKind kTwelveHouses{"twelve-houses"};

TKindItem TwelveHousesItem(const QString& text, const QString& title);

#pragma once
// The Grand Tableau of the Lenormand edition: four rows of nine cards, each followed by a row
// of position numbers, or of the 36 houses.

#include "generator/core/OutputProfile.h"

inline constexpr TCodeKind kGrandTableau{"grand-tableau"};
inline constexpr TCodeKind kGrandTableauHouses{"grand-tableau-houses"};

// Under each card row its position numbers, 1 to 36.
TKindItem GrandTableauItem(const QString& text, const QString& title);
// Under each card row its nine houses of the 36, with their titles.
TKindItem GrandTableauHousesItem(const QString& text, const QString& title);

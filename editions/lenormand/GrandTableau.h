#pragma once
// The Grand Tableau of the Lenormand edition: four rows of nine cards, each followed by a row
// of position numbers, or of the 36 houses.

#include "EditionProfile.h"

#include <vector>

std::vector<TTableKind> GrandTableauKinds();

#pragma once
// The two house charts of the playing-card edition: 32 and 36 cards in four rows,
// each card row between a row of positions above and a row of keywords below.

#include "EditionProfile.h"

#include <vector>

std::vector<TTableKind> HouseChartKinds();

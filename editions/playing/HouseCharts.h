#pragma once
// The two house charts of the playing-card edition: 32 and 36 cards in four rows,
// each card row between a row of positions above and a row of keywords below.

#include "generator/core/OutputProfile.h"

inline constexpr TCodeKind kHouseChart32{"house-chart-32"};
inline constexpr TCodeKind kHouseChart36{"house-chart-36"};

TKindItem HouseChart32Item(const QString& text, const QString& title);
TKindItem HouseChart36Item(const QString& text, const QString& title);

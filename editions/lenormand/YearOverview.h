#pragma once
// The year overview of the Lenormand edition: twelve months of three cards in the 7 x 7 cross pattern.

#include "generator/core/OutputProfile.h"

inline constexpr TCodeKind kYearOverview{"year-overview"};

// Asked before the year overview's cross pattern is written.
extern const QString kYearQuestion;

TKindItem YearOverviewItem(const QString& text, const QString& title);

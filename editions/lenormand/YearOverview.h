#pragma once
// The year overview of the Lenormand edition: twelve months of three cards in the 7 x 7 cross pattern.

#include "EditionProfile.h"

TTableKind YearOverviewKind();

#pragma once
// The texts that the five common code kinds share in every edition.

#include "EditionProfile.h"

#include <QString>

#include <vector>

extern const QString kPyramidTable;
extern const QString kTransparentTable;
extern const QString kBorderedTable;
extern const QString kCircleTable;
extern const QString kTableEnd; // "</table><br><br>" CR LF
extern const QString kCrLf;
// A row of nine blank cells: the cross row of the astro-horoscope and of the year overview.
extern const QString kBlankRow;

// The transparent table (every content row) and the astro-horoscope (content rows 1 to 7).
std::vector<TTableKind> CommonTableKinds();

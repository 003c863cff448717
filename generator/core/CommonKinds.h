#pragma once
// The five code kinds that every edition offers, and the texts their codes share. An edition makes
// its items of them with its own selector texts and titles.

#include "generator/core/OutputProfile.h"

#include <QString>

inline constexpr TCodeKind kCardsNames{"cards-names"};
inline constexpr TCodeKind kPyramidNames{"pyramid-names"};
inline constexpr TCodeKind kCardsTable{"cards-table"};
inline constexpr TCodeKind kHoroscopeCircle{"horoscope-circle"};
inline constexpr TCodeKind kAstroHoroscope{"astro-horoscope"};

extern const QString kPyramidTable;
extern const QString kTransparentTable;
extern const QString kBorderedTable;
extern const QString kCircleTable;
extern const QString kTableEnd; // "</table><br><br>" CR LF
extern const QString kCrLf;
// A row of nine blank cells: the cross row of the astro-horoscope and of the year overview.
extern const QString kBlankRow;

// The cards line, the names line and the edition's tail.
TKindItem CardsNamesItem(const QString& text, const QString& title);
// The cards and names in one cell of a bordered table.
TKindItem PyramidNamesItem(const QString& text, const QString& title);
// Every content row as a row of a transparent table.
TKindItem CardsTableItem(const QString& text, const QString& title);
// The thirteen circle cells as a circle of houses; it offers the circle pattern.
TKindItem HoroscopeCircleItem(const QString& text, const QString& title, const QString& question);
// Content rows 1 to 7 between the houses and their keywords; it offers the cross pattern.
TKindItem AstroHoroscopeItem(const QString& text, const QString& title);

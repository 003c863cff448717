#pragma once
// The example patterns that a code kind can offer, and the questions of the common kinds. A
// pattern is data: the cells that a Yes to the kind's question sets to 0, each in its colour.

#include "generator/core/SpreadGrid.h"

#include <QString>

#include <array>
#include <vector>

// The thirteen circle cells: houses 1 to 12, then the centre.
inline constexpr std::array<int, 13> kCircleCells = {36, 48, 60, 73, 62, 50, 38, 26, 14, 1, 12, 24, 37};
inline constexpr int kCircleCentre = 37;

// Question texts; a lone "\r" is their line break.
extern const QString kCircleQuestion; // the circle of the playing-card and tarot editions
extern const QString kCrossQuestion;  // the astro-horoscope of every edition

struct TPatternCell {
    int Cell;
    TCellColour Colour;
};

struct TPattern {
    bool ClearsFirst = false;        // the cells and the edition's extras are cleared first
    std::vector<TPatternCell> Cells; // each is set to "0" in its colour
};

// What a kind offers when it is selected: nothing, or a question and the pattern that a Yes writes.
struct TPreset {
    QString Question;                  // empty: the kind asks nothing
    const TPattern* Pattern = nullptr; // set whenever Question is
};

// The circle cells in clMoneyGreen with the centre clAqua, on a cleared grid.
const TPattern& CirclePattern();
// The 7 x 7 block in clMoneyGreen with its middle row and column clAqua; other cells stay.
const TPattern& CrossPattern();

// Writes the pattern's cells; clearing first is the caller's part.
void WritePattern(TSpreadGrid& grid, const TPattern& pattern);

#pragma once
// The example patterns that the circle and cross code kinds offer, and their questions.

#include "SpreadGrid.h"

#include <QString>

#include <array>

// The thirteen circle cells: houses 1 to 12, then the centre.
inline constexpr std::array<int, 13> kCircleCells = {36, 48, 60, 73, 62, 50, 38, 26, 14, 1, 12, 24, 37};
inline constexpr int kCircleCentre = 37;

// Question texts; a lone "\r" is their line break.
extern const QString kCircleQuestion;          // Ludaven, Miravox
extern const QString kCircleQuestionLenormand; // Corbalin
extern const QString kCrossQuestion;           // all editions
extern const QString kYearQuestion;            // Corbalin's year overview

// Writes "0" into the circle cells of an already cleared grid; the centre turns clAqua.
void CirclePreset(TSpreadGrid& grid);
// Writes "0" in clMoneyGreen into the 7 x 7 block, then turns its middle row and column clAqua.
void CrossPreset(TSpreadGrid& grid);

#pragma once
// The document head and the nine colour schemes of the viewer.

#include <QString>

#include <array>

// The head put in front of a bare fragment: doctype, html, head with the title (129 characters).
extern const QString kHeadText;

struct TColourScheme {
    int Number;         // 1..9, as the buttons btKleur1..btKleur9 are numbered
    QString Caption;    // the button's caption
    QString BodyLine;   // the whole 55-character body line
    QString Background; // the display's default background, "#RRGGBB"; equals the line's background
};

inline constexpr int kColourSchemeCount = 9;

// The schemes in the order of their numbers; scheme N is ColourSchemes()[N - 1].
const std::array<TColourScheme, kColourSchemeCount>& ColourSchemes();

// Scheme N (1..9).
const TColourScheme& ColourScheme(int number);

// The scheme numbers in the order in which the buttons stand on the window, from top to bottom.
const std::array<int, kColourSchemeCount>& ColourSchemeScreenOrder();

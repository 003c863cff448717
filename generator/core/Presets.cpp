/*
 * Builds each shared example pattern once, on first use, and writes a pattern into a grid by
 * setting each of its cells to "0" in its colour.
 */
#include "generator/core/Presets.h"

const QString kCircleQuestion = QStringLiteral(
    QT_TRANSLATE_NOOP("TWindowProfile", "Cellen wissen en voorbeeldpatroon maken?\r"
                                        "Vul de kaartnummers precies in op dit patroon.\r"
                                        "De blauwe cel op 0 laten staan als je die niet wilt.\r"));
const QString kCrossQuestion =
    QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Cellen wissen en voorbeeldpatroon maken?\r"
                                                       "Vul de kaartnummers in op de groene cellen.\r"
                                                       "Laat de blauwgekleurde cellen op 0 staan.\r"));

const TPattern& CirclePattern() {
    static const TPattern pattern = [] {
        // Only the circle clears first; CrossPattern leaves ClearsFirst false, so its cells are
        // written over whatever the grid already holds.
        TPattern circle{.ClearsFirst = true, .Cells = {}};
        for (int cell : kCircleCells)
            circle.Cells.push_back(
                {cell, cell == kCircleCentre ? TCellColour::clAqua : TCellColour::clMoneyGreen});
        return circle;
    }();
    return pattern;
}

const TPattern& CrossPattern() {
    static const TPattern pattern = [] {
        TPattern cross;
        // The block sits in the grid's top-left corner at cell r*kGridColumns+c; for example r=3,
        // c=5 is cell 3*kGridColumns+5, in clAqua because r is 3.
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 7; ++c)
                cross.Cells.push_back({r * kGridColumns + c,
                                       c == 3 || r == 3 ? TCellColour::clAqua : TCellColour::clMoneyGreen});
        return cross;
    }();
    return pattern;
}

void WritePattern(TSpreadGrid& grid, const TPattern& pattern) {
    for (const TPatternCell& cell : pattern.Cells) {
        // Cell indices are not checked here, so every pattern cell must lie inside the grid.
        grid.Cells[size_t(cell.Cell)].Text = QStringLiteral("0");
        grid.Cells[size_t(cell.Cell)].Colour = cell.Colour;
    }
}

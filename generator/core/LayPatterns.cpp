/*
 * Turns a pattern's rows of characters into a fresh grid of card backs and defines the three
 * patterns every edition offers.
 */
#include "generator/core/LayPatterns.h"

#include "generator/core/CommonKinds.h"

TSpreadGrid LaidPattern(const TLayPattern& pattern) {
    TSpreadGrid grid;
    // Rows and columns beyond the grid are cut off without error.
    for (qsizetype r = 0; r < pattern.Rows.size() && r < kGridRows; ++r) {
        const QString& row = pattern.Rows.at(r);
        for (qsizetype c = 0; c < row.size() && c < kGridColumns; ++c) {
            if (row.at(c) == u' ')
                continue;
            TCell& cell = grid.Cells[size_t(r * kGridColumns + c)];
            cell.Text = QStringLiteral("0");
            // Any character other than ' ' and '-' lays a green 0. For example, row "0-0" gives a
            // green 0, an aqua 0 and a green 0.
            cell.Colour = row.at(c) == u'-' ? TCellColour::clAqua : TCellColour::clMoneyGreen;
        }
    }
    return grid;
}

// A single row "000" lays three card backs in columns 1–3 of row 1.
TLayPattern ThreeCardLine() {
    return {QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "3 kaarten op een rij")),
            kCardsTable,
            {QStringLiteral("000")}};
}

TLayPattern FiveCardLine() {
    return {QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "5 kaarten op een rij")),
            kCardsTable,
            {QStringLiteral("00000")}};
}

// Three rows of "000" fill rows 1–3, columns 1–3.
TLayPattern ThreeByThreeSquare() {
    return {QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Vierkant 3 \u00D7 3")),
            kCardsTable,
            {QStringLiteral("000"), QStringLiteral("000"), QStringLiteral("000")}};
}

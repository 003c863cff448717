/*
 * Checks the grid helpers: CellNumber reads a cell's text, ValidateCells colours cells against the
 * highest card, FilterCellKey passes typed keys, NavigateCells moves a linear cell index from 0 to
 * 143, and FillZeros and ApplyFillCountText fill a block of backs.
 */
#include "tests/generator_core/Helpers.h"

#include <gtest/gtest.h>

TEST(CellNumber, ReadsDigitsAndSignOnly) {
    const struct {
        const char* text;
        std::optional<int> number;
    } cases[] = {
        {"0", 0},   {"00", 0}, {"05", 5},   {"36", 36},          {"99", 99}, {"-5", -5},
        {"+7", 7},  {"", {}},  {"-", {}},   {"a", {}},           {"1a", {}}, {" 1", {}},
        {"1 ", {}}, {"x", {}}, {"--1", {}}, {"99999999999", {}},
    };
    // Digits with at most one sign and any number of leading zeros are read. Spaces, a lone or
    // doubled sign, and eleven nines, which lie beyond the int range, give no number.
    for (const auto& c : cases)
        EXPECT_EQ(CellNumber(QString::fromLatin1(c.text)), c.number) << c.text;
}

TEST(ValidateCells, ColoursEveryCellByItsNumber) {
    TSpreadGrid grid =
        GridOf({{1, 1, "00"}, {1, 2, "05"}, {1, 3, "36"}, {1, 4, "37"}, {1, 5, "-5"}, {1, 6, ""}});
    grid.Cells[5].Colour = TCellColour::clYellow; // an emptied cell loses its colour
    // There is no error, because every cell holds a number or nothing. 00 becomes a back in money
    // green, and 05 and 36 become cards in yellow, since 36 is the highest card.
    ASSERT_FALSE(ValidateCells(grid, 36));
    EXPECT_EQ(grid.Cells[0].Colour, TCellColour::clMoneyGreen);
    EXPECT_EQ(grid.Cells[1].Colour, TCellColour::clYellow);
    EXPECT_EQ(grid.Cells[2].Colour, TCellColour::clYellow);
    EXPECT_EQ(grid.Cells[3], (TCell{QString(), TCellColour::clWindow}))
        << "a number above the deck is erased";
    EXPECT_EQ(grid.Cells[4].Colour, TCellColour::clMoneyGreen) << "a pasted negative number counts as a back";
    EXPECT_EQ(grid.Cells[5].Colour, TCellColour::clWindow);
}

TEST(ValidateCells, LeavesAquaMarkersAlone) {
    TSpreadGrid grid = GridOf({{4, 2, "99"}});
    grid.Cells[37].Colour = TCellColour::clAqua;
    // 99 is above 52, yet the aqua cell keeps its text and its colour.
    ASSERT_FALSE(ValidateCells(grid, 52));
    EXPECT_EQ(grid.Cells[37], (TCell{QStringLiteral("99"), TCellColour::clAqua}));
}

TEST(ValidateCells, StopsAtTheFirstCellThatIsNotANumber) {
    TSpreadGrid grid = GridOf({{1, 1, "3"}, {1, 2, "x1"}, {1, 3, "4"}});
    const auto error = ValidateCells(grid, 52);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Cell, 1);
    EXPECT_EQ(error->Text, QStringLiteral("x1"));
    EXPECT_TRUE(error->Message().contains(QStringLiteral("'x1'")));
    EXPECT_EQ(grid.Cells[0].Colour, TCellColour::clYellow) << "cells before the bad one are done";
    EXPECT_EQ(grid.Cells[2].Colour, TCellColour::clWindow) << "the rest of the run is skipped";
}

TEST(FilterCellKey, PassesDigitsBackspaceAndLineFeedOnly) {
    for (char c = '0'; c <= '9'; ++c)
        EXPECT_EQ(FilterCellKey(QChar(c)), QChar(c));
    EXPECT_EQ(FilterCellKey(QChar(8)), QChar(8));
    EXPECT_EQ(FilterCellKey(QChar(10)), QChar(10));
    // CR, tab, signs, a space and a digit of another script all give a null QChar.
    for (char16_t c : {u'a', u'-', u'+', u' ', u'.', u'\r', u'\t', u'\u00e9', u'\u0663'})
        EXPECT_TRUE(FilterCellKey(QChar(c)).isNull()) << int(c);
}

TEST(NavigateCells, MovesThroughTheLinearIndexAndStopsAtTheEdges) {
    const struct {
        int from;
        TNavigationKey key;
        int to;
    } cases[] = {
        {0, TNavigationKey::Up, 0},        {11, TNavigationKey::Up, 11},     {12, TNavigationKey::Up, 0},
        {132, TNavigationKey::Down, 132},  {143, TNavigationKey::Down, 143}, {131, TNavigationKey::Down, 143},
        {0, TNavigationKey::Left, 0},      {12, TNavigationKey::Left, 11},   {11, TNavigationKey::Right, 12},
        {143, TNavigationKey::Right, 143}, {143, TNavigationKey::Tab, 143},  {142, TNavigationKey::Tab, 143},
        {5, TNavigationKey::Tab, 6},
    };
    // Up and Down step by 12 and stay put on the top or bottom row, so 131 goes to 143. Left,
    // Right and Tab step by 1 and wrap across rows, such as 11 to 12, stopping only at 0 and 143.
    for (const auto& c : cases) {
        int current = c.from;
        const bool moved = NavigateCells(current, c.key);
        EXPECT_EQ(current, c.to) << c.from << " key " << int(c.key);
        EXPECT_EQ(moved, c.from != c.to);
    }
}

TEST(FillZeros, WritesBacksIntoTheBlockAfterClearing) {
    TSpreadGrid grid = GridOf({{12, 12, "7"}});
    // This gives 3 rows of 12 columns: cells 0 to 35 become backs, and the 7 in cell 143 is
    // cleared first.
    FillZeros(grid, 3, 12);
    for (int i = 0; i < kCellCount; ++i) {
        if (i < 36)
            EXPECT_EQ(grid.Cells[i], (TCell{QStringLiteral("0"), TCellColour::clMoneyGreen})) << i;
        else
            EXPECT_EQ(grid.Cells[i], TCell{}) << i;
    }

    // 2 rows of 3 columns fill cells 0-2 and 12-14, and cell 3, left over from the first fill, is
    // cleared.
    FillZeros(grid, 2, 3);
    EXPECT_EQ(grid.Cells[2].Text, QStringLiteral("0"));
    EXPECT_EQ(grid.Cells[3].Text, QString());
    EXPECT_EQ(grid.Cells[14].Text, QStringLiteral("0"));
    EXPECT_EQ(grid.Cells[24].Text, QString());

    FillZeros(grid, 0, 12);
    EXPECT_EQ(grid, TSpreadGrid{}) << "with a count of 0 the grid is only cleared";
}

TEST(ApplyFillCountText, KeepsCountsWithinTwelve) {
    QString text = QStringLiteral("3");
    int count = 0;
    ApplyFillCountText(text, count);
    EXPECT_EQ(count, 3);

    text = QString();
    ApplyFillCountText(text, count);
    EXPECT_EQ(count, 3) << "an emptied edit keeps the last count";
    EXPECT_EQ(text, QString());

    text = QStringLiteral("13");
    // Thirteen is more than twelve, so both the text and the count fall back to 0.
    ApplyFillCountText(text, count);
    EXPECT_EQ(text, QStringLiteral("0"));
    EXPECT_EQ(count, 0);

    text = QStringLiteral("12");
    ApplyFillCountText(text, count);
    EXPECT_EQ(count, 12);
}

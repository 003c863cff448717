#include "Helpers.h"

#include "SpreadFile.h"

#include <gtest/gtest.h>

TEST(SpreadFile, ReadsRowsCellsAndDots) {
    TSpreadGrid grid;
    TSpreadFileError error;
    ASSERT_TRUE(ParseSpreadFile("1 0 . 2\r\n\n\t. 05  00\n", 36, grid, error));
    EXPECT_EQ(grid.Cells[0], (TCell{QStringLiteral("1"), TCellColour::clYellow}));
    EXPECT_EQ(grid.Cells[1], (TCell{QStringLiteral("0"), TCellColour::clMoneyGreen}));
    EXPECT_EQ(grid.Cells[2], TCell{});
    EXPECT_EQ(grid.Cells[3].Text, QStringLiteral("2"));
    EXPECT_EQ(grid.Cells[12], TCell{}) << "an empty line is an empty row";
    EXPECT_EQ(grid.Cells[24], TCell{});
    EXPECT_EQ(grid.Cells[25].Text, QStringLiteral("05"));
    EXPECT_EQ(grid.Cells[26].Text, QStringLiteral("00"));
    for (int i = 27; i < kCellCount; ++i)
        EXPECT_EQ(grid.Cells[i], TCell{}) << i;
}

TEST(SpreadFile, FullGridAndByteOrderMark) {
    QByteArray text = "\xEF\xBB\xBF";
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 12; ++column)
            text += QByteArray::number((row * 12 + column) % 53) + (column < 11 ? " " : "");
        text += "\n";
    }
    text += "   \n"; // trailing blank lines are no rows
    TSpreadGrid grid;
    TSpreadFileError error;
    ASSERT_TRUE(ParseSpreadFile(text, 52, grid, error)) << error.Message.toStdString();
    EXPECT_EQ(grid.Cells[143].Text, QString::number(143 % 53));
    EXPECT_EQ(grid.Cells[0].Text, QStringLiteral("0"));
}

TEST(SpreadFile, ErrorsSayWhereAndWhy) {
    const struct {
        QByteArray text;
        int line, column;
        const char* says;
    } cases[] = {
        {"1 2 x\n", 1, 5, "'x' is not a card number"},
        {"1\n 3a\n", 2, 2, "'3a' is not a card number"},
        {"37\n", 1, 1, "above the highest card 36"},
        {". -5\n", 1, 3, "negative"},
        {"005\n", 1, 1, "more than two digits"},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13\n", 1, 28, "more than 12 cells"},
        {QByteArray("\n").repeated(12) + "1\n", 13, 1, "more than 12 lines"},
        {"1 2\n3 \xC3\x28\n", 2, 3, "invalid UTF-8"},
        {"\xFF", 1, 1, "invalid UTF-8"},
        {"1 +2\n", 1, 3, "not a card number"},
        {"1,2\n", 1, 1, "not a card number"},
    };
    for (const auto& c : cases) {
        TSpreadGrid grid = GridOf({{1, 1, "9"}});
        const TSpreadGrid before = grid;
        TSpreadFileError error;
        EXPECT_FALSE(ParseSpreadFile(c.text, 36, grid, error)) << c.text.toStdString();
        EXPECT_EQ(error.Line, c.line) << c.text.toStdString();
        EXPECT_EQ(error.Column, c.column) << c.text.toStdString();
        EXPECT_TRUE(error.Message.contains(QLatin1String(c.says))) << error.Message.toStdString();
        EXPECT_EQ(grid, before) << "a failed read leaves the grid as it was";
    }
}

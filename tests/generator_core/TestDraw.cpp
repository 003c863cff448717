#include "tests/generator_core/Helpers.h"

#include "generator/core/Draw.h"
#include "generator/core/Presets.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {
std::vector<int> CardsOf(const TSpreadGrid& grid) {
    std::vector<int> cards;
    for (const TCell& cell : grid.Cells)
        if (const auto number = CellNumber(cell.Text); number && *number > 0)
            cards.push_back(*number);
    return cards;
}
} // namespace

TEST(Draw, SameSeedSameSpreadOtherSeedOtherSpread) {
    TSpreadGrid shaped;
    FillZeros(shaped, 4, 9);
    auto drawn = [&](std::uint64_t seed) {
        TSpreadGrid grid = shaped;
        std::mt19937_64 generator(seed);
        EXPECT_EQ(DrawCards(grid, 36, generator), 0);
        return grid;
    };
    EXPECT_EQ(drawn(42), drawn(42));
    EXPECT_NE(drawn(42), drawn(43));
}

TEST(Draw, FillsEveryCardBackWithADifferentCardNotInTheGrid) {
    TSpreadGrid grid =
        GridOf({{1, 1, "0"}, {1, 2, "7"}, {1, 3, "00"}, {2, 1, "."}, {2, 2, "0"}, {3, 5, "36"}});
    grid.Cells[12].Text.clear();
    ValidateCells(grid, 36);
    std::mt19937_64 generator(1);
    EXPECT_EQ(DrawCards(grid, 36, generator), 0);
    const std::vector<int> cards = CardsOf(grid);
    ASSERT_EQ(cards.size(), 5u);
    EXPECT_EQ(std::set<int>(cards.begin(), cards.end()).size(), 5u) << "no card twice";
    EXPECT_EQ(grid.Cells[1].Text, QStringLiteral("7")) << "cards laid stay";
    EXPECT_EQ(grid.Cells[28].Text, QStringLiteral("36"));
    for (int cell : {0, 2, 13}) {
        EXPECT_EQ(grid.Cells[cell].Colour, TCellColour::clYellow) << cell;
        EXPECT_EQ(grid.Cells[cell].Text, QString::number(CellNumber(grid.Cells[cell].Text).value_or(-1)));
    }
    EXPECT_TRUE(grid.Cells[12].Text.isEmpty()) << "an empty cell is no place of the spread";
}

TEST(Draw, TheBlueMarksOfAPresetKeepTheirZero) {
    TSpreadGrid grid;
    WritePattern(grid, CrossPattern());
    std::mt19937_64 generator(5);
    EXPECT_EQ(DrawCards(grid, 78, generator), 0);
    int blue = 0;
    for (const TCell& cell : grid.Cells) {
        if (cell.Colour == TCellColour::clAqua) {
            ++blue;
            EXPECT_EQ(cell.Text, QStringLiteral("0"));
        }
    }
    EXPECT_EQ(blue, 13);
    EXPECT_EQ(CardsOf(grid).size(), size_t(49 - 13));
}

TEST(Draw, TooFewCardsLeaveTheLastCardBacksAndAreCounted) {
    const struct {
        int rows, columns, laid, maxCard, undrawn;
    } cases[] = {
        {4, 9, 0, 36, 0}, // a Grand Tableau takes the whole deck
        {5, 8, 0, 36, 4}, // four places more than cards
        {4, 9, 3, 36, 3}, // three cards laid beforehand
        {12, 12, 0, 52, 92},
    };
    for (const auto& c : cases) {
        TSpreadGrid grid;
        FillZeros(grid, c.rows, c.columns);
        for (int i = 0; i < c.laid; ++i)
            grid.Cells[size_t(kCellCount - 1 - i)].Text = QString::number(i + 1);
        ValidateCells(grid, c.maxCard);
        std::mt19937_64 generator(9);
        EXPECT_EQ(DrawCards(grid, c.maxCard, generator), c.undrawn) << c.rows << "x" << c.columns;
        const std::vector<int> cards = CardsOf(grid);
        EXPECT_EQ(int(cards.size()), std::min(c.rows * c.columns + c.laid, c.maxCard));
        EXPECT_EQ(std::set<int>(cards.begin(), cards.end()).size(), cards.size());
        int backs = 0;
        for (const TCell& cell : grid.Cells)
            backs += cell.Text == u'0';
        EXPECT_EQ(backs, c.undrawn);
        if (c.undrawn > 0) {
            EXPECT_EQ(grid.Cells[size_t((c.rows - 1) * kGridColumns + c.columns - 1)].Text,
                      QStringLiteral("0"))
                << "the last places are the ones left";
        }
    }
}

// Every card is equally likely in every place: over 20,000 draws of a three-card spread from a
// 36-card deck, each place's counts of the 36 cards pass a chi-square goodness-of-fit test at the
// significance level 0.001. With 35 degrees of freedom its critical value is 66.619 (the 0.999
// quantile of the chi-square distribution, from the table). The seeds are fixed, so the test gives
// the same answer on every run; a draw that favours low or early cards fails it by far.
TEST(Draw, EveryCardIsEquallyLikelyInEveryPlace) {
    constexpr int kDraws = 20000;
    constexpr int kCards = 36;
    constexpr double kCritical = 66.619;
    TSpreadGrid shaped;
    FillZeros(shaped, 1, 3);
    std::array<std::array<int, kCards + 1>, 3> counts{};
    std::mt19937_64 generator(20261217);
    for (int draw = 0; draw < kDraws; ++draw) {
        TSpreadGrid grid = shaped;
        ASSERT_EQ(DrawCards(grid, kCards, generator), 0);
        for (int place = 0; place < 3; ++place) {
            const int card = grid.Cells[size_t(place)].Text.toInt();
            ASSERT_TRUE(card >= 1 && card <= kCards);
            ++counts[size_t(place)][size_t(card)];
        }
    }
    const double expected = double(kDraws) / kCards;
    for (int place = 0; place < 3; ++place) {
        double chiSquare = 0;
        for (int card = 1; card <= kCards; ++card) {
            const double d = counts[size_t(place)][size_t(card)] - expected;
            chiSquare += d * d / expected;
        }
        EXPECT_LT(chiSquare, kCritical) << "place " << place + 1;
    }
}

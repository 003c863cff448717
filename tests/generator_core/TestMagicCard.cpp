/*
 * Tests the Lenormand magic card: the sum of the card numbers in a grid, reduced into the range 1
 * to 36, or 0 when the total is 0. MagicCardOf fills cells in order and reads the sum from
 * Scanned. The tests check small cases, a closed form over many pseudo-random grids, and the label
 * that names the card. They also check that only the cards-names kind prints that label.
 */
#include "tests/generator_core/Helpers.h"

#include "editions/lenormand/LenormandEdition.h"
#include "editions/lenormand/MagicCard.h"
#include "generator/core/CommonKinds.h"
#include "generator/core/GeneratorModel.h"

#include <gtest/gtest.h>

namespace {
int MagicCardOf(std::initializer_list<int> cards) {
    TSpreadGrid grid;
    size_t cell = 0;
    for (int card : cards)
        grid.Cells[cell++].Text = QString::number(card);
    return Scanned(grid, LenormandEdition()).MagicCardSum;
}
} // namespace

TEST(MagicCard, CountsEveryCardDownToOneCard) {
    EXPECT_EQ(MagicCardOf({}), 0);
    EXPECT_EQ(MagicCardOf({0, 0, 0}), 0);
    // 12 + 30 + 5 = 47, and (47 - 1) mod 36 + 1 = 11.
    EXPECT_EQ(MagicCardOf({12, 30, 5}), 11);
    EXPECT_EQ(MagicCardOf({36}), 36);
    // A total of 37 wraps round to 1.
    EXPECT_EQ(MagicCardOf({36, 1}), 1);
    // A total of 72 gives 36, not 0: the reduction maps multiples of 36 to 36.
    EXPECT_EQ(MagicCardOf({36, 36}), 36);
    EXPECT_EQ(MagicCardOf({36, 36, 1}), 1);
}

TEST(MagicCard, MatchesTheClosedFormOnManyGrids) {
    // 0 when the total is 0, else ((total - 1) mod 36) + 1, whatever the order of the cards.
    uint32_t seed = 12345;
    for (int round = 0; round < 200; ++round) {
        TSpreadGrid grid;
        int total = 0;
        for (TCell& cell : grid.Cells) {
            // A fixed linear congruential sequence keeps the 200 grids the same on every run.
            // Values 37 to 47 leave the cell empty.
            seed = seed * 1103515245u + 12345u;
            const int r = int((seed >> 8) % 48);
            if (r < 37) {
                cell.Text = QString::number(r);
                total += r;
            }
        }
        EXPECT_EQ(Scanned(grid, LenormandEdition()).MagicCardSum, total == 0 ? 0 : (total - 1) % 36 + 1);
    }
}

TEST(MagicCard, FullGrandTableauIsTheDog) {
    TSpreadGrid grid;
    // Card n goes to row (n-1)/9 and column (n-1)%9 of the 12-column grid, laying 4 rows of 9. The
    // total 666 reduces to (665 mod 36) + 1 = 18.
    for (int n = 1; n <= 36; ++n)
        grid.Cells[size_t((n - 1) / 9 * 12 + (n - 1) % 9)].Text = QString::number(n);
    const TScanResult r = Scanned(grid, LenormandEdition());
    EXPECT_EQ(r.MagicCardSum, 18);
    EXPECT_EQ(LenormandEdition().ExtraLabelAfterScan(r), QStringLiteral("MagicCard = 18) Hond"));
}

TEST(MagicCard, NegativeCellsAreNeverCounted) {
    TSpreadGrid grid = GridOf({{1, 1, "-9"}, {1, 2, "-1"}, {2, 1, "3"}});
    EXPECT_EQ(Scanned(grid, LenormandEdition()).MagicCardSum, 3);
    grid = GridOf({{1, 1, "-9"}});
    EXPECT_EQ(Scanned(grid, LenormandEdition()).MagicCardSum, 0);
}

TEST(MagicCard, LabelAcrossScanClearAndFill) {
    TGeneratorModel model(LenormandEdition());
    // Before any scan the label has two spaces before '?'; after ClearGrid it has one.
    EXPECT_EQ(model.ExtraLabel, QStringLiteral("MagicCard =  ?"));
    model.CopyCode(ExampleTime());
    EXPECT_EQ(model.ExtraLabel, QStringLiteral("MagicCard = 0"));
    // 37 is above the deck and adds nothing, so the sum comes from the 36 alone.
    model.SetCellText(0, QStringLiteral("37"));
    model.SetCellText(1, QStringLiteral("36"));
    model.CopyCode(ExampleTime());
    EXPECT_EQ(model.ExtraLabel, QStringLiteral("MagicCard = 36) Kruis"));
    FillBlock(model, "2", "2");
    EXPECT_EQ(model.ExtraLabel, QStringLiteral("MagicCard = 36) Kruis")) << "filling keeps the label";
    model.ClearGrid();
    EXPECT_EQ(model.ExtraLabel, QStringLiteral("MagicCard = ?"));
}

TEST(MagicCard, OnlyTheCardsNamesKindShowsIt) {
    const TSpreadGrid grid = GridOf({{1, 1, "5"}});
    for (const TKindItem& item : LenormandEdition().Profile().KindItems) {
        const QString code = SpreadCode(grid, LenormandEdition(), item.Kind, ExampleTime()).Text;
        // Every kind of the edition is tried. Only the cards-names code may contain the word.
        EXPECT_EQ(code.contains(QStringLiteral("MagicCard")), item.Kind == kCardsNames)
            << item.CliName().toStdString();
    }
}

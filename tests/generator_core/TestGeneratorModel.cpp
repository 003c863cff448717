/*
 * Drives TGeneratorModel through the calls its window makes: typing into a cell, setting the fill
 * fields, choosing a kind, applying presets, listing names and copying the code. The model keeps
 * the grid, the fill texts and counts, the selected item and an extra label as public state, and
 * the tests read that state after each call. Clearing depends on the edition: the tarot model
 * resets its fill fields along with the grid, while the playing model keeps them.
 */
#include "tests/generator_core/Helpers.h"

#include "editions/lenormand/GrandTableau.h"
#include "editions/lenormand/LenormandEdition.h"
#include "editions/lenormand/YearOverview.h"
#include "editions/playing/PlayingEdition.h"
#include "editions/tarot/TarotEdition.h"
#include "editions/tarot/TwelveHouses.h"
#include "generator/core/CommonKinds.h"
#include "generator/core/GeneratorModel.h"
#include "generator/core/Presets.h"

#include <gtest/gtest.h>

// A number above the deck's highest card erases the cell, text and colour, instead of keeping the
// earlier value. 36 is the last Lenormand card and turns the cell yellow.
TEST(GeneratorModel, TypingAboveTheDeckErasesTheCell) {
    TGeneratorModel model(LenormandEdition());
    model.SetCellText(5, QStringLiteral("3"));
    model.SetCellText(5, QStringLiteral("37"));
    EXPECT_EQ(model.Grid.Cells[5], TCell{});
    model.SetCellText(5, QStringLiteral("36"));
    EXPECT_EQ(model.Grid.Cells[5], (TCell{QStringLiteral("36"), TCellColour::clYellow}));
}

// Text that is not a number comes back as an error naming the cell. After that, CopyCode and Names
// both report an error with empty text.
TEST(GeneratorModel, PastedTextThatIsNotANumberIsReportedAndGivesNoCode) {
    TGeneratorModel model(PlayingEdition());
    const auto error = model.SetCellText(3, QStringLiteral("ab"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Cell, 3);
    const TOutput out = model.CopyCode(ExampleTime());
    EXPECT_TRUE(out.Error);
    EXPECT_TRUE(out.Text.isEmpty());
    const TOutput names = model.Names(TNamesForm::Text, ExampleTime());
    EXPECT_TRUE(names.Error);
    EXPECT_TRUE(names.Text.isEmpty());
}

TEST(GeneratorModel, ClearExtrasOfEachEdition) {
    TGeneratorModel tarot(TarotEdition());
    FillBlock(tarot, "3", "4");
    // FillBlock leaves the fill fields as typed; only ClearGrid resets them here.
    EXPECT_EQ(tarot.RijText, QStringLiteral("3")) << "filling does not reset the fill fields";
    tarot.ClearGrid();
    EXPECT_EQ(tarot.RijText, QStringLiteral("0"));
    EXPECT_EQ(tarot.KolText, QStringLiteral("0"));
    EXPECT_EQ(tarot.FillRowCount, 0);
    EXPECT_EQ(tarot.FillColCount, 0);
    EXPECT_EQ(tarot.Grid, TSpreadGrid{});

    TGeneratorModel playing(PlayingEdition());
    playing.SetRijText(QStringLiteral("3"));
    playing.ClearGrid();
    EXPECT_EQ(playing.RijText, QStringLiteral("3"));
    EXPECT_EQ(playing.FillRowCount, 3);
    EXPECT_TRUE(playing.ExtraLabel.isEmpty());
}

// RijText 13 is above the 12 allowed rows, so it falls back to "0". FillZeros then fills a block
// of no rows but still clears the grid, dropping the card typed in cell 0.
TEST(GeneratorModel, FillRowsAboveTwelveFallBackToZero) {
    TGeneratorModel model(PlayingEdition());
    model.SetCellText(0, QStringLiteral("5"));
    model.SetRijText(QStringLiteral("13"));
    model.SetKolText(QStringLiteral("5"));
    EXPECT_EQ(model.RijText, QStringLiteral("0"));
    model.FillZeros();
    EXPECT_EQ(model.Grid, TSpreadGrid{}) << "nothing is filled, but the grid is cleared";
}

// SelectItem returns the question of the chosen item's preset, empty for kinds without one. The
// Lenormand circle has its own question text.
TEST(GeneratorModel, QuestionsOfTheItems) {
    const struct {
        const TEdition* e;
        TCodeKind kind;
        QString question;
    } cases[] = {
        {&PlayingEdition(), kHoroscopeCircle, kCircleQuestion},
        {&TarotEdition(), kHoroscopeCircle, kCircleQuestion},
        {&LenormandEdition(), kHoroscopeCircle, kCircleQuestionLenormand},
        {&PlayingEdition(), kAstroHoroscope, kCrossQuestion},
        {&LenormandEdition(), kAstroHoroscope, kCrossQuestion},
        {&LenormandEdition(), kYearOverview, kYearQuestion},
        {&LenormandEdition(), kGrandTableau, QString()},
        {&PlayingEdition(), kCardsNames, QString()},
        {&TarotEdition(), kTwelveHouses, QString()},
    };
    for (const auto& c : cases) {
        TGeneratorModel model(*c.e);
        EXPECT_EQ(model.SelectItem(c.e->Profile().IndexOf(c.kind)), c.question);
        EXPECT_EQ(model.SelectedKind(), c.kind);
    }
    // The line endings are part of the question texts and are compared as such.
    EXPECT_TRUE(kCircleQuestion.endsWith(u'\r'));
    EXPECT_FALSE(kCrossQuestion.contains(u'\n'));
}

// Cell 143 is the last of the 12×12 grid, and the circle preset clears it away. The circle writes
// 13 zero cells, all green except cell 37 (row 4, column 2 at 12 cells a row), which is aqua.
TEST(GeneratorModel, CirclePresetClearsFirstAndMarksTheCentre) {
    TGeneratorModel model(TarotEdition());
    model.SetCellText(143, QStringLiteral("7"));
    model.SetRijText(QStringLiteral("4"));
    model.ApplyPreset(kHoroscopeCircle);
    int zeros = 0;
    for (int i = 0; i < kCellCount; ++i) {
        const TCell& cell = model.Grid.Cells[i];
        if (cell.Text.isEmpty())
            continue;
        ++zeros;
        EXPECT_EQ(cell.Text, QStringLiteral("0"));
        EXPECT_EQ(cell.Colour, i == 37 ? TCellColour::clAqua : TCellColour::clMoneyGreen) << i;
    }
    EXPECT_EQ(zeros, 13);
    EXPECT_EQ(model.RijText, QStringLiteral("0")) << "Miravox clears its fill fields with the grid";
}

// The year overview writes a 7×7 block from cell 0, aqua on its fourth row and fourth column (the
// 13 cells of the cross) and green on the other 36. Cells outside the block stay: 84 lies just
// below it and 8 just to its right.
TEST(GeneratorModel, CrossPresetKeepsCellsOutsideTheBlock) {
    TGeneratorModel model(LenormandEdition());
    model.SetCellText(7 * 12 + 0, QStringLiteral("9"));  // row 8
    model.SetCellText(0 * 12 + 8, QStringLiteral("10")); // column 9
    model.ApplyPreset(kYearOverview);
    int aqua = 0, green = 0;
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 7; ++c) {
            const TCell& cell = model.Grid.Cells[size_t(r * 12 + c)];
            EXPECT_EQ(cell.Text, QStringLiteral("0"));
            (cell.Colour == TCellColour::clAqua ? aqua : green)++;
            EXPECT_EQ(cell.Colour == TCellColour::clAqua, r == 3 || c == 3);
        }
    }
    EXPECT_EQ(aqua, 13);
    EXPECT_EQ(green, 36);
    EXPECT_EQ(model.Grid.Cells[84].Text, QStringLiteral("9"));
    EXPECT_EQ(model.Grid.Cells[8].Text, QStringLiteral("10"));
    EXPECT_EQ(model.ExtraLabel, QStringLiteral("MagicCard =  ?")) << "the cross does not clear";
}

// An aqua marker cell accepts 99 even though it is above the deck, keeps its colour, and does not
// make CopyCode fail.
TEST(GeneratorModel, AquaMarkerKeepsATypedNumberAboveTheDeck) {
    TGeneratorModel model(PlayingEdition());
    model.ApplyPreset(kHoroscopeCircle);
    model.SetCellText(37, QStringLiteral("99"));
    EXPECT_EQ(model.Grid.Cells[37], (TCell{QStringLiteral("99"), TCellColour::clAqua}));
    const TOutput out = model.CopyCode(ExampleTime());
    EXPECT_FALSE(out.Error);
}

// Names switches the selection back to item 0 before writing. The HTML form gives a header with
// the time, one line per card and a closing blank line, each ended by CRLF.
TEST(GeneratorModel, NamesSelectTheFirstItem) {
    TGeneratorModel model(PlayingEdition());
    model.SelectItem(4);
    model.SetCellText(0, QStringLiteral("1"));
    const TOutput names = model.Names(TNamesForm::Html, ExampleTime());
    EXPECT_EQ(model.SelectedItem, 0);
    EXPECT_EQ(names.Text,
              QStringLiteral("Speelkaart legging: 5-3-2024 / 9:7:3<br>\r\n Harten 1<br>\r\n\r\n"));
}

// CopyCode reads the grid at the moment of the call, so the second copy differs once cell 1 holds
// card 2. Each result equals SpreadCode for the same grid, edition and kind.
TEST(GeneratorModel, CopyCodeUsesTheSelectedKindAndTheGridOfTheMoment) {
    TGeneratorModel model(TarotEdition());
    model.SetCellText(0, QStringLiteral("1"));
    model.SelectItem(TarotEdition().Profile().IndexOf(kCardsTable));
    const QString first = model.CopyCode(ExampleTime()).Text;
    model.SetCellText(1, QStringLiteral("2"));
    const QString second = model.CopyCode(ExampleTime()).Text;
    EXPECT_EQ(first, SpreadCode(GridOf({{1, 1, "1"}}), TarotEdition(), kCardsTable, ExampleTime()).Text);
    EXPECT_EQ(second, SpreadCode(model.Grid, TarotEdition(), kCardsTable, ExampleTime()).Text);
    EXPECT_NE(first, second);
}

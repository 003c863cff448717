/*
 * Tests TGridHistory, a store of undo and redo steps each made of a grid before and after a
 * change, and the undo of TGeneratorModel built on it. Record takes both grids. Undo and Redo
 * rewrite the grid passed in, and return false, leaving it alone, when there is no step to take. A
 * change with equal grids is not recorded, a new record drops every redo step, and past the depth
 * the oldest steps go. In the model each grid operation is one step, and keystrokes in one cell
 * form one step until another cell, an operation or EndTypingRun ends the run.
 */
#include "tests/generator_core/Helpers.h"

#include "editions/lenormand/LenormandEdition.h"
#include "editions/lenormand/YearOverview.h"
#include "editions/playing/PlayingEdition.h"
#include "editions/tarot/TarotEdition.h"
#include "generator/core/CommonKinds.h"
#include "generator/core/GeneratorModel.h"
#include "generator/core/GridHistory.h"
#include "generator/core/Presets.h"

#include <gtest/gtest.h>

namespace {
// A grid that differs from every other grid of the tests by its one card n in cell 0.
TSpreadGrid Numbered(int n) {
    // Each n gives a grid whose only content is the text of n in cell 0.
    return GridOf({{1, 1, QByteArray::number(n).constData()}});
}
} // namespace

// Three changes, 1→2→3→4, make three steps: undo walks back to 1, and redo walks forward to 4.
TEST(GridHistory, UndoesAndRedoesSeveralStepsInOrder) {
    TGridHistory history;
    TSpreadGrid grid = Numbered(1);
    for (int n = 2; n <= 4; ++n) {
        const TSpreadGrid before = grid;
        grid = Numbered(n);
        history.Record(before, grid);
    }
    for (int n = 3; n >= 1; --n) {
        ASSERT_TRUE(history.Undo(grid));
        EXPECT_EQ(grid, Numbered(n));
    }
    EXPECT_FALSE(history.Undo(grid));
    EXPECT_EQ(grid, Numbered(1)) << "nothing left to undo leaves the grid alone";
    for (int n = 2; n <= 4; ++n) {
        ASSERT_TRUE(history.Redo(grid));
        EXPECT_EQ(grid, Numbered(n));
    }
    EXPECT_FALSE(history.Redo(grid));
}

TEST(GridHistory, ANewChangeDropsTheRedoSteps) {
    TGridHistory history;
    TSpreadGrid grid = Numbered(2);
    history.Record(Numbered(1), grid);
    ASSERT_TRUE(history.Undo(grid));
    EXPECT_TRUE(history.CanRedo(grid));
    // Recording after an undo discards the redo step to grid 2, so the next undo goes straight
    // back to 1.
    history.Record(grid, Numbered(5));
    grid = Numbered(5);
    EXPECT_FALSE(history.CanRedo(grid));
    EXPECT_FALSE(history.Redo(grid));
    ASSERT_TRUE(history.Undo(grid));
    EXPECT_EQ(grid, Numbered(1));
}

TEST(GridHistory, AChangeThatChangedNothingIsNoStep) {
    TGridHistory history;
    // Equal before and after grids add no step.
    history.Record(Numbered(1), Numbered(1));
    EXPECT_EQ(history.UndoCount(), 0u);
    TSpreadGrid grid = Numbered(1);
    EXPECT_FALSE(history.CanUndo(grid));
}

// With depth 5 and 12 changes, only the last five steps stay. Undoing everything therefore stops
// at grid 7 (12 − 5), not at 0. The default depth kUndoDepth is 100.
TEST(GridHistory, KeepsTheLastStepsUpToItsDepth) {
    const std::size_t depth = 5;
    TGridHistory history(depth);
    TSpreadGrid grid = Numbered(0);
    for (int n = 1; n <= 12; ++n) {
        const TSpreadGrid before = grid;
        grid = Numbered(n);
        history.Record(before, grid);
    }
    EXPECT_EQ(history.UndoCount(), depth);
    int undone = 0;
    while (history.Undo(grid))
        ++undone;
    EXPECT_EQ(undone, int(depth));
    EXPECT_EQ(grid, Numbered(12 - int(depth))) << "the oldest steps fell off";
    EXPECT_EQ(kUndoDepth, 100u);
}

// The top step, 3→4, would set the grid to 3, which it already is, so Undo passes over it and
// takes the 1→2 step, giving 1.
TEST(GridHistory, PassesOverStepsThatWouldNotChangeTheGrid) {
    TGridHistory history;
    TSpreadGrid grid = Numbered(3);
    history.Record(Numbered(1), Numbered(2));
    history.Record(Numbered(3), Numbered(4)); // a run that ended where it began leaves such a step
    ASSERT_TRUE(history.CanUndo(grid));
    ASSERT_TRUE(history.Undo(grid));
    EXPECT_EQ(grid, Numbered(1));
}

// Five operations make five steps. Undo walks back from the cleared grid to the empty start. The
// circle preset clears and writes in one step, so a single undo returns to the cross.
TEST(GeneratorModelUndo, EveryGridOperationIsOneStep) {
    TGeneratorModel model(TarotEdition());
    model.SetCellText(100, QStringLiteral("7"));
    const TSpreadGrid typed = model.Grid;
    FillBlock(model, "2", "3");
    const TSpreadGrid filled = model.Grid;
    model.ApplyPreset(kAstroHoroscope);
    const TSpreadGrid cross = model.Grid;
    model.ApplyPreset(kHoroscopeCircle); // clears first: still one step
    const TSpreadGrid circle = model.Grid;
    model.ClearGrid();
    EXPECT_EQ(model.Grid, TSpreadGrid{});

    const TSpreadGrid expected[] = {circle, cross, filled, typed, TSpreadGrid{}};
    for (const TSpreadGrid& grid : expected) {
        ASSERT_TRUE(model.Undo());
        EXPECT_EQ(model.Grid, grid);
    }
    EXPECT_FALSE(model.Undo());
    EXPECT_FALSE(model.CanUndo());
    // Redo starts after the empty start grid, passing typed, filled, cross and circle. The last
    // redo repeats the clear.
    for (auto it = std::rbegin(expected) + 1; it != std::rend(expected); ++it) {
        ASSERT_TRUE(model.Redo());
        EXPECT_EQ(model.Grid, *it);
    }
    ASSERT_TRUE(model.Redo());
    EXPECT_EQ(model.Grid, TSpreadGrid{});
    EXPECT_FALSE(model.CanRedo());
}

// A step stores whole cells, so undoing brings back the aqua colours of the cross, not only the
// texts.
TEST(GeneratorModelUndo, UndoRestoresTheColoursOfAPattern) {
    TGeneratorModel model(LenormandEdition());
    model.ApplyPreset(kYearOverview);
    const TSpreadGrid cross = model.Grid;
    model.SetCellText(0, QStringLiteral("5"));
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.Grid, cross);
    EXPECT_EQ(model.Grid.Cells[3].Colour, TCellColour::clAqua);
}

// Typing "2" then "25" into cell 5 is one step. One undo empties cell 5, while cell 4 keeps its 9
// until the next undo.
TEST(GeneratorModelUndo, ARunOfTypingInOneCellIsOneStep) {
    TGeneratorModel model(PlayingEdition());
    model.SetCellText(4, QStringLiteral("9"));
    // Cell 5: "2", then "25", as the keys come.
    model.SetCellText(5, QStringLiteral("2"));
    model.SetCellText(5, QStringLiteral("25"));
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.Grid.Cells[5], TCell{});
    EXPECT_EQ(model.Grid.Cells[4].Text, QStringLiteral("9"));
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.Grid, TSpreadGrid{});
    ASSERT_TRUE(model.Redo());
    ASSERT_TRUE(model.Redo());
    EXPECT_EQ(model.Grid.Cells[5].Text, QStringLiteral("25"));
}

TEST(GeneratorModelUndo, RunBoundaries) {
    // Typing into the same cell again after it got the focus anew is a step of its own.
    TGeneratorModel model(PlayingEdition());
    model.SetCellText(5, QStringLiteral("2"));
    model.EndTypingRun();
    model.SetCellText(5, QStringLiteral("7"));
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.Grid.Cells[5].Text, QStringLiteral("2"));

    // Another cell ends the run even without EndTypingRun.
    TGeneratorModel other(PlayingEdition());
    other.SetCellText(5, QStringLiteral("2"));
    other.SetCellText(6, QStringLiteral("3"));
    ASSERT_TRUE(other.Undo());
    EXPECT_EQ(other.Grid.Cells[5].Text, QStringLiteral("2"));
    EXPECT_TRUE(other.Grid.Cells[6].Text.isEmpty());

    // An operation ends it: typing after a fill is a new step.
    TGeneratorModel fill(PlayingEdition());
    fill.SetCellText(0, QStringLiteral("2"));
    fill.FillZeros();
    fill.SetCellText(0, QStringLiteral("4"));
    ASSERT_TRUE(fill.Undo());
    EXPECT_EQ(fill.Grid, TSpreadGrid{});
}

// In the playing model, pasting "53" (above 52) erases the cell at once, so the grid is unchanged
// and no step is made. The next keystroke still starts an undoable step.
TEST(GeneratorModelUndo, AKeystrokeThatChangedNothingDoesNotSwallowTheRun) {
    // In Ludaven "5" then "3" erases the cell; the next digit is still undoable.
    TGeneratorModel model(PlayingEdition());
    model.SetCellText(2, QStringLiteral("53")); // pasted: erased at once, the grid as before
    EXPECT_FALSE(model.CanUndo());
    model.SetCellText(2, QStringLiteral("4"));
    ASSERT_TRUE(model.CanUndo());
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.Grid, TSpreadGrid{});
}

TEST(GeneratorModelUndo, TypingAfterUndoDropsTheRedo) {
    TGeneratorModel model(LenormandEdition());
    model.SetCellText(0, QStringLiteral("1"));
    model.SetCellText(1, QStringLiteral("2"));
    ASSERT_TRUE(model.Undo());
    // Typing after an undo records a step, which drops the redo of cell 1's "2".
    model.SetCellText(1, QStringLiteral("3"));
    EXPECT_FALSE(model.Redo());
    EXPECT_EQ(model.Grid.Cells[1].Text, QStringLiteral("3"));
}

// SetGrid replaces the whole grid as one step, undone and redone as a unit.
TEST(GeneratorModelUndo, SetGridIsOneStep) {
    TGeneratorModel model(LenormandEdition());
    model.SetCellText(0, QStringLiteral("1"));
    const TSpreadGrid before = model.Grid;
    TSpreadGrid opened = GridOf({{2, 2, "25"}, {3, 1, "0"}});
    ValidateCells(opened, 36);
    model.SetGrid(opened);
    EXPECT_EQ(model.Grid, opened);
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.Grid, before);
    ASSERT_TRUE(model.Redo());
    EXPECT_EQ(model.Grid, opened);
}

// Undo restores only the grid: RijText stays "0" as ClearGrid set it, and item 3 stays selected.
TEST(GeneratorModelUndo, TheFillCountsAndTheKindAreNoPartOfAStep) {
    TGeneratorModel model(TarotEdition());
    model.SetRijText(QStringLiteral("2"));
    model.SetKolText(QStringLiteral("2"));
    model.SelectItem(3);
    model.ClearGrid(); // Miravox: also sets the fill counts to 0
    model.SetCellText(0, QStringLiteral("8"));
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.RijText, QStringLiteral("0"));
    EXPECT_EQ(model.SelectedItem, 3);
}

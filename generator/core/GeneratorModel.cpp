/*
 * Holds a generator window's state and turns each user action into a grid change. Every change is
 * recorded in m_history as the grid before and after it. Typing is grouped by cell: SetCellText
 * opens a run at the first change of a new cell, and any other grid operation first calls
 * EndTypingRun. That way the next keystroke snapshots the grid as it then stands. CopyCode and
 * Names scan the grid through the edition, then update the extra label from the scan.
 */
#include "generator/core/GeneratorModel.h"

#include "generator/core/Scan.h"

TGeneratorModel::TGeneratorModel(const TEdition& edition)
    : ExtraLabel(edition.ExtraLabelAtStart()), Ed(edition) {}

std::optional<TCellError> TGeneratorModel::SetCellText(int cell, const QString& text) {
    // A different cell opens a new run. m_runStart is the grid before this keystroke, and it stays
    // the step's "before" until the run ends.
    if (cell != m_typingCell) {
        m_typingCell = cell;
        m_runStart = Grid;
        m_runRecorded = false;
    }
    Grid.Cells[cell].Text = text;
    // Every cell is re-validated, not just this one, and the error is returned to the window.
    std::optional<TCellError> error = ValidateCells(Grid, Ed.MaxCardNumber());
    // The step is recorded at the run's first real change: a keystroke that changed nothing (a
    // number above the deck, erased at once) must not swallow the rest of the run.
    if (!m_runRecorded && Grid != m_runStart) {
        m_history.Record(m_runStart, Grid);
        m_runRecorded = true;
    }
    return error;
}

void TGeneratorModel::SetRijText(const QString& text) {
    RijText = text;
    ApplyFillCountText(RijText, FillRowCount);
}

void TGeneratorModel::SetKolText(const QString& text) {
    KolText = text;
    ApplyFillCountText(KolText, FillColCount);
}

// Ending the run first keeps a later keystroke from recording against a snapshot from before the
// clear.
void TGeneratorModel::ClearGrid() {
    EndTypingRun();
    const TSpreadGrid before = Grid;
    ClearCellsAndExtras();
    m_history.Record(before, Grid);
}

// Records nothing; callers record the whole operation as one step.
void TGeneratorModel::ClearCellsAndExtras() {
    ClearCells(Grid);
    switch (Ed.Profile().ClearExtras) {
    case TClearExtras::None:
        break;
    case TClearExtras::FillFields:
        // These go through the setters, so the fill counts follow the texts.
        SetKolText(QStringLiteral("0"));
        SetRijText(QStringLiteral("0"));
        break;
    case TClearExtras::MagicCardLabel:
        ExtraLabel = Ed.ExtraLabelCleared();
        break;
    }
}

void TGeneratorModel::FillZeros() {
    EndTypingRun();
    const TSpreadGrid before = Grid;
    ::FillZeros(Grid, FillRowCount, FillColCount);
    m_history.Record(before, Grid);
}

void TGeneratorModel::SetGrid(const TSpreadGrid& grid) {
    EndTypingRun();
    // Recorded before assigning; Record drops the step when the new grid equals the old.
    m_history.Record(Grid, grid);
    Grid = grid;
}

bool TGeneratorModel::TurnOver(int cell) {
    const QString turned = TurnedOver(Grid.Cells[size_t(cell)].Text, Ed.MaxCardNumber());
    if (turned.isEmpty())
        return false;
    // Works on a copy so that SetGrid can record the old and new grids as one step.
    TSpreadGrid grid = Grid;
    grid.Cells[size_t(cell)].Text = turned;
    ValidateCells(grid, Ed.MaxCardNumber());
    SetGrid(grid);
    return true;
}

bool TGeneratorModel::Undo() {
    EndTypingRun();
    return m_history.Undo(Grid);
}

bool TGeneratorModel::Redo() {
    EndTypingRun();
    return m_history.Redo(Grid);
}

TCodeKind TGeneratorModel::SelectedKind() const {
    // SelectedItem must be a valid index into KindItems.
    return Ed.Profile().KindItems[size_t(SelectedItem)].Kind;
}

QString TGeneratorModel::SelectItem(int index) {
    SelectedItem = index;
    return Ed.Profile().KindItems[size_t(index)].Preset.Question;
}

void TGeneratorModel::ApplyPreset(TCodeKind kind) {
    EndTypingRun();
    const TSpreadGrid before = Grid;
    const TKindItem* item = Ed.Profile().Item(kind);
    // Without an item or a pattern the grid is unchanged, and Record then adds no step.
    if (const TPattern* pattern = item ? item->Preset.Pattern : nullptr) {
        if (pattern->ClearsFirst)
            ClearCellsAndExtras();
        WritePattern(Grid, *pattern);
    }
    m_history.Record(before, Grid);
}

void TGeneratorModel::LayPattern(const TLayPattern& pattern) {
    EndTypingRun();
    const TSpreadGrid before = Grid;
    // Clearing here resets the edition's extras. LaidPattern then replaces every cell anyway.
    ClearCellsAndExtras();
    Grid = LaidPattern(pattern);
    m_history.Record(before, Grid);
    // A pattern whose kind has no item leaves the selection as it was.
    if (const int index = Ed.Profile().IndexOf(pattern.Kind); index >= 0)
        SelectedItem = index;
}

void TGeneratorModel::AfterScan(const TScanResult& pieces) {
    const QString label = Ed.ExtraLabelAfterScan(pieces);
    // An empty label from the edition leaves the current label in place.
    if (!label.isEmpty())
        ExtraLabel = label;
}

TOutput TGeneratorModel::CopyCode(const QDateTime& now) {
    TScanResult pieces;
    // A scan error returns no code and skips AfterScan, so the label stays as it was.
    if (auto error = ScanGrid(Grid, Ed, pieces))
        return {QString(), error};
    AfterScan(pieces);
    return {AssembleCode(SelectedKind(), Grid, pieces, Ed, now), std::nullopt};
}

TOutput TGeneratorModel::Names(TNamesForm form, const QDateTime& now) {
    // The selection changes to item 0 even when the scan then fails.
    SelectItem(0);
    TScanResult pieces;
    if (auto error = ScanGrid(Grid, Ed, pieces))
        return {QString(), error};
    AfterScan(pieces);
    return {form == TNamesForm::Html ? NamesHtml(pieces, Ed, now) : NamesText(pieces, Ed, now), std::nullopt};
}

#pragma once
// The state of a generator window and every operation on it. The window only shows this
// model and passes the user's actions in; it decides nothing itself.

#include "generator/core/Assemble.h"
#include "generator/core/Edition.h"
#include "generator/core/GridHistory.h"
#include "generator/core/SpreadGrid.h"

#include <QDateTime>
#include <QString>

#include <optional>

class TGeneratorModel {
public:
    explicit TGeneratorModel(const TEdition& edition);

    const TEdition& Edition() const { return Ed; }

    TSpreadGrid Grid;
    int CurrentCell = 0;
    int FillRowCount = 0;
    int FillColCount = 0;
    QString RijText = QStringLiteral("0");
    QString KolText = QStringLiteral("0");
    int SelectedItem = 0;
    QString ExtraLabel; // the Magic Card label; empty in editions without one

    // A cell's text changed (typed or pasted): store it and re-validate every cell. Consecutive
    // changes of one cell are one run of typing, undone as one step; the run ends at a change of
    // another cell, at any other change of the grid and at EndTypingRun.
    std::optional<TCellError> SetCellText(int cell, const QString& text);
    // A cell received the focus: typing there starts a new step, as it replaces what the cell held.
    void EndTypingRun() { m_typingCell = -1; }
    void SetRijText(const QString& text);
    void SetKolText(const QString& text);

    bool Navigate(TNavigationKey key) { return NavigateCells(CurrentCell, key); }
    void ClearGrid(); // the cells and the edition's extras
    void FillZeros();
    // Replaces the whole grid as one step that can be undone (the kept grid of the last session).
    // The grid comes checked, as ParseSpreadFile gives it.
    void SetGrid(const TSpreadGrid& grid);
    // Turns the card of `cell` over ("13" and "13r"), one step that can be undone. Returns false, and
    // changes nothing, for a cell without a card 1..MaxCardNumber.
    bool TurnOver(int cell);

    // Undo and redo of the grid's changes: typing, fill, clear, a preset, SetGrid. The fill counts,
    // the selected kind and the extra label are not part of a step.
    bool Undo();
    bool Redo();
    bool CanUndo() const { return m_history.CanUndo(Grid); }
    bool CanRedo() const { return m_history.CanRedo(Grid); }

    TCodeKind SelectedKind() const;
    // Selects an item; returns the preset question it asks, empty when it asks none.
    QString SelectItem(int index);
    // Writes the example pattern of a kind (after a Yes to its question).
    void ApplyPreset(TCodeKind kind);
    // Clears the grid and its extras, lays the pattern as one step that can be undone, and selects the
    // pattern's kind (without the question of a preset: the pattern is the grid's shape).
    void LayPattern(const TLayPattern& pattern);

    // Scans the grid and assembles the selected kind's code; a scan updates the extra label.
    TOutput CopyCode(const QDateTime& now);
    // Selects item 0, scans and gives the names.
    TOutput Names(TNamesForm form, const QDateTime& now);

private:
    void AfterScan(const TScanResult& pieces);
    void ClearCellsAndExtras();
    const TEdition& Ed;
    TGridHistory m_history;
    int m_typingCell = -1;  // the cell of the open run of typing; -1 = none
    TSpreadGrid m_runStart; // the grid before the open run
    bool m_runRecorded = false;
};

#pragma once
// The undo history of a spread grid. The grid is a value, so a step is simply the grid as it was
// before the change: undoing puts it back and keeps the grid it replaces for redoing. A new change
// drops what could be redone, as in every editor. The history keeps the last kUndoDepth steps; older
// ones fall off, so that a long session does not grow without end.

#include "generator/core/SpreadGrid.h"

#include <cstddef>
#include <deque>
#include <vector>

inline constexpr std::size_t kUndoDepth = 100;

class TGridHistory {
public:
    explicit TGridHistory(std::size_t depth = kUndoDepth);

    // Records a change from before to after; a change that left the grid as it was is no step.
    void Record(const TSpreadGrid& before, const TSpreadGrid& after);

    // Whether there is a step that would change current.
    bool CanUndo(const TSpreadGrid& current) const;
    bool CanRedo(const TSpreadGrid& current) const;

    // Puts the grid of the last step back into grid; returns false, leaving grid alone, when there is
    // none. Steps that would not change grid (a run of typing that ended where it began) are passed over.
    bool Undo(TSpreadGrid& grid);
    bool Redo(TSpreadGrid& grid);

    std::size_t UndoCount() const { return m_undo.size(); }
    std::size_t RedoCount() const { return m_redo.size(); }

private:
    std::size_t m_depth;
    std::deque<TSpreadGrid> m_undo; // oldest first
    std::vector<TSpreadGrid> m_redo;
};

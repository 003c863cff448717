#include "generator/core/GridHistory.h"

#include <algorithm>

namespace {
// Takes grid one step along `from` and keeps where it was on `to`; steps that would not change it
// (the grid already is what they hold) are dropped on the way.
template <typename TFrom, typename TTo> bool Step(TFrom& from, TTo& to, TSpreadGrid& grid) {
    while (!from.empty() && from.back() == grid)
        from.pop_back();
    if (from.empty())
        return false;
    to.push_back(grid);
    grid = from.back();
    from.pop_back();
    return true;
}
} // namespace

TGridHistory::TGridHistory(std::size_t depth) : m_depth(std::max<std::size_t>(depth, 1)) {}

void TGridHistory::Record(const TSpreadGrid& before, const TSpreadGrid& after) {
    if (before == after)
        return;
    m_redo.clear();
    m_undo.push_back(before);
    if (m_undo.size() > m_depth)
        m_undo.pop_front();
}

bool TGridHistory::CanUndo(const TSpreadGrid& current) const {
    return std::any_of(m_undo.begin(), m_undo.end(), [&](const TSpreadGrid& g) { return g != current; });
}

bool TGridHistory::CanRedo(const TSpreadGrid& current) const {
    return std::any_of(m_redo.begin(), m_redo.end(), [&](const TSpreadGrid& g) { return g != current; });
}

bool TGridHistory::Undo(TSpreadGrid& grid) {
    return Step(m_undo, m_redo, grid);
}

bool TGridHistory::Redo(TSpreadGrid& grid) {
    return Step(m_redo, m_undo, grid);
}

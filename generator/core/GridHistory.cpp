#include "generator/core/GridHistory.h"

#include <algorithm>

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
    while (!m_undo.empty() && m_undo.back() == grid)
        m_undo.pop_back();
    if (m_undo.empty())
        return false;
    m_redo.push_back(grid);
    grid = m_undo.back();
    m_undo.pop_back();
    return true;
}

bool TGridHistory::Redo(TSpreadGrid& grid) {
    while (!m_redo.empty() && m_redo.back() == grid)
        m_redo.pop_back();
    if (m_redo.empty())
        return false;
    m_undo.push_back(grid);
    grid = m_redo.back();
    m_redo.pop_back();
    return true;
}

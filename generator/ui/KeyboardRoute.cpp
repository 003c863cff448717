#include "generator/ui/Kaartje.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>

// Ctrl+Tab and Ctrl+Shift+Tab: the way from the grid along the other controls and back. Tab itself
// stays in the grid.

// The controls that Ctrl+Tab visits besides the grid.
bool TMyForm::OnKeyboardRoute(TControlRole role) {
    switch (role) {
    case TControlRole::FillRows:
    case TControlRole::FillCols:
    case TControlRole::Fill:
    case TControlRole::Clear:
    case TControlRole::KindSelector:
    case TControlRole::CopyCode:
    case TControlRole::SaveCode:
    case TControlRole::NamesHtml:
    case TControlRole::NamesText:
    case TControlRole::Help:
    case TControlRole::CardList:
        return true;
    default:
        return false;
    }
}

std::vector<QWidget*> TMyForm::KeyboardRoute() const {
    std::vector<QWidget*> route = {m_cells[size_t(m_model.CurrentCell)]};
    for (const TControlDef& description : m_window.Controls) {
        if (!OnKeyboardRoute(description.Role))
            continue;
        QWidget* control = Control(description.Role);
        if (description.Role == TControlRole::KindSelector && RadioGroup1)
            control = RadioGroup1->checkedButton();
        if (control && control->isVisible() && control->isEnabled())
            route.push_back(control);
    }
    return route;
}

void TMyForm::MoveAlongRoute(bool forward) {
    const std::vector<QWidget*> route = KeyboardRoute();
    QWidget* focus = QApplication::focusWidget();
    if (RadioGroup1 && RadioGroup1->buttons().contains(focus))
        focus = RadioGroup1->checkedButton();
    // A cell, or anything off the route, counts as the grid.
    const auto found = std::find(route.begin(), route.end(), focus);
    const size_t at = found == route.end() ? 0 : size_t(found - route.begin());
    const size_t next = (at + (forward ? 1 : route.size() - 1)) % route.size();
    route[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool TMyForm::focusNextPrevChild(bool) {
    return true;
}

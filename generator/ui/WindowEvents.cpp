#include "generator/ui/Kaartje.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

// The events of the window and its controls, seen by the window first (its key preview): the keys
// of the window and of the cells, clicks, the cells' menu and drops.

namespace {
std::optional<TNavigationKey> NavigationKey(int key) {
    switch (key) {
    case Qt::Key_Up:
        return TNavigationKey::Up;
    case Qt::Key_Down:
        return TNavigationKey::Down;
    case Qt::Key_Left:
        return TNavigationKey::Left;
    case Qt::Key_Right:
        return TNavigationKey::Right;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: // Shift+Tab moves forward like Tab
        return TNavigationKey::Tab;
    default:
        return std::nullopt;
    }
}
} // namespace

bool TMyForm::eventFilter(QObject* watched, QEvent* event) {
    // Every event of every control passes here: decide on the type before anything else.
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // A control's own key (a cell's undo) must not hide the grid's command of that key.
        if (CommandOfKey(static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
        return false;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (FormKeyDown(key))
            return true;
        return CellIndex(watched) >= 0 && CellKeyDown(key);
    }
    case QEvent::MouseButtonPress:
        if (const int cell = CellIndex(watched); cell >= 0)
            TrackFocusedCell(cell);
        return false;
    case QEvent::FocusIn:
        // Typing into a cell that has just been reached replaces what it held: a new step to undo.
        if (CellIndex(watched) >= 0)
            m_model.EndTypingRun();
        // "Omgekeerd" turns the focused cell's card.
        UpdateCommands();
        return false;
    case QEvent::ContextMenu:
        if (const int cell = CellIndex(watched); cell >= 0) {
            QMenu* menu = CreateCellMenu(cell);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // A file dropped onto a cell is a reading to open, not text to paste.
        return TakeFileDrop(event);
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A click selects the text of a cell or a fill count as a move by key does, so that typing
        // replaces it instead of adding to it (a 0 and then 25 would give 02).
        if (mouse->button() == Qt::LeftButton &&
            (CellIndex(watched) >= 0 || watched == Control(TControlRole::FillRows) ||
             watched == Control(TControlRole::FillCols)))
            static_cast<QLineEdit*>(watched)->selectAll();
        QWidget* url = Control(TControlRole::Url);
        if (watched == url && mouse->button() == Qt::LeftButton &&
            url->rect().contains(mouse->position().toPoint()))
            lbUrlClick();
        return false;
    }
    default:
        return false;
    }
}

void TMyForm::keyPressEvent(QKeyEvent* event) {
    if (!FormKeyDown(event))
        QWidget::keyPressEvent(event);
}

bool TMyForm::FormKeyDown(const QKeyEvent* event) {
    // Ctrl+Tab and Ctrl+Shift+Tab leave the grid and come back, as Qt does for controls that keep Tab.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        (event->modifiers() & Qt::ControlModifier)) {
        MoveAlongRoute(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        return true;
    }
    // A command's key reaches it even while its menu entry is disabled, which its shortcut does not:
    // "Vorige legging terughalen" then says that nothing is kept, and a cell's own undo never runs.
    if (const TCommand* command = CommandOfKey(event)) {
        (this->*command->Run)();
        return true;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        btCopyHtmlClick();
        return true;
    default:
        return false;
    }
}

bool TMyForm::CellKeyDown(const QKeyEvent* event) {
    if (const std::optional<TNavigationKey> key = NavigationKey(event->key())) {
        if (m_model.Navigate(*key)) {
            // As a keyboard move, the new cell selects its text so that typing replaces it.
            m_cells[size_t(m_model.CurrentCell)]->setFocus(Qt::TabFocusReason);
            return true;
        }
        // Tab stays in the grid even when there is nowhere to go; arrows then move the caret.
        return *key == TNavigationKey::Tab;
    }
    // Typed characters pass only as digits; control characters (backspace) and shortcuts
    // (Ctrl+V, whose paste the cell check then judges) pass.
    const QString text = event->text();
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (shortcut || text.isEmpty() || !text[0].isPrint())
        return false;
    // An "r" after the number turns the card over ("13r"), as "Omgekeerd" does.
    if (text == u"r" || text == u"R") {
        TurnOverCard();
        return true;
    }
    if (!FilterCellKey(text[0]).isNull()) {
        // The cell holds three characters for a reversed card, but a number keeps at most two digits.
        const auto* cell = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
        return cell && cell->text().size() - cell->selectedText().size() >= 2;
    }
    return true;
}

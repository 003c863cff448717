#include "generator/ui/Kaartje.h"

#include "generator/core/Draw.h"
#include "generator/core/KeptGrid.h"
#include "generator/ui/Desktop.h"
#include "generator/ui/ShowInViewer.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

// The commands of the grid beyond the designed controls: their keys, their entries on the grid's
// context menu, and what they do.

namespace {
bool Matches(const QKeyEvent* event, const QKeySequence& keys) {
    return keys.count() == 1 &&
           keys[0] == QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key()));
}
} // namespace

const std::vector<TMyForm::TGridCommand>& TMyForm::GridCommands() {
    static const std::vector<TGridCommand> commands = {
        {QStringLiteral("Ongedaan maken"),
         {QKeySequence(Qt::CTRL | Qt::Key_Z)},
         &TMyForm::UndoGrid,
         &TMyForm::CanUndoGrid},
        {QStringLiteral("Opnieuw"),
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
         &TMyForm::RedoGrid,
         &TMyForm::CanRedoGrid},
        {QStringLiteral("Vorige legging terughalen"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)},
         &TMyForm::RestoreKeptGrid,
         &TMyForm::CanRestoreKeptGrid},
        {QStringLiteral("Kaarten trekken"),
         {QKeySequence(Qt::CTRL | Qt::Key_R)},
         &TMyForm::DrawCardsIntoGrid,
         &TMyForm::CanDrawCards},
        {QStringLiteral("Kaarten trekken, ook omgekeerd"),
         {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R)},
         &TMyForm::DrawReversedCardsIntoGrid,
         &TMyForm::CanDrawCards},
        {QStringLiteral("Omgekeerd"),
         {QKeySequence(Qt::CTRL | Qt::Key_T)},
         &TMyForm::TurnOverCard,
         &TMyForm::CanTurnOverCard},
        {QStringLiteral("Legging bewaren\u2026"),
         {QKeySequence(Qt::CTRL | Qt::Key_S)},
         &TMyForm::SaveReading,
         &TMyForm::Always},
        {QStringLiteral("Legging openen\u2026"),
         {QKeySequence(Qt::CTRL | Qt::Key_O)},
         &TMyForm::OpenReading,
         &TMyForm::Always},
        {QStringLiteral("Toon in Vistarel"),
         {QKeySequence(Qt::CTRL | Qt::Key_Enter), QKeySequence(Qt::CTRL | Qt::Key_Return)},
         &TMyForm::ShowCodeInViewer,
         &TMyForm::Always},
    };
    return commands;
}

bool TMyForm::GridCommandKey(const QKeyEvent* event) {
    for (const TGridCommand& command : GridCommands()) {
        for (const QKeySequence& keys : command.Keys) {
            if (Matches(event, keys)) {
                // The key is the grid's even when there is nothing to do: a cell's own undo must not run.
                (this->*command.Run)();
                return true;
            }
        }
    }
    return false;
}

QMenu* TMyForm::CreateCellMenu(int cell) {
    QMenu* menu = m_cells[size_t(cell)]->createStandardContextMenu();
    // The cell's own undo knows only its own two characters; Ctrl+Z is the grid's.
    const QString cellUndo = QLineEdit::tr("&Undo");
    const QString cellRedo = QLineEdit::tr("&Redo");
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(cellUndo) || action->text().startsWith(cellRedo)) {
            menu->removeAction(action);
            delete action;
        }
    }
    menu->addSeparator();
    for (const TGridCommand& command : GridCommands()) {
        QAction* action = menu->addAction(command.Text + u'\t' +
                                          command.Keys.constFirst().toString(QKeySequence::NativeText));
        // "Omgekeerd" on the menu turns the card of the cell the menu is for, wherever the focus is.
        if (command.Run == &TMyForm::TurnOverCard) {
            action->setEnabled(CanTurnOverCardAt(cell));
            connect(action, &QAction::triggered, this, [this, cell] { TurnOverCardAt(cell); });
            continue;
        }
        action->setEnabled((this->*command.Enabled)());
        connect(action, &QAction::triggered, this, command.Run);
    }
    const std::vector<TLayPattern>& patterns = m_model.Edition().Profile().LayPatterns;
    if (!patterns.empty()) {
        QMenu* patternMenu = menu->addMenu(QStringLiteral("Legpatroon"));
        for (const TLayPattern& pattern : patterns)
            connect(patternMenu->addAction(pattern.Name), &QAction::triggered, this,
                    [this, &pattern] { LayPatternIntoGrid(pattern); });
    }
    return menu;
}

void TMyForm::UndoGrid() {
    if (m_model.Undo())
        ShowGridCommand();
}

void TMyForm::RedoGrid() {
    if (m_model.Redo())
        ShowGridCommand();
}

bool TMyForm::CanUndoGrid() const {
    return m_model.CanUndo();
}

bool TMyForm::CanRedoGrid() const {
    return m_model.CanRedo();
}

bool TMyForm::CanRestoreKeptGrid() const {
    return HasKeptGrid(m_dataFolder);
}

void TMyForm::RestoreKeptGrid() {
    if (HasKeptGrid(m_dataFolder))
        OpenReadingFile(KeptGridPath(m_dataFolder));
    else
        m_desktop.ShowError(this, m_model.Edition().Profile().ApplicationTitle,
                            QStringLiteral("Er is geen vorige legging bewaard."));
}

bool TMyForm::CanDrawCards() const {
    TSpreadGrid grid = m_model.Grid;
    std::mt19937_64 generator(0);
    DrawCards(grid, m_model.Edition().MaxCardNumber(), generator);
    return grid != m_model.Grid;
}

void TMyForm::DrawCardsIntoGrid() {
    DrawIntoGrid(false);
}

void TMyForm::DrawReversedCardsIntoGrid() {
    DrawIntoGrid(true);
}

int TMyForm::CurrentCardCell() const {
    const int focused = CellIndex(QApplication::focusWidget());
    return focused >= 0 ? focused : m_model.CurrentCell;
}

bool TMyForm::CanTurnOverCard() const {
    return CanTurnOverCardAt(CurrentCardCell());
}

bool TMyForm::CanTurnOverCardAt(int cell) const {
    return !TurnedOver(m_model.Grid.Cells[size_t(cell)].Text, m_model.Edition().MaxCardNumber()).isEmpty();
}

void TMyForm::TurnOverCard() {
    TurnOverCardAt(CurrentCardCell());
}

void TMyForm::TurnOverCardAt(int cell) {
    if (m_model.TurnOver(cell))
        ShowGridCommand();
}

void TMyForm::DrawIntoGrid(bool reversed) {
    TSpreadGrid grid = m_model.Grid;
    const int undrawn = DrawCards(grid, m_model.Edition().MaxCardNumber(), m_drawGenerator, reversed);
    if (grid != m_model.Grid) {
        m_model.SetGrid(grid);
        ShowGridCommand();
    }
    if (undrawn > 0)
        m_desktop.ShowError(this, m_model.Edition().Profile().ApplicationTitle,
                            undrawn == 1
                                ? QStringLiteral("1 kaart kon niet getrokken worden: er zijn niet genoeg "
                                                 "kaarten over.")
                                : QStringLiteral("%1 kaarten konden niet getrokken worden: er zijn niet "
                                                 "genoeg kaarten over.")
                                      .arg(undrawn));
}

void TMyForm::LayPatternIntoGrid(const TLayPattern& pattern) {
    m_model.LayPattern(pattern);
    ShowGridCommand();
}

void TMyForm::ShowCodeInViewer() {
    const TOutput output = m_model.CopyCode(m_desktop.Now());
    ShowModel();
    if (!PutOnClipboard(output))
        return;
    // The page's pictures are looked up from the generator's working folder.
    const QString failure = ShowInViewer(output.Text, QDir::currentPath(), m_desktop.ProgramFolder());
    if (!failure.isEmpty())
        m_desktop.ShowError(this, m_model.Edition().Profile().ApplicationTitle, failure);
}

void TMyForm::ShowGridCommand() {
    ShowModel();
    if (const int cell = CellIndex(QApplication::focusWidget()); cell >= 0)
        m_cells[size_t(cell)]->selectAll();
}

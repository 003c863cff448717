/*
 * Makes one QAction per window command, in the order and with the keys that WindowKeys gives,
 * joined to a fixed table of menu text, help description, run method and enabled check. Each
 * action is added to the form so its shortcuts work, and recorded in m_commands, which Commands,
 * Command, UpdateCommands and CommandOfKey read. A cell's context menu reuses these same actions,
 * without the line edit's own undo and redo, plus the edition's lay patterns. Each grid command
 * changes m_model and then ShowGridCommand redraws; failed draws, a missing kept grid and viewer
 * failures go to the desktop's error box.
 */
#include "generator/ui/Kaartje.h"

#include "generator/core/Draw.h"
#include "generator/core/KeptGrid.h"
#include "generator/ui/ControlBuilder.h"
#include "generator/ui/Desktop.h"
#include "generator/ui/ShowInViewer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <optional>

// The commands of the grid beyond the designed controls: one action each, which the keys, the
// grid's context menu and the help's key list all come from.

namespace {
// What the window does for a command, and how the help window says it.
struct TCommandRun {
    TWindowCommand Command;
    const char* Text;        // the menu entry
    const char* Description; // after the entry in the help window's key list
    // Called when the action triggers.
    void (TMyForm::*Run)();
    // Asked by UpdateCommands for the action's enabled state.
    bool (TMyForm::*Enabled)() const;
    // The desktop's own keys for the command, answered besides the window's.
    std::optional<QKeySequence::StandardKey> Standard;
};
} // namespace

void TMyForm::CreateCommands() {
    // The texts are marked with QT_TR_NOOP and translated by tr when each action is made. Each
    // command that WindowKeys lists needs a row here: the row found by find_if is dereferenced
    // without a check.
    static const TCommandRun runs[] = {
        {TWindowCommand::Undo, QT_TR_NOOP("Ongedaan maken"),
         QT_TR_NOOP("de laatste wijziging van het raster terug"), &TMyForm::UndoGrid, &TMyForm::CanUndoGrid,
         QKeySequence::Undo},
        {TWindowCommand::Redo, QT_TR_NOOP("Opnieuw"), QT_TR_NOOP("wat ongedaan is gemaakt, weer doen"),
         &TMyForm::RedoGrid, &TMyForm::CanRedoGrid, QKeySequence::Redo},
        {TWindowCommand::RestoreKeptGrid, QT_TR_NOOP("Vorige legging terughalen"),
         QT_TR_NOOP("het raster van de vorige keer, met zijn soort code"), &TMyForm::RestoreKeptGrid,
         &TMyForm::CanRestoreKeptGrid, std::nullopt},
        {TWindowCommand::DrawCards, QT_TR_NOOP("Kaarten trekken"),
         QT_TR_NOOP("een willekeurige kaart in elke kaartachterkant van het raster"),
         &TMyForm::DrawCardsIntoGrid, &TMyForm::CanDrawCards, std::nullopt},
        {TWindowCommand::DrawReversedCards, QT_TR_NOOP("Kaarten trekken, ook omgekeerd"),
         QT_TR_NOOP("zo, en elke kaart met kans een half omgekeerd"), &TMyForm::DrawReversedCardsIntoGrid,
         &TMyForm::CanDrawCards, std::nullopt},
        {TWindowCommand::TurnOver, QT_TR_NOOP("Omgekeerd"),
         QT_TR_NOOP("de kaart van de cel omdraaien (13r is kaart 13 omgekeerd; ook de toets r)"),
         &TMyForm::TurnOverCard, &TMyForm::CanTurnOverCard, std::nullopt},
        {TWindowCommand::SaveReading, QT_TR_NOOP("Legging bewaren\u2026"),
         QT_TR_NOOP("het raster als leggingbestand, met zijn soort code"), &TMyForm::SaveReading,
         &TMyForm::Always, QKeySequence::Save},
        {TWindowCommand::OpenReading, QT_TR_NOOP("Legging openen\u2026"),
         QT_TR_NOOP("een leggingbestand in het raster"), &TMyForm::OpenReading, &TMyForm::Always,
         QKeySequence::Open},
        {TWindowCommand::ShowInViewer, QT_TR_NOOP("Toon in Vistarel"),
         QT_TR_NOOP("de code kopi\u00EBren zoals Enter, en tonen in Vistarel"), &TMyForm::ShowCodeInViewer,
         &TMyForm::Always, std::nullopt},
    };
    for (const TWindowKeys& keys : WindowKeys()) {
        const TCommandRun& run =
            *std::find_if(std::begin(runs), std::end(runs),
                          [&keys](const TCommandRun& r) { return r.Command == keys.Command; });
        auto* action = new QAction(tr(run.Text), this);
        action->setWhatsThis(tr(run.Description));
        // Command() finds an action again by this number.
        action->setData(int(keys.Command));
        // The window's own keys first, the first of them shown on the menu; then the desktop's.
        QList<QKeySequence> shortcuts;
        // Keys before SameKeys, parsed in portable form such as "Ctrl+Z"; a menu shows only the
        // first shortcut.
        for (const QStringList& texts : {keys.Keys, keys.SameKeys})
            for (const QString& text : texts)
                shortcuts.append(QKeySequence::fromString(text, QKeySequence::PortableText));
        // Standard bindings differ per platform; one the window already has is not added twice.
        if (run.Standard)
            for (const QKeySequence& standard : QKeySequence::keyBindings(*run.Standard))
                if (!shortcuts.contains(standard))
                    shortcuts.append(standard);
        action->setShortcuts(shortcuts);
        connect(action, &QAction::triggered, this, run.Run);
        // Added to the form so the shortcuts work without any menu showing.
        addAction(action);
        m_commands.push_back({action, run.Run, run.Enabled});
    }
}

QList<QAction*> TMyForm::Commands() const {
    QList<QAction*> actions;
    for (const TCommand& command : m_commands)
        actions.append(command.Action);
    return actions;
}

QAction* TMyForm::Command(TWindowCommand command) const {
    for (const TCommand& entry : m_commands)
        if (TWindowCommand(entry.Action->data().toInt()) == command)
            return entry.Action;
    return nullptr;
}

void TMyForm::UpdateCommands() {
    for (const TCommand& command : m_commands)
        command.Action->setEnabled((this->*command.Enabled)());
}

const TMyForm::TCommand* TMyForm::CommandOfKey(const QKeyEvent* event) const {
    // The number pad modifier is dropped, so a pad key matches a shortcut written without it. The
    // first command whose shortcuts hold the exact combination wins; none gives nullptr.
    const QKeySequence key(QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key())));
    for (const TCommand& command : m_commands)
        if (command.Action->shortcuts().contains(key))
            return &command;
    return nullptr;
}

QMenu* TMyForm::CreateCellMenu(int cell) {
    // The menu is the cell's as a right click makes it: the cell takes the focus, so that "Omgekeerd"
    // turns its card wherever the focus was.
    TrackFocusedCell(cell);
    // Focus before UpdateCommands, since CanTurnOverCard judges the focused cell.
    m_cells[size_t(cell)]->setFocus(Qt::MouseFocusReason);
    UpdateCommands();
    // Qt's standard menu, which the caller owns and must delete.
    QMenu* menu = m_cells[size_t(cell)]->createStandardContextMenu();
    // The cell's own undo knows only its own two characters; Ctrl+Z is the grid's.
    const QString cellUndo = QLineEdit::tr("&Undo");
    const QString cellRedo = QLineEdit::tr("&Redo");
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(cellUndo) || action->text().startsWith(cellRedo)) {
            menu->removeAction(action);
            // removeAction only detaches; the action would otherwise stay alive.
            delete action;
        }
    }
    menu->addSeparator();
    // The form's own action objects, so their enabled states are those just updated.
    menu->addActions(Commands());
    const std::vector<TLayPattern>& patterns = m_model.Edition().Profile().LayPatterns;
    if (!patterns.empty()) {
        QMenu* patternMenu = menu->addMenu(tr("Legpatroon"));
        // Each lambda keeps a reference into the profile's pattern list, which must stay in place
        // while the menu lives.
        for (const TLayPattern& pattern : patterns)
            connect(patternMenu->addAction(WindowText(pattern.Name)), &QAction::triggered, this,
                    [this, &pattern] { LayPatternIntoGrid(pattern); });
    }
    return menu;
}

void TMyForm::UndoGrid() {
    // Redraws only when the model had something to undo.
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
    // Checked again when run; without a kept grid an error is shown instead.
    if (HasKeptGrid(m_dataFolder))
        OpenReadingFile(KeptGridPath(m_dataFolder));
    else
        m_desktop.ShowError(this, m_model.Edition().Profile().ApplicationTitle,
                            tr("Er is geen vorige legging bewaard."));
}

bool TMyForm::CanDrawCards() const {
    // A trial draw on a copy with a fixed seed: the command is enabled only if drawing would
    // change the grid, so with no card backs left the grids stay equal and it is disabled.
    // m_drawGenerator is not advanced by the check.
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
    // A cell with the focus wins; with the focus elsewhere CellIndex gives a negative index and
    // the model's current cell is used.
    const int focused = CellIndex(QApplication::focusWidget());
    return focused >= 0 ? focused : m_model.CurrentCell;
}

bool TMyForm::CanTurnOverCard() const {
    return CanTurnOverCardAt(CurrentCardCell());
}

bool TMyForm::CanTurnOverCardAt(int cell) const {
    // TurnedOver gives an empty text for a cell whose card cannot be turned.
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
    // Drawn into a copy, so the model is set only when something changed. Cards that found no card
    // back still leave the drawn ones in the grid, and the count chooses the message: 1 gives the
    // singular text, 3 gives "3 kaarten konden niet getrokken worden".
    const int undrawn = DrawCards(grid, m_model.Edition().MaxCardNumber(), m_drawGenerator, reversed);
    if (grid != m_model.Grid) {
        m_model.SetGrid(grid);
        ShowGridCommand();
    }
    if (undrawn > 0)
        m_desktop.ShowError(this, m_model.Edition().Profile().ApplicationTitle,
                            undrawn == 1 ? tr("1 kaart kon niet getrokken worden: er zijn niet genoeg "
                                              "kaarten over.")
                                         : tr("%1 kaarten konden niet getrokken worden: er zijn niet "
                                              "genoeg kaarten over.")
                                               .arg(undrawn));
}

void TMyForm::LayPatternIntoGrid(const TLayPattern& pattern) {
    m_model.LayPattern(pattern);
    ShowGridCommand();
}

void TMyForm::ShowCodeInViewer() {
    // The code is made at the desktop's clock, and the window is redrawn before the clipboard; if
    // the clipboard fails nothing is shown.
    const TOutput output = m_model.CopyCode(m_desktop.Now());
    ShowModel();
    if (!PutOnClipboard(output))
        return;
    // The page's pictures are looked up from the generator's working folder.
    const QString failure = ShowInViewer(output.Text, QDir::currentPath(), m_desktop.ProgramFolder());
    // ShowInViewer gives an empty text on success, else the failure to report.
    if (!failure.isEmpty())
        m_desktop.ShowError(this, m_model.Edition().Profile().ApplicationTitle, failure);
}

void TMyForm::ShowGridCommand() {
    ShowModel();
    // Selects the whole text of the cell that has the focus, if a cell has it.
    if (const int cell = CellIndex(QApplication::focusWidget()); cell >= 0)
        m_cells[size_t(cell)]->selectAll();
}

#pragma once
// TMyForm, the window of a generator edition: the 144 cells of the spread grid on the left,
// the fill, clear, kind and output controls on the right. The window shows a TGeneratorModel
// and passes every user action into it; the desktop (dialogs, browser, clock) is reached
// through IDesktop, the clipboard directly.

#include "generator/core/GeneratorModel.h"
#include "generator/core/OutputProfile.h"
#include "generator/core/SpreadReading.h"
#include "generator/core/WindowKeys.h"
#include "generator/ui/WindowProfile.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <array>
#include <map>
#include <random>
#include <vector>

class QAction;
class QButtonGroup;
class QLineEdit;
class QMenu;
class IDesktop;
class TFormHelp;

class TMyForm : public QWidget {
    Q_OBJECT
public:
    // The window keeps a reference to both profiles: they must outlive it.
    TMyForm(const TEdition& edition, const TWindowProfile& window, IDesktop& desktop,
            QWidget* parent = nullptr);

    const TGeneratorModel& Model() const { return m_model; }
    QLineEdit* Cell(int index) const { return m_cells[size_t(index)]; }
    // The control of a role; nullptr when the edition has none.
    QWidget* Control(TControlRole role) const;
    // The help window: one for the window's life, hidden while not in use.
    TFormHelp* FormHelp();

    // The colours of the cells' validation states.
    QColor CellColour(TCellColour colour) const;

    // The context menu of a cell: the cell's own edit actions, without its own undo, and below
    // them the grid's commands. It focuses the cell, as the right click does. The caller owns it.
    QMenu* CreateCellMenu(int cell);
    // The commands of the grid beyond the designed controls, in the order of the menu: their keys
    // and their menu entries are the window's, and the help window lists them.
    QList<QAction*> Commands() const;
    QAction* Command(TWindowCommand command) const;

    // Loads a spread file into the grid as one step to undo and selects the kind it names. A file
    // with an error is told as FILE:LINE:COLUMN: message and leaves grid and kind as they were.
    // Returns whether the file was loaded.
    bool OpenReadingFile(const QString& fileName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A spread file dropped onto the window opens as "Legging openen" does.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Tab never moves the focus between the window's controls.
    bool focusNextPrevChild(bool next) override;

private:
    // A command of the grid beyond the designed controls, and whether it has something to do now.
    struct TCommand {
        QAction* Action;
        void (TMyForm::*Run)();
        bool (TMyForm::*Enabled)() const;
    };
    void CreateCommands();
    // Brings the commands' enabled state in step with the grid and the focused cell.
    void UpdateCommands();
    // The command a key belongs to; nullptr for a key of no command.
    const TCommand* CommandOfKey(const QKeyEvent* event) const;
    void UndoGrid();
    void RedoGrid();
    void RestoreKeptGrid();
    bool CanUndoGrid() const;
    bool CanRedoGrid() const;
    bool CanRestoreKeptGrid() const;
    // Ctrl+R: a random card in every card back of the grid; Ctrl+Alt+R each of them also turned
    // over with a chance of one half.
    void DrawCardsIntoGrid();
    void DrawReversedCardsIntoGrid();
    void DrawIntoGrid(bool reversed);
    bool CanDrawCards() const;
    // Ctrl+T, and "r" typed in a cell: the card of the focused cell (else of CurrentCell) turned over.
    int CurrentCardCell() const;
    void TurnOverCard();
    void TurnOverCardAt(int cell);
    bool CanTurnOverCard() const;
    bool CanTurnOverCardAt(int cell) const;
    // "Legpatroon": a common spread's shape in card backs, with the kind that draws it.
    void LayPatternIntoGrid(const TLayPattern& pattern);
    // Ctrl+Enter: what Enter does, and the code shown in Vistarel.
    void ShowCodeInViewer();
    // Ctrl+S and Ctrl+O: the grid as a spread file with its kind, and back.
    void SaveReading();
    void OpenReading();
    bool Always() const { return true; }
    // Puts a reading into the grid as one step to undo and selects the kind its notes name.
    void TakeReading(const TSpreadReading& reading);
    // Takes a drag or a drop of one local file; returns whether it did.
    bool TakeFileDrop(QEvent* event);
    // Shows the grid a command made; the focused cell selects its text, so that typing replaces it.
    void ShowGridCommand();
    // The grid of the moment, kept for the next session.
    void KeepGridForNextSession();

    // Ctrl+Tab and Ctrl+Shift+Tab: from the grid along the other controls and back, in the order
    // of the window's control list.
    static bool OnKeyboardRoute(TControlRole role); // the controls the route visits besides the grid
    std::vector<QWidget*> KeyboardRoute() const;
    void MoveAlongRoute(bool forward);

    void CreateCells();
    void CreateControls();
    void ConnectClick(TControlRole role, void (TMyForm::*handler)());
    void PlaceWindow();

    int CellIndex(const QObject* object) const; // -1 for anything but a cell
    bool FormKeyDown(const QKeyEvent* event);
    bool CellKeyDown(const QKeyEvent* event);
    void CellChange(int cell, const QString& text);
    void TrackFocusedCell(int cell);
    void edRijChange(const QString& text);
    void edKolChange(const QString& text);
    void btVullenClick();
    void btWissenClick();
    void RadioGroup1Click(int item);
    void btCopyHtmlClick();
    void btBewaarClick();
    void btCopyNamenClick();
    void btCopyTekstClick();
    void btHelpClick();
    void lbUrlClick();

    // Brings every control in step with the model.
    void ShowModel();
    // Puts an output on the clipboard, or reports the cell that stopped it.
    bool PutOnClipboard(const TOutput& output);
    void ShowCellError(const TCellError& error);

    TGeneratorModel m_model;
    const TWindowProfile& m_window;
    IDesktop& m_desktop;
    std::array<QLineEdit*, kCellCount> m_cells{};
    std::array<TCellColour, kCellCount> m_shownColours{};
    std::map<TControlRole, QWidget*> m_controls;
    QButtonGroup* RadioGroup1 = nullptr;
    TFormHelp* m_help = nullptr;
    std::vector<TCommand> m_commands;
    QString m_dataFolder;      // where the grid is kept between sessions; empty: nowhere
    QString m_dataFolderFault; // why the grid cannot be kept, told when the window first shows
    QString m_lastSaveName;
    std::mt19937_64 m_drawGenerator{(std::uint64_t(std::random_device{}()) << 32) ^ std::random_device{}()};
    bool m_showing = false; // the model is being shown: changes of controls are not user actions
    bool m_shownOnce = false;
    std::array<QString, kCellCount> m_titledTexts{}; // the cell texts that the tooltips were made for
};

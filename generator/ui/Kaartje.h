#pragma once
// TMyForm, the window of a generator edition: the 144 cells of the spread grid on the left,
// the fill, clear, kind and output controls on the right. The window shows a TGeneratorModel
// and passes every user action into it; the desktop (dialogs, browser, clock) is reached
// through TDesktop, the clipboard directly.

#include "EditionProfile.h"
#include "GeneratorModel.h"

#include <QString>
#include <QWidget>

#include <array>
#include <map>

class QButtonGroup;
class QLineEdit;
class TDesktop;
class TFormHelp;

class TMyForm : public QWidget {
    Q_OBJECT
public:
    TMyForm(const TEdition& edition, TDesktop& desktop, QWidget* parent = nullptr);

    const TGeneratorModel& Model() const { return FModel; }
    QLineEdit* Cell(int index) const { return Cells[size_t(index)]; }
    // The control of a role; nullptr when the edition has none.
    QWidget* Control(TControlRole role) const;
    // The help window: one for the window's life, hidden while not in use.
    TFormHelp* FormHelp();

    // The colours of the cells' validation states.
    QColor CellColour(TCellColour colour) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Tab never moves the focus between the window's controls.
    bool focusNextPrevChild(bool next) override;

private:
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

    TGeneratorModel FModel;
    TDesktop& FDesktop;
    std::array<QLineEdit*, kCellCount> Cells{};
    std::array<TCellColour, kCellCount> ShownColours{};
    std::map<TControlRole, QWidget*> Controls;
    QButtonGroup* RadioGroup1 = nullptr;
    TFormHelp* FHelp = nullptr;
    QString LastSaveName;
    bool Showing = false; // the model is being shown: changes of controls are not user actions
    bool ShownOnce = false;
};

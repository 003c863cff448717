#include "generator/ui/Kaartje.h"

#include "common/text/AtomicSave.h"
#include "common/text/MessageText.h"
#include "generator/core/Draw.h"
#include "generator/core/KeptGrid.h"
#include "generator/core/SpreadFile.h"
#include "generator/core/SpreadFileWriter.h"
#include "generator/core/SpreadReading.h"
#include "generator/core/TextFile.h"
#include "generator/ui/Controls.h"
#include "generator/ui/Desktop.h"
#include "generator/ui/Help.h"
#include "generator/ui/ShowInViewer.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QToolButton>
#include <QUrl>

namespace {
constexpr int kCellSize = 21;
constexpr int kCellPitch = 22;
// The designed outer heights include the caption and the frame: 38 pixels over the client area.
constexpr int kDesignedFrameHeight = 38;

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

// The kept readings are spread files, plain text.
const QString kReadingFilter = QStringLiteral("Legging (*.txt)|*.txt");

// The one local file a drag carries; empty for anything else.
QString DraggedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

bool Matches(const QKeyEvent* event, const QKeySequence& keys) {
    return keys.count() == 1 &&
           keys[0] == QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key()));
}

// The controls that Ctrl+Tab visits besides the grid.
bool OnKeyboardRoute(TControlRole role) {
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
} // namespace

TMyForm::TMyForm(const TEdition& edition, const TWindowProfile& window, TDesktop& desktop, QWidget* parent)
    : QWidget(parent), FModel(edition), FWindow(window), FDesktop(desktop) {
    const TOutputProfile& profile = edition.Profile();
    setObjectName(QStringLiteral("MyForm"));
    setWindowTitle(profile.WindowCaption);
    setFont(WindowFont());

    resize(window.ClientSize);
    setFixedWidth(window.ClientSize.width());
    if (window.MinHeight > 0)
        setMinimumHeight(window.MinHeight - kDesignedFrameHeight);
    if (window.MaxHeight > 0)
        setMaximumHeight(window.MaxHeight - kDesignedFrameHeight);

    CreateControls();
    CreateCells();

    // Key preview: the window sees every key of its controls first.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    setAcceptDrops(true);
    ShowModel();
    PlaceWindow();

    // At closing it is too late to tell that the grid cannot be kept: the data folder is tried now.
    const TDataFolder data = FDesktop.DataFolder();
    m_dataFolder = data.Path;
    if (!data.Path.isEmpty()) {
        if (const QString reason = TryKeptGridFolder(data.Path); !reason.isEmpty())
            m_dataFolderFault =
                QStringLiteral("Bij het sluiten kan de legging niet bewaard worden in \"%1\". %2")
                    .arg(QDir::toNativeSeparators(KeptGridPath(data.Path)), reason);
    } else if (!data.Fault.isEmpty()) {
        m_dataFolderFault =
            QStringLiteral("Bij het sluiten kan de legging niet bewaard worden. %1").arg(data.Fault);
    }
}

TFormHelp* TMyForm::FormHelp() {
    // Made when first asked for: nobody can tell it from one made hidden at start, and the
    // start is quicker without it.
    if (!FHelp)
        FHelp = new TFormHelp(FModel.Edition().Profile().HelpLines, FWindow, this);
    return FHelp;
}

QWidget* TMyForm::Control(TControlRole role) const {
    const auto found = Controls.find(role);
    return found == Controls.end() ? nullptr : found->second;
}

QColor TMyForm::CellColour(TCellColour colour) const {
    switch (colour) {
    case TCellColour::clWindow:
        return palette().color(QPalette::Base);
    case TCellColour::clYellow:
        return QColor(255, 255, 0);
    case TCellColour::clMoneyGreen:
        return QColor(192, 220, 192);
    case TCellColour::clAqua:
        return QColor(0, 255, 255);
    }
    return {};
}

void TMyForm::CreateControls() {
    const TOutputProfile& profile = FModel.Edition().Profile();
    const QFont windowFont = font();
    QList<QWidget*> created;
    for (const TControlDef& description : FWindow.Controls) {
        QWidget* control = CreateControl(description, this, windowFont);
        created.append(control);
        if (description.Role != TControlRole::None)
            Controls[description.Role] = control;
    }

    if (auto* box = qobject_cast<QGroupBox*>(Control(TControlRole::KindSelector))) {
        RadioGroup1 = new QButtonGroup(this);
        QStringList items;
        for (const TKindItem& item : profile.KindItems)
            items.append(item.Text);
        AddRadioItems(box, items, RadioGroup1);
        connect(RadioGroup1, &QButtonGroup::idToggled, this, [this](int item, bool checked) {
            if (checked && !Showing)
                RadioGroup1Click(item);
        });
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(Control(TControlRole::CardList)))
        memo->setPlainText(profile.CardListLines.join(u'\n'));
    if (auto* url = qobject_cast<QLabel*>(Control(TControlRole::Url))) {
        // The label shows the address without its scheme; a click opens the whole address.
        const QUrl address(QStringLiteral(MAKER_URL));
        url->setText(address.host() + address.path());
        url->setToolTip(address.toString());
    }

    const auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), this);
    for (TControlRole role : {TControlRole::FillRows, TControlRole::FillCols}) {
        if (auto* edit = qobject_cast<QLineEdit*>(Control(role))) {
            edit->setMaxLength(2);
            edit->setValidator(digits);
        }
    }
    if (auto* edit = qobject_cast<QLineEdit*>(Control(TControlRole::FillRows)))
        connect(edit, &QLineEdit::textEdited, this, &TMyForm::edRijChange);
    if (auto* edit = qobject_cast<QLineEdit*>(Control(TControlRole::FillCols)))
        connect(edit, &QLineEdit::textEdited, this, &TMyForm::edKolChange);

    ConnectClick(TControlRole::Fill, &TMyForm::btVullenClick);
    ConnectClick(TControlRole::Clear, &TMyForm::btWissenClick);
    ConnectClick(TControlRole::CopyCode, &TMyForm::btCopyHtmlClick);
    ConnectClick(TControlRole::SaveCode, &TMyForm::btBewaarClick);
    ConnectClick(TControlRole::NamesHtml, &TMyForm::btCopyNamenClick);
    ConnectClick(TControlRole::NamesText, &TMyForm::btCopyTekstClick);
    ConnectClick(TControlRole::Help, &TMyForm::btHelpClick);

    // Speed buttons take no focus from a click; the keyboard route reaches them all the same.
    for (const TControlDef& description : FWindow.Controls) {
        QWidget* control = Control(description.Role);
        if (control && OnKeyboardRoute(description.Role) && control->focusPolicy() == Qt::NoFocus)
            control->setFocusPolicy(Qt::TabFocus);
    }

    for (QWidget* control : created)
        FitText(control, width());
    for (QAbstractButton* item : RadioGroup1 ? RadioGroup1->buttons() : QList<QAbstractButton*>())
        FitText(item, item->parentWidget()->width());
}

void TMyForm::ConnectClick(TControlRole role, void (TMyForm::*handler)()) {
    if (auto* button = qobject_cast<QAbstractButton*>(Control(role)))
        connect(button, &QAbstractButton::clicked, this, handler);
}

void TMyForm::CreateCells() {
    const QPoint origin = FWindow.GridOrigin;
    for (int i = 0; i < kCellCount; ++i) {
        auto* cell = new QLineEdit(this);
        cell->setObjectName(QStringLiteral("Cell%1").arg(i));
        cell->setGeometry(origin.x() + kCellPitch * (i % kGridColumns),
                          origin.y() + kCellPitch * (i / kGridColumns), kCellSize, kCellSize);
        cell->setMaxLength(2);
        cell->setAccessibleName(
            QStringLiteral("Rij %1, kolom %2").arg(i / kGridColumns + 1).arg(i % kGridColumns + 1));
        connect(cell, &QLineEdit::textEdited, this, [this, i](const QString& text) { CellChange(i, text); });
        Cells[size_t(i)] = cell;
        ShownColours[size_t(i)] = TCellColour::clWindow;
    }
}

void TMyForm::PlaceWindow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->availableGeometry();
    // The frame is the window manager's and unknown before the window is shown; the designed
    // outer size stands in for it.
    const QSize outer(FWindow.OuterWidth, height() + kDesignedFrameHeight);
    QPoint place = FWindow.Centred ? desktop.center() - QPoint(outer.width() / 2, outer.height() / 2)
                                   : FWindow.DesignedPosition;
    // A designed place off a small screen would hide the window; keep it on the desktop.
    place.setX(
        std::clamp(place.x(), desktop.left(), std::max(desktop.left(), desktop.right() + 1 - outer.width())));
    place.setY(
        std::clamp(place.y(), desktop.top(), std::max(desktop.top(), desktop.bottom() + 1 - outer.height())));
    move(place);
}

bool TMyForm::eventFilter(QObject* watched, QEvent* event) {
    // Every event of every control passes here: decide on the type before anything else.
    switch (event->type()) {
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
            FModel.EndTypingRun();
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

int TMyForm::CellIndex(const QObject* object) const {
    const auto found = std::find(Cells.begin(), Cells.end(), object);
    return found == Cells.end() ? -1 : int(found - Cells.begin());
}

void TMyForm::keyPressEvent(QKeyEvent* event) {
    if (!FormKeyDown(event))
        QWidget::keyPressEvent(event);
}

void TMyForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (ShownOnce)
        return;
    ShownOnce = true;
    FModel.CurrentCell = 0;
    Cells[0]->setFocus(Qt::OtherFocusReason);
    // Said beside the window, not in its way: the work goes on, and the grid is only lost at closing.
    if (!m_dataFolderFault.isEmpty())
        FDesktop.ShowNotice(this, FModel.Edition().Profile().ApplicationTitle, m_dataFolderFault);
}

void TMyForm::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, also while the help window is open.
    if (FHelp)
        FHelp->hide();
    KeepGridForNextSession();
    QWidget::closeEvent(event);
}

bool TMyForm::focusNextPrevChild(bool) {
    return true;
}

bool TMyForm::FormKeyDown(const QKeyEvent* event) {
    // Ctrl+Tab and Ctrl+Shift+Tab leave the grid and come back, as Qt does for controls that keep Tab.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        (event->modifiers() & Qt::ControlModifier)) {
        MoveAlongRoute(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        return true;
    }
    if (GridCommandKey(event))
        return true;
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
        if (FModel.Navigate(*key)) {
            // As a keyboard move, the new cell selects its text so that typing replaces it.
            Cells[size_t(FModel.CurrentCell)]->setFocus(Qt::TabFocusReason);
            return true;
        }
        // Tab stays in the grid even when there is nowhere to go; arrows then move the caret.
        return *key == TNavigationKey::Tab;
    }
    // Typed characters pass only as digits; control characters (backspace) and shortcuts
    // (Ctrl+V, whose paste the cell check then judges) pass.
    const QString text = event->text();
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return !shortcut && !text.isEmpty() && text[0].isPrint() && FilterCellKey(text[0]).isNull();
}

void TMyForm::CellChange(int cell, const QString& text) {
    const std::optional<TCellError> error = FModel.SetCellText(cell, text);
    ShowModel();
    if (error)
        ShowCellError(*error);
}

void TMyForm::TrackFocusedCell(int cell) {
    FModel.CurrentCell = cell;
    // The click selects the cell: what is typed next replaces it, a step of its own.
    FModel.EndTypingRun();
}

void TMyForm::edRijChange(const QString& text) {
    FModel.SetRijText(text);
    ShowModel();
}

void TMyForm::edKolChange(const QString& text) {
    FModel.SetKolText(text);
    ShowModel();
}

void TMyForm::btVullenClick() {
    FModel.FillZeros();
    ShowModel();
}

void TMyForm::btWissenClick() {
    FModel.ClearGrid();
    ShowModel();
}

void TMyForm::RadioGroup1Click(int item) {
    const QString question = FModel.SelectItem(item);
    if (question.isEmpty())
        return;
    if (FDesktop.AskYesNo(this, FModel.Edition().Profile().ApplicationTitle, question)) {
        FModel.ApplyPreset(FModel.SelectedKind());
        ShowModel();
    }
}

void TMyForm::btCopyHtmlClick() {
    const TOutput output = FModel.CopyCode(FDesktop.Now());
    ShowModel();
    PutOnClipboard(output);
}

void TMyForm::ShowCodeInViewer() {
    const TOutput output = FModel.CopyCode(FDesktop.Now());
    ShowModel();
    if (!PutOnClipboard(output))
        return;
    // The page's pictures are looked up from the generator's working folder.
    const QString failure = ShowInViewer(output.Text, QDir::currentPath(), FDesktop.ProgramFolder());
    if (!failure.isEmpty())
        FDesktop.ShowError(this, FModel.Edition().Profile().ApplicationTitle, failure);
}

void TMyForm::btBewaarClick() {
    const TOutput output = FModel.CopyCode(FDesktop.Now());
    ShowModel();
    if (!PutOnClipboard(output))
        return;
    TSaveDialogSettings settings = SaveDialogSettings(FWindow);
    settings.StartFile = LastSaveName;
    const QString fileName = FDesktop.AskSaveFileName(this, settings);
    if (fileName.isEmpty())
        return;
    LastSaveName = fileName;
    // The file gets the code itself, which is what the clipboard was just given.
    const QString reason = WriteCodeFile(fileName, output.Text);
    if (!reason.isEmpty())
        FDesktop.ShowError(
            this, FModel.Edition().Profile().ApplicationTitle,
            QStringLiteral("Cannot write file \"%1\". %2").arg(QDir::toNativeSeparators(fileName), reason));
}

void TMyForm::btCopyNamenClick() {
    const TOutput output = FModel.Names(TNamesForm::Html, FDesktop.Now());
    ShowModel();
    PutOnClipboard(output);
}

void TMyForm::btCopyTekstClick() {
    const TOutput output = FModel.Names(TNamesForm::Text, FDesktop.Now());
    ShowModel();
    PutOnClipboard(output);
}

void TMyForm::btHelpClick() {
    FormHelp()->ShowHelp();
}

void TMyForm::lbUrlClick() {
    FDesktop.OpenUrl(QUrl(QStringLiteral(MAKER_URL)));
}

void TMyForm::ShowModel() {
    Showing = true;
    const TDeckTable& deck = FModel.Edition().Deck();
    for (int i = 0; i < kCellCount; ++i) {
        const TCell& model = FModel.Grid.Cells[size_t(i)];
        QLineEdit* cell = Cells[size_t(i)];
        if (cell->text() != model.Text)
            cell->setText(model.Text);
        if (m_titledTexts[size_t(i)] != model.Text) {
            cell->setToolTip(CardTitle(deck, model.Text));
            m_titledTexts[size_t(i)] = model.Text;
        }
        if (ShownColours[size_t(i)] != model.Colour) {
            QPalette palette = cell->palette();
            palette.setColor(QPalette::Base, CellColour(model.Colour));
            cell->setPalette(palette);
            ShownColours[size_t(i)] = model.Colour;
        }
    }
    if (auto* edit = qobject_cast<QLineEdit*>(Control(TControlRole::FillRows));
        edit && edit->text() != FModel.RijText)
        edit->setText(FModel.RijText);
    if (auto* edit = qobject_cast<QLineEdit*>(Control(TControlRole::FillCols));
        edit && edit->text() != FModel.KolText)
        edit->setText(FModel.KolText);
    if (RadioGroup1) {
        if (QAbstractButton* item = RadioGroup1->button(FModel.SelectedItem); item && !item->isChecked())
            item->setChecked(true);
    }
    if (auto* label = qobject_cast<QLabel*>(Control(TControlRole::ExtraLabel));
        label && label->text() != FModel.ExtraLabel) {
        label->setText(FModel.ExtraLabel);
        FitText(label, width());
    }
    Showing = false;
}

bool TMyForm::PutOnClipboard(const TOutput& output) {
    if (output.Error) {
        ShowCellError(*output.Error);
        return false;
    }
    QGuiApplication::clipboard()->setText(output.Text);
    return true;
}

void TMyForm::ShowCellError(const TCellError& error) {
    FDesktop.ShowError(this, FModel.Edition().Profile().ApplicationTitle, error.Message());
}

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
    QMenu* menu = Cells[size_t(cell)]->createStandardContextMenu();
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
        action->setEnabled((this->*command.Enabled)());
        connect(action, &QAction::triggered, this, command.Run);
    }
    return menu;
}

void TMyForm::UndoGrid() {
    if (FModel.Undo())
        ShowGridCommand();
}

void TMyForm::RedoGrid() {
    if (FModel.Redo())
        ShowGridCommand();
}

bool TMyForm::CanUndoGrid() const {
    return FModel.CanUndo();
}

bool TMyForm::CanRedoGrid() const {
    return FModel.CanRedo();
}

bool TMyForm::CanRestoreKeptGrid() const {
    return HasKeptGrid(m_dataFolder);
}

void TMyForm::RestoreKeptGrid() {
    if (HasKeptGrid(m_dataFolder))
        OpenReadingFile(KeptGridPath(m_dataFolder));
    else
        FDesktop.ShowError(this, FModel.Edition().Profile().ApplicationTitle,
                           QStringLiteral("Er is geen vorige legging bewaard."));
}

bool TMyForm::CanDrawCards() const {
    TSpreadGrid grid = FModel.Grid;
    std::mt19937_64 generator(0);
    DrawCards(grid, FModel.Edition().MaxCardNumber(), generator);
    return grid != FModel.Grid;
}

void TMyForm::DrawCardsIntoGrid() {
    TSpreadGrid grid = FModel.Grid;
    const int undrawn = DrawCards(grid, FModel.Edition().MaxCardNumber(), m_drawGenerator);
    if (grid != FModel.Grid) {
        FModel.SetGrid(grid);
        ShowGridCommand();
    }
    if (undrawn > 0)
        FDesktop.ShowError(this, FModel.Edition().Profile().ApplicationTitle,
                           undrawn == 1
                               ? QStringLiteral("1 kaart kon niet getrokken worden: er zijn niet genoeg "
                                                "kaarten over.")
                               : QStringLiteral("%1 kaarten konden niet getrokken worden: er zijn niet "
                                                "genoeg kaarten over.")
                                     .arg(undrawn));
}

void TMyForm::SaveReading() {
    const TOutputProfile& profile = FModel.Edition().Profile();
    const QString kind = profile.KindItems[size_t(FModel.SelectedItem)].CliName();
    const QDateTime now = FDesktop.Now();
    // A name of its own for every reading, in the folder of the last one.
    const QString name = ReadingFileName(profile.ApplicationTitle, kind, now.date());
    const QString folder = FDesktop.ReadingFolder();
    const TSaveDialogSettings settings{QStringLiteral("Legging bewaren"), TitledNameFilters(kReadingFilter),
                                       kReadingFilter, QStringLiteral("txt"),
                                       folder.isEmpty() ? name : QDir(folder).filePath(name)};
    const QString fileName = FDesktop.AskSaveFileName(this, settings);
    if (fileName.isEmpty())
        return;
    FDesktop.SetReadingFolder(QFileInfo(fileName).absolutePath());
    const QByteArray bytes = SpreadReadingBytes(FModel.Grid, FModel.Edition().MaxCardNumber(),
                                                profile.ApplicationTitle, kind, now);
    const QString reason = SaveAtomically(fileName, bytes);
    if (!reason.isEmpty())
        FDesktop.ShowError(this, profile.ApplicationTitle,
                           QStringLiteral("Kan de legging niet bewaren in \"%1\". %2")
                               .arg(QDir::toNativeSeparators(fileName), reason));
}

void TMyForm::OpenReading() {
    const QString fileName = FDesktop.AskOpenFileName(
        this, QStringLiteral("Legging openen"), TitledNameFilters(kReadingFilter), FDesktop.ReadingFolder());
    if (fileName.isEmpty())
        return;
    FDesktop.SetReadingFolder(QFileInfo(fileName).absolutePath());
    OpenReadingFile(fileName);
}

bool TMyForm::OpenReadingFile(const QString& fileName) {
    TSpreadReading reading;
    QString error;
    if (!ReadSpreadReadingFile(fileName, FModel.Edition(), reading, error)) {
        FDesktop.ShowError(this, FModel.Edition().Profile().ApplicationTitle, error);
        return false;
    }
    TakeReading(reading);
    return true;
}

void TMyForm::TakeReading(const TSpreadReading& reading) {
    const TOutputProfile& profile = FModel.Edition().Profile();
    const int item = reading.Item ? int(reading.Item - profile.KindItems.data()) : FModel.SelectedItem;
    FModel.SetGrid(reading.Grid);
    // The kind is selected as the file names it, without the question of its preset.
    FModel.SelectItem(item);
    ShowGridCommand();
}

bool TMyForm::TakeFileDrop(QEvent* event) {
    auto* drop = static_cast<QDropEvent*>(event);
    const QString fileName = DraggedFile(drop->mimeData());
    if (fileName.isEmpty())
        return false;
    drop->acceptProposedAction();
    if (event->type() == QEvent::Drop)
        OpenReadingFile(fileName);
    return true;
}

void TMyForm::dragEnterEvent(QDragEnterEvent* event) {
    TakeFileDrop(event);
}

void TMyForm::dragMoveEvent(QDragMoveEvent* event) {
    TakeFileDrop(event);
}

void TMyForm::dropEvent(QDropEvent* event) {
    TakeFileDrop(event);
}

void TMyForm::ShowGridCommand() {
    ShowModel();
    if (const int cell = CellIndex(QApplication::focusWidget()); cell >= 0)
        Cells[size_t(cell)]->selectAll();
}

void TMyForm::KeepGridForNextSession() {
    const QString folder = m_dataFolder;
    if (folder.isEmpty())
        return;
    // The window is closing at the user's word: a failure is noted, not put in the user's way.
    const TOutputProfile& profile = FModel.Edition().Profile();
    const QString reason =
        KeepGrid(folder, FModel.Grid, FModel.Edition().MaxCardNumber(), profile.ApplicationTitle,
                 profile.KindItems[size_t(FModel.SelectedItem)].CliName(), FDesktop.Now());
    if (!reason.isEmpty())
        qWarning("%s: cannot keep the grid in %s: %s",
                 qPrintable(FModel.Edition().Profile().ApplicationTitle),
                 qPrintable(QDir::toNativeSeparators(KeptGridPath(folder))), qPrintable(reason));
}

std::vector<QWidget*> TMyForm::KeyboardRoute() const {
    std::vector<QWidget*> route = {Cells[size_t(FModel.CurrentCell)]};
    for (const TControlDef& description : FWindow.Controls) {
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

#include "generator/ui/Kaartje.h"

#include "generator/core/CodeFileWriter.h"
#include "generator/core/KeptGrid.h"
#include "generator/ui/ControlBuilder.h"
#include "generator/ui/Desktop.h"
#include "generator/ui/Help.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QUrl>

// The form itself: its controls and cells as designed, their handlers, and the model shown.

namespace {
constexpr int kCellSize = 21;
constexpr int kCellPitch = 22;
// The designed outer heights include the caption and the frame: 38 pixels over the client area.
constexpr int kDesignedFrameHeight = 38;
} // namespace

TMyForm::TMyForm(const TEdition& edition, const TWindowProfile& window, IDesktop& desktop, QWidget* parent)
    : QWidget(parent), m_model(edition), m_window(window), m_desktop(desktop) {
    const TOutputProfile& profile = edition.Profile();
    setObjectName(QStringLiteral("MyForm"));
    setWindowTitle(WindowText(profile.WindowCaption));
    setFont(WindowFont());

    resize(window.ClientSize);
    setFixedWidth(window.ClientSize.width());
    if (window.MinHeight > 0)
        setMinimumHeight(window.MinHeight - kDesignedFrameHeight);
    if (window.MaxHeight > 0)
        setMaximumHeight(window.MaxHeight - kDesignedFrameHeight);

    CreateControls();
    CreateCells();
    CreateCommands();

    // Key preview: the window sees every key of its controls first.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    setAcceptDrops(true);
    ShowModel();
    PlaceWindow();

    // At closing it is too late to tell that the grid cannot be kept: the data folder is tried now.
    const TDataFolder data = m_desktop.DataFolder();
    m_dataFolder = data.Path;
    if (!data.Path.isEmpty()) {
        if (const QString reason = TryKeptGridFolder(data.Path); !reason.isEmpty())
            m_dataFolderFault = tr("Bij het sluiten kan de legging niet bewaard worden in \"%1\". %2")
                                    .arg(QDir::toNativeSeparators(KeptGridPath(data.Path)), reason);
    } else if (!data.Fault.isEmpty()) {
        m_dataFolderFault = tr("Bij het sluiten kan de legging niet bewaard worden. %1").arg(data.Fault);
    }
    // Whether a grid is kept is known only now.
    UpdateCommands();
}

TFormHelp* TMyForm::FormHelp() {
    // Made when first asked for: nobody can tell it from one made hidden at start, and the
    // start is quicker without it.
    if (!m_help)
        m_help =
            new TFormHelp(DesignedHelpLines(m_model.Edition().Profile().HelpLines) + HelpKeyLines(Commands()),
                          m_window, this);
    return m_help;
}

QWidget* TMyForm::Control(TControlRole role) const {
    const auto found = m_controls.find(role);
    return found == m_controls.end() ? nullptr : found->second;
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
    case TCellColour::clWebOrange:
        return QColor(255, 165, 0);
    }
    return {};
}

void TMyForm::CreateControls() {
    const TOutputProfile& profile = m_model.Edition().Profile();
    const QFont windowFont = font();
    QList<QWidget*> created;
    for (const TControlDef& description : m_window.Controls) {
        QWidget* control = CreateControl(description, this, windowFont);
        created.append(control);
        if (description.Role != TControlRole::None)
            m_controls[description.Role] = control;
    }

    if (auto* box = qobject_cast<QGroupBox*>(Control(TControlRole::KindSelector))) {
        RadioGroup1 = new QButtonGroup(this);
        QStringList items;
        for (const TKindItem& item : profile.KindItems)
            items.append(WindowText(item.Text));
        AddRadioItems(box, items, RadioGroup1);
        connect(RadioGroup1, &QButtonGroup::idToggled, this, [this](int item, bool checked) {
            if (checked && !m_showing)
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
    for (const TControlDef& description : m_window.Controls) {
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
    const QPoint origin = m_window.GridOrigin;
    for (int i = 0; i < kCellCount; ++i) {
        auto* cell = new QLineEdit(this);
        cell->setObjectName(QStringLiteral("Cell%1").arg(i));
        cell->setGeometry(origin.x() + kCellPitch * (i % kGridColumns),
                          origin.y() + kCellPitch * (i / kGridColumns), kCellSize, kCellSize);
        // Two digits and the "r" of a reversed card; typing stops at two digits (CellKeyDown).
        cell->setMaxLength(3);
        cell->setAccessibleName(tr("Rij %1, kolom %2").arg(i / kGridColumns + 1).arg(i % kGridColumns + 1));
        connect(cell, &QLineEdit::textEdited, this, [this, i](const QString& text) { CellChange(i, text); });
        m_cells[size_t(i)] = cell;
        m_shownColours[size_t(i)] = TCellColour::clWindow;
    }
}

void TMyForm::PlaceWindow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->availableGeometry();
    // The frame is the window manager's and unknown before the window is shown; the designed
    // outer size stands in for it.
    const QSize outer(m_window.OuterWidth, height() + kDesignedFrameHeight);
    QPoint place = m_window.Centred ? desktop.center() - QPoint(outer.width() / 2, outer.height() / 2)
                                    : m_window.DesignedPosition;
    // A designed place off a small screen would hide the window; keep it on the desktop.
    place.setX(
        std::clamp(place.x(), desktop.left(), std::max(desktop.left(), desktop.right() + 1 - outer.width())));
    place.setY(
        std::clamp(place.y(), desktop.top(), std::max(desktop.top(), desktop.bottom() + 1 - outer.height())));
    move(place);
}

int TMyForm::CellIndex(const QObject* object) const {
    const auto found = std::find(m_cells.begin(), m_cells.end(), object);
    return found == m_cells.end() ? -1 : int(found - m_cells.begin());
}

void TMyForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    m_model.CurrentCell = 0;
    m_cells[0]->setFocus(Qt::OtherFocusReason);
    // Said beside the window, not in its way: the work goes on, and the grid is only lost at closing.
    if (!m_dataFolderFault.isEmpty())
        m_desktop.ShowNotice(this, m_model.Edition().Profile().ApplicationTitle, m_dataFolderFault);
    // The grid of the last session, offered once beside the window: Ctrl+Shift+R is easily not known.
    if (m_model.Grid == TSpreadGrid{} && CanRestoreKeptGrid())
        m_desktop.ShowOffer(this, m_model.Edition().Profile().ApplicationTitle,
                            tr("Er is een vorige legging bewaard."), tr("Vorige legging terughalen"),
                            [this] { RestoreKeptGrid(); });
}

void TMyForm::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, also while the help window is open.
    if (m_help)
        m_help->hide();
    KeepGridForNextSession();
    QWidget::closeEvent(event);
}

void TMyForm::CellChange(int cell, const QString& text) {
    const std::optional<TCellError> error = m_model.SetCellText(cell, text);
    ShowModel();
    if (error)
        ShowCellError(*error);
}

void TMyForm::TrackFocusedCell(int cell) {
    m_model.CurrentCell = cell;
    // The click selects the cell: what is typed next replaces it, a step of its own.
    m_model.EndTypingRun();
}

void TMyForm::edRijChange(const QString& text) {
    m_model.SetRijText(text);
    ShowModel();
}

void TMyForm::edKolChange(const QString& text) {
    m_model.SetKolText(text);
    ShowModel();
}

void TMyForm::btVullenClick() {
    m_model.FillZeros();
    ShowModel();
}

void TMyForm::btWissenClick() {
    m_model.ClearGrid();
    ShowModel();
}

void TMyForm::RadioGroup1Click(int item) {
    const QString question = m_model.SelectItem(item);
    if (question.isEmpty())
        return;
    if (m_desktop.AskYesNo(this, m_model.Edition().Profile().ApplicationTitle, WindowText(question))) {
        m_model.ApplyPreset(m_model.SelectedKind());
        ShowModel();
    }
}

void TMyForm::btCopyHtmlClick() {
    const TOutput output = m_model.CopyCode(m_desktop.Now());
    ShowModel();
    PutOnClipboard(output);
}

void TMyForm::btBewaarClick() {
    const TOutput output = m_model.CopyCode(m_desktop.Now());
    ShowModel();
    if (!PutOnClipboard(output))
        return;
    TSaveDialogSettings settings = SaveDialogSettings(m_window);
    settings.StartFile = m_lastSaveName;
    const QString fileName = m_desktop.AskSaveFileName(this, settings);
    if (fileName.isEmpty())
        return;
    m_lastSaveName = fileName;
    // The file gets the code itself, which is what the clipboard was just given.
    const QString reason = WriteCodeFile(fileName, output.Text);
    if (!reason.isEmpty())
        m_desktop.ShowError(
            this, m_model.Edition().Profile().ApplicationTitle,
            tr("Cannot write file \"%1\". %2").arg(QDir::toNativeSeparators(fileName), reason));
}

void TMyForm::btCopyNamenClick() {
    const TOutput output = m_model.Names(TNamesForm::Html, m_desktop.Now());
    ShowModel();
    PutOnClipboard(output);
}

void TMyForm::btCopyTekstClick() {
    const TOutput output = m_model.Names(TNamesForm::Text, m_desktop.Now());
    ShowModel();
    PutOnClipboard(output);
}

void TMyForm::btHelpClick() {
    FormHelp()->ShowHelp();
}

void TMyForm::lbUrlClick() {
    m_desktop.OpenUrl(QUrl(QStringLiteral(MAKER_URL)));
}

void TMyForm::ShowModel() {
    m_showing = true;
    const TDeckTable& deck = m_model.Edition().Deck();
    for (int i = 0; i < kCellCount; ++i) {
        const TCell& model = m_model.Grid.Cells[size_t(i)];
        QLineEdit* cell = m_cells[size_t(i)];
        if (cell->text() != model.Text)
            cell->setText(model.Text);
        if (m_titledTexts[size_t(i)] != model.Text) {
            cell->setToolTip(CardTitle(deck, model.Text));
            m_titledTexts[size_t(i)] = model.Text;
        }
        if (m_shownColours[size_t(i)] != model.Colour) {
            QPalette palette = cell->palette();
            palette.setColor(QPalette::Base, CellColour(model.Colour));
            cell->setPalette(palette);
            m_shownColours[size_t(i)] = model.Colour;
        }
    }
    if (auto* edit = qobject_cast<QLineEdit*>(Control(TControlRole::FillRows));
        edit && edit->text() != m_model.RijText)
        edit->setText(m_model.RijText);
    if (auto* edit = qobject_cast<QLineEdit*>(Control(TControlRole::FillCols));
        edit && edit->text() != m_model.KolText)
        edit->setText(m_model.KolText);
    if (RadioGroup1) {
        if (QAbstractButton* item = RadioGroup1->button(m_model.SelectedItem); item && !item->isChecked())
            item->setChecked(true);
    }
    if (auto* label = qobject_cast<QLabel*>(Control(TControlRole::ExtraLabel));
        label && label->text() != m_model.ExtraLabel) {
        label->setText(m_model.ExtraLabel);
        FitText(label, width());
    }
    UpdateCommands();
    m_showing = false;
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
    m_desktop.ShowError(this, m_model.Edition().Profile().ApplicationTitle, error.Message());
}

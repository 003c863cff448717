/*
 * Runs the viewer's main window. It builds the designed controls from the ViewerControls table on
 * a scrollable page, creates the document over the display, and wires the buttons, display
 * actions, message bar, page exporter and page keeper to it. The window serves as the document's
 * clipboard and window. Every dialog goes through m_user, which wraps the given or own dialog user
 * together with the arrivals. Starting work is deferred to the first show. An application-wide
 * event filter sends drops onto the window, and Ctrl+V in the display, to the document. Arrival
 * counters tie each message-bar message to the document it concerns.
 */
#include "viewer/window/Viewer.h"

#include "common/desktop/ControlLooks.h"
#include "decks/EditionList.h"
#include "viewer/cards/CardFolder.h"
#include "viewer/cards/CardImport.h"
#include "viewer/cards/CardMeaningFiles.h"
#include "viewer/core/CardMeaningTitles.h"
#include "viewer/core/ColourSchemes.h"
#include "viewer/core/DiskFiles.h"
#include "viewer/core/ExportName.h"
#include "viewer/core/KeptPage.h"
#include "viewer/core/PictureReferences.h"
#include "viewer/core/PictureSets.h"
#include "viewer/core/VistarelVersion.h"
#include "viewer/display/PageExport.h"
#include "viewer/display/WebsiteFolder.h"
#include "viewer/window/Arrivals.h"
#include "viewer/window/CardImportDialog.h"
#include "viewer/window/ControlColumn.h"
#include "viewer/window/DialogUser.h"
#include "viewer/window/PageKeeper.h"
#include "viewer/window/ViewerControls.h"
#include "viewer/window/WindowPlace.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <functional>

namespace {

// The top-left corner of the area that CapturePage grabs; the area runs from here to the window's
// right and bottom edges.
constexpr int kPageLeft = 80;
constexpr int kPageTop = 45;
// Limits for the window, used both by setMinimumSize/setMaximumSize and by FittedWindow.
const QSize kMinimumClient(420, 265);
const QSize kMaximumClient(1400, QWIDGETSIZE_MAX);
// The window manager's frame is unknown before the window is shown; the frame of the system that the
// window was designed on stands in for it.
const QMargins kDesignedFrame(8, 30, 8, 8);

QFont FormFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    return font;
}

// Sets both roles, so the colour applies to a button's text as well as to a label's or check box's
// text.
void SetTextColour(QWidget* control, const QColor& colour) {
    ::SetTextColour(control, {QPalette::ButtonText, QPalette::WindowText}, colour);
}

// Keeps the control's font family, and changes only weight, size and underline.
void SetFont(QWidget* control, bool bold, int pixelSize = 11, bool underline = false) {
    QFont font = control->font();
    font.setBold(bold);
    font.setPixelSize(pixelSize);
    font.setUnderline(underline);
    control->setFont(font);
}

// A designed text in the user's language.
QString Translated(const QString& dutch) {
    // All designed captions and hints share the "TForm1" context of the catalogue.
    return QCoreApplication::translate("TForm1", dutch.toUtf8().constData());
}

// The picture in a file's format: PNG for a name ending in .png, else a Windows bitmap in 24 bits.
QByteArray PictureBytes(const QImage& picture, const QString& fileName) {
    // The suffix is matched case-insensitively: "a.PNG" gives PNG, while "a.jpg" or a name with no
    // suffix gives BMP.
    const QByteArray format =
        QFileInfo(fileName).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0 ? "PNG" : "BMP";
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Converting to RGB888 drops any alpha, so both formats get 24-bit pixels.
    writer.write(picture.convertToFormat(QImage::Format_RGB888));
    return buffer.data();
}

// The file of a drag that the window opens: one local .htm, .html or .txt file, else empty.
QString DroppableFile(const QMimeData* data) {
    // Two files dragged at once, or a remote URL, give empty, and the drop is refused.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile())
        return {};
    const QString fileName = data->urls().constFirst().toLocalFile();
    // Lower-cased, so "Page.HTML" is accepted.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == QStringLiteral("htm") || suffix == QStringLiteral("html") ||
                   suffix == QStringLiteral("txt")
               ? fileName
               : QString();
}

} // namespace

QString TForm1::StartCaption() {
    return QStringLiteral("vs ") + QLatin1String(kVistarelVersion) + QStringLiteral(" Vistarel / ") +
           QStringLiteral(MAKER_URL);
}

// The own dialog user exists only when none is given. Either way, m_user is the holding wrapper
// around it and the arrivals.
TForm1::TForm1(const TViewerSetup& setup, IFormUser* user)
    : m_setup(setup),
      m_ownUser(user ? nullptr
                     : new TDialogUser(this, {setup.SettingsFile, {setup.ProgramFolder, setup.DemoDeck}})),
      m_arrivals(new TArrivals(*this)),
      m_holdingUser(std::make_unique<THoldingUser>(user ? *user : *m_ownUser, *m_arrivals)),
      m_user(m_holdingUser.get()),
      m_companions(setup.ProgramFolder, setup.WorkingFolder, setup.EditorCommand) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(StartCaption());
    setFont(FormFont());
    setAcceptDrops(true);
    setMinimumSize(kMinimumClient);
    setMaximumSize(kMaximumClient);
    resize(kViewerClientWidth, kViewerClientHeight);
    PlaceWindow(kDesignedFrame);

    // The controls come first: the document needs HtmlViewer, and the handlers made here read
    // m_document only when clicked.
    CreateControls();
    IViewerClipboard& clipboard = *this;
    IViewerWindow& window = *this;
    m_document = std::make_unique<TViewerDocument>(*HtmlViewer, clipboard, m_diskFiles, window, *m_user,
                                                   setup.WorkingFolder);
    HtmlViewer->SetDemoDeck(setup.DemoDeck);
    SetCardFolder(CardFolderOfRun(setup.CardsOption, setup.SettingsFile, setup.DemoDeck));
    CreateDisplayActions();
    m_pageKeeper = new TPageKeeper(*HtmlViewer, *m_document, *m_user, setup.DataFolder);
    // The filter is installed last, because eventFilter dereferences HtmlViewer.
    qApp->installEventFilter(this);
}

TForm1::~TForm1() {
    // The filter is application-wide; without removal it would call into a destroyed window.
    qApp->removeEventFilter(this);
}

void TForm1::PlaceWindow(const QMargins& frame) {
    // Without a primary screen, the window keeps the size set before.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const TWindowPlace place = FittedWindow({kViewerClientWidth, kViewerClientHeight}, kMinimumClient,
                                            kMaximumClient, frame, screen->availableGeometry());
    resize(place.ClientSize);
    move(place.FramePosition);
}

// Once shown, the real frame is known. Its margins are taken from frameGeometry against geometry:
// a client left edge of 108 with a frame left edge of 100 gives a left margin of 8. The window is
// refitted only when its frame is not fully inside the screen's available area.
void TForm1::KeepOnScreen() {
    const QScreen* screen = this->screen();
    const QRect frame = frameGeometry();
    if (!screen || screen->availableGeometry().contains(frame))
        return;
    const QRect client = geometry();
    PlaceWindow({client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                 frame.bottom() - client.bottom()});
}

void TForm1::CreateControls() {
    // The designed controls stand on a page that fills the window at the designed size, so that in a
    // smaller window, on a small screen, every control can still be scrolled to.
    m_clientArea = new QScrollArea(this);
    m_clientArea->setObjectName(QStringLiteral("ClientArea"));
    m_clientArea->setFrameShape(QFrame::NoFrame);
    m_clientArea->setFocusPolicy(Qt::NoFocus);
    m_clientArea->setWidgetResizable(true);
    // resizeEvent keeps this geometry in step with the window afterwards.
    m_clientArea->setGeometry(rect());
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ClientPage"));
    m_clientArea->setWidget(page);
    CreatePageControls(page);
    // The page needs the width of the buttons only: the display is sized by the resize rule, and the
    // left column scrolls on its own.
    QRect controls;
    for (const QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != HtmlViewer && control != m_messageBar)
            controls |= control->geometry();
    // QRect::right is inclusive: a button at x 10 with width 75 has right 84, so the minimum width
    // is 85.
    page->setMinimumWidth(controls.right() + 1);
    m_column = new TControlColumn(
        page, QRect(QPoint(0, kViewerColumnTop), QPoint(kViewerColumnRight, QWIDGETSIZE_MAX)));
}

void TForm1::CreatePageControls(QWidget* page) {
    // Made in the order of the keyboard's way through them: the top row, the left column from top to
    // bottom, then the display.
    for (const TViewerControl& control : ViewerControls())
        CreateControl(page, control);
    // The first focus goes to the control named btPlak.
    page->findChild<QAbstractButton*>(QStringLiteral("btPlak"), Qt::FindDirectChildrenOnly)->setFocus();
}

void TForm1::CreateControl(QWidget* page, const TViewerControl& control) {
    const TViewerControlDef& design = control.Design;
    // The display is made by CreateDisplay, with no caption, hint or handler.
    if (design.Kind == TViewerControlKind::Display)
        return CreateDisplay(page, design.Geometry);
    const QString caption = Translated(control.Caption);
    QWidget* widget = nullptr;
    switch (design.Kind) {
    case TViewerControlKind::Label:
        widget = new QLabel(caption, page);
        break;
    case TViewerControlKind::CheckBox: {
        auto* box = new QCheckBox(caption, page);
        box->setChecked(design.Checked);
        widget = box;
        break;
    }
    case TViewerControlKind::Button:
        widget = new QPushButton(caption, page);
        break;
    case TViewerControlKind::SpeedButton:
    case TViewerControlKind::Display:
        widget = NewSpeedButton(page, caption, true);
        break;
    }
    widget->setObjectName(control.Name);
    widget->setGeometry(design.Geometry);
    widget->setToolTip(Translated(control.Hint));
    // A FontPixels of 0 with bold or underline keeps the default size of 11.
    if (design.Bold || design.Underline || design.FontPixels > 0)
        SetFont(widget, design.Bold, design.FontPixels > 0 ? design.FontPixels : 11, design.Underline);
    // Colour is a C string; an empty one leaves the control's palette as it is.
    if (*design.Colour)
        SetTextColour(widget, QColor::fromString(QLatin1String(design.Colour)));
    auto* button = qobject_cast<QAbstractButton*>(widget);
    // Labels are not buttons and get no handler.
    if (!button)
        return;
    if (design.SaveIcon) {
        button->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
        button->setIconSize({14, 14});
    }
    // The document ticks cbTrans itself for an incoming document; the boxes pass on the user's clicks only.
    if (design.Command == TViewerCommand::TableBorders)
        cbTabel = static_cast<QCheckBox*>(button);
    if (design.Command == TViewerCommand::TransparentBacks)
        cbTrans = static_cast<QCheckBox*>(button);
    // clicked, unlike toggled, does not fire on setChecked, so StartAnew and ShowTransparentBacks
    // do not send commands back to the document.
    connect(button, &QAbstractButton::clicked, this, Handler(design));
}

// Maps a control's command to its click handler; None and Display give an empty function. Each
// handler reaches m_document only at click time, because the buttons are made before the document.
std::function<void(bool)> TForm1::Handler(const TViewerControlDef& design) {
    // A command of the document that takes nothing.
    const auto document = [this](void (TViewerDocument::*command)()) -> std::function<void(bool)> {
        return [this, command](bool) { (*m_document.*command)(); };
    };
    switch (design.Command) {
    case TViewerCommand::None:
    case TViewerCommand::Display:
        break;
    case TViewerCommand::Paste:
        return document(&TViewerDocument::Paste);
    case TViewerCommand::Open:
        return document(&TViewerDocument::Open);
    case TViewerCommand::Save:
        return document(&TViewerDocument::Save);
    case TViewerCommand::SavePicture:
        return [this](bool) { btBitmapClick(); };
    case TViewerCommand::CopyPicture:
        return [this](bool) { btBmpClipClick(); };
    case TViewerCommand::CopyText:
        return document(&TViewerDocument::CopyText);
    case TViewerCommand::Reset:
        return document(&TViewerDocument::Reset);
    case TViewerCommand::AppendFile:
        return document(&TViewerDocument::AppendFile);
    case TViewerCommand::AppendClipboard:
        return document(&TViewerDocument::AppendClipboard);
    case TViewerCommand::AppendText:
        return document(&TViewerDocument::AppendTypedText);
    case TViewerCommand::Clear:
        return document(&TViewerDocument::Clear);
    case TViewerCommand::TableBorders:
        return [this](bool ticked) { m_document->SetHideTableBorders(ticked); };
    case TViewerCommand::TransparentBacks:
        return [this](bool ticked) { m_document->SetTransparentBacks(ticked); };
    case TViewerCommand::BacksToSpaces:
        return document(&TViewerDocument::BacksToSpaces);
    case TViewerCommand::PictureSet: {
        const TPictureSetSwitch& change = PictureSetSwitches()[design.Slot];
        return [this, &change](bool) { m_document->SwitchPictureSet(change); };
    }
    case TViewerCommand::ColourScheme: {
        // The slot indexes the schemes' screen order; the scheme's number is looked up once here
        // and captured by value.
        const int number = ColourScheme(ColourSchemeScreenOrder()[size_t(design.Slot)]).Number;
        return [this, number](bool) { m_document->ChooseColourScheme(number); };
    }
    case TViewerCommand::Companion: {
        const QString program = CompanionEdition(design.Slot)->Program;
        return [this, program](bool) { StartCompanion(program); };
    }
    case TViewerCommand::TextEditor:
        return [this](bool) { btRun0Click(); };
    }
    return {};
}

// The display is made inside CreateControls, before m_document exists. Its exporter callback and
// signal handlers read the document only when they run.
void TForm1::CreateDisplay(QWidget* page, const QRect& place) {
    HtmlViewer = new TDisplayView(page);
    HtmlViewer->setObjectName(QStringLiteral("HtmlViewer"));
    HtmlViewer->setGeometry(place);
    HtmlViewer->SetDefaultBackground(ColourScheme(1).Background);
    // PDF, whole-page picture and printing: on the display's context menu and their keys.
    auto* exporter = new TPageExporter(*HtmlViewer, *m_user, [this](const QString& suffix) {
        // The proposed name is derived when an export is asked, from the document's file name, the
        // shown text, today's date and the suffix.
        return ExportFileName(m_document->FileName(), HtmlViewer->Text(), QDate::currentDate(), suffix);
    });
    // A written export is said with an "Openen" button, so CheckPictures leaves the message
    // standing for this document.
    connect(exporter, &TPageExporter::Written, this, [this](const QString& fileName, bool pdf) {
        SayWithAction(pdf ? MessageBarTexts::PdfWritten(fileName) : MessageBarTexts::PictureWritten(fileName),
                      false, OpenAction(fileName));
    });
    m_arrivals->HoldDuring(*exporter);
    connect(HtmlViewer, &TDisplayView::DocumentFailed, this, [this] {
        m_user->ShowError(QCoreApplication::translate(
            "TForm1", "Het beeld kan dit document niet tonen: het is te groot of te zwaar voor "
                      "de weergave.\n\nDe tekst is er wel: bewaren, kopiëren en toevoegen gaan "
                      "gewoon door."));
    });

    // The bar is a sibling on the same page, laid over the display's bottom by PlaceMessageBar.
    m_messageBar = new TMessageBar(page);
    connect(m_messageBar, &TMessageBar::CardFolderAsked, this, &TForm1::ChooseCardFolder);
    // The closed text is remembered; CheckPictures hides an identical message until another
    // document arrives.
    connect(m_messageBar, &TMessageBar::Closed, this, [this] { m_dismissed = m_messageBar->Text(); });
    // Pictures are checked only after a render that succeeded.
    connect(HtmlViewer, &TDisplayView::DocumentRendered, this, [this](bool ok) {
        if (ok)
            CheckPictures();
    });
}

void TForm1::CreateDisplayActions() {
    AddDisplayAction("acRefresh", QCoreApplication::translate("TForm1", "Vernieuwen"),
                     QKeySequence(Qt::Key_F5), [this] {
                         // The meanings the user edited since count from now on.
                         ReadCardMeanings();
                         m_document->Refresh();
                     });
    AddDisplayAction("acChooseCardFolder", MessageBarTexts::ChooseCardFolder(), QKeySequence(),
                     [this] { ChooseCardFolder(); });
    AddDisplayAction("acImportCards", QCoreApplication::translate("TForm1", "Eigen kaarten toevoegen…"),
                     QKeySequence(), [this] { ImportOwnCards(); });
    AddDisplayAction("acPublish", QCoreApplication::translate("TForm1", "Klaarzetten voor website…"),
                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W), [this] { PublishForWebsite(); });
    AddDisplayAction("acEditMeanings", QCoreApplication::translate("TForm1", "Betekenissen bewerken…"),
                     QKeySequence(), [this] { EditCardMeanings(); });
}

void TForm1::AddDisplayAction(const char* name, const QString& text, const QKeySequence& keys,
                              const std::function<void()>& handler) {
    // Parented to the display, so the actions belong to it and appear among its entries.
    auto* action = new QAction(text, HtmlViewer);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    // The keys work wherever the focus is in the window, as the menu's entries show them.
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, handler);
    HtmlViewer->addAction(action);
}

// Switching folders also reads the meanings from the new folder; their faults go to the message
// bar at the next CheckPictures.
void TForm1::SetCardFolder(const QString& folder) {
    m_cardFolder = folder;
    HtmlViewer->SetCardFolder(folder);
    ReadCardMeanings();
}

void TForm1::ReadCardMeanings() {
    m_meaningFaults.clear();
    HtmlViewer->SetCardMeanings(ReadCardMeaningBook(m_cardFolder, m_meaningFaults));
}

void TForm1::EditCardMeanings() {
    // The deck is taken from the first cards the page's text names.
    const TDeck* deck = FirstCardDeck(HtmlViewer->Text());
    if (!deck) {
        m_user->ShowError(QCoreApplication::translate(
            "TForm1", "Deze pagina toont geen kaarten: open eerst een legging, dan weet "
                      "Vistarel van welke kaarten je de betekenissen wilt bewerken."));
        return;
    }
    QString failure;
    // An empty name means the file could not be made; failure then holds the reason.
    const QString file = EnsureOwnMeaningsFile(m_cardFolder, *deck, failure);
    if (file.isEmpty()) {
        m_user->ShowError(
            QCoreApplication::translate("TForm1", "Kan %1 niet schrijven in de kaartenmap %2:\n%3")
                .arg(OwnMeaningsFile(*deck), QDir::toNativeSeparators(m_cardFolder), failure));
        return;
    }
    failure = m_companions.StartTextEditor(file);
    if (!failure.isEmpty())
        m_user->ShowError(failure);
}

void TForm1::ChooseCardFolder() {
    const QString folder = m_user->ChooseCardFolder(m_cardFolder);
    // An empty folder means the user cancelled.
    if (folder.isEmpty())
        return;
    StoreCardFolder(m_setup.SettingsFile, folder);
    SetCardFolder(QDir(folder).absolutePath());
    // The refresh renders again, so CheckPictures sees the new folder.
    m_document->Refresh();
}

void TForm1::ImportOwnCards() {
    const QString source = m_user->ChooseImportFolder();
    if (source.isEmpty())
        return;
    // While the demo deck stands in, the set goes to a card folder of the user's own, which becomes the
    // chosen one.
    const bool demoStandsIn = m_cardFolder.isEmpty() || SameFolder(m_cardFolder, m_setup.DemoDeck);
    // An empty folder asks ImportCardFolder to provide one, because the demo deck must not receive
    // the user's cards.
    const TCardImportSetup setup{source, ImportCardFolder(demoStandsIn ? QString() : m_cardFolder),
                                 m_setup.DemoDeck,
                                 StoredImportHeight(m_setup.SettingsFile, CardImport::kDefaultHeight)};
    // The dialog is non-modal and deletes itself when closed; the window goes on while it is open.
    auto* dialog = new TCardImportDialog(setup, *m_user, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &TCardImportDialog::SetWritten, this,
            [this, demoStandsIn](const QString& folder, int height) {
                StoreImportHeight(m_setup.SettingsFile, height);
                // When the user already has a folder of their own, the stored choice stays as it
                // is.
                if (demoStandsIn)
                    StoreCardFolder(m_setup.SettingsFile, folder);
                SetCardFolder(QDir(folder).absolutePath());
                m_document->Refresh();
            });
    dialog->open();
}

// After each render: which pictures of the shown page are in none of the folders, which the demo deck
// gave for a card folder that lacks them, and whether the page's pictures came from the demo deck while
// no card folder is chosen, said once a document.
void TForm1::CheckPictures() {
    // Without a rendered page there is nothing to check, and PicturesChecked is not emitted.
    if (!HtmlViewer->IsRendered())
        return;
    const TPictureSearch search =
        FindPictures(PictureReferences(HtmlViewer->Text()), HtmlViewer->PictureFolders());
    const int arrival = m_document->Arrivals();
    // A new arrival clears the closed text, so a message the user closed for one document shows
    // again for the next.
    if (arrival != m_barArrival) {
        m_barArrival = arrival;
        m_dismissed.clear();
    }
    QStringList said;
    if (!search.Missing.isEmpty())
        said.append(MessageBarTexts::MissingPictures(search));
    if (!search.FromDemo.isEmpty())
        said.append(MessageBarTexts::FromDemoDeckFor(search.FromDemo));
    if (!m_meaningFaults.isEmpty())
        said.append(MeaningFaultsText(m_meaningFaults));
    // The demo-deck note is said at most once per arrival, and only while the card folder is the
    // demo deck itself.
    if (search.FromCards && m_demoSaidArrival != arrival && SameFolder(m_cardFolder, m_setup.DemoDeck)) {
        m_demoSaidArrival = arrival;
        said.append(MessageBarTexts::FromDemoDeck());
    }
    // A message with a button (what was just written, the kept page) stays while its document does.
    const bool actionShown =
        m_messageBar->HasAction() && m_messageBar->isVisible() && m_actionArrival == arrival;
    // A message with a button from this document is left alone: nothing replaces or hides it.
    // Otherwise an empty check hides the bar.
    if (!actionShown && said.isEmpty()) {
        m_messageBar->hide();
    } else if (!actionShown) {
        m_messageBar->Say(said.join(u' '), true);
        PlaceMessageBar();
        // The same text the user closed before stays closed: after closing "3 van 36 plaatjes…", a
        // render of the same document shows nothing.
        if (m_messageBar->Text() == m_dismissed)
            m_messageBar->hide();
    }
    Q_EMIT PicturesChecked();
}

// Flow: folder, then page choices stored for next time, then refusals, a drawn preview, the
// written folder, and finally a message with "Openen" and a browser link.
void TForm1::PublishForWebsite() {
    const QString folder = m_user->ChooseWebsiteFolder();
    if (folder.isEmpty())
        return;
    const QString shown = m_document->ShownPageText();
    const QString pageName = WebsitePageName(m_document->FileName());
    TWebsiteChoice choice{WebsitePageTitle(shown, pageName), pageName, StoredSiteUrl(m_setup.SettingsFile),
                          StoredMeaningsList(m_setup.SettingsFile)};
    if (!m_user->AskWebsitePage(choice))
        return;
    StoreSiteUrl(m_setup.SettingsFile, choice.SiteUrl);
    StoreMeaningsList(m_setup.SettingsFile, choice.WithMeanings);
    const TWebsitePage page{
        choice.PageName, choice.Title, m_document->DisplayBackground(), {}, choice.SiteUrl};
    const auto fail = [this, &folder](const QString& reason) {
        m_user->ShowError(
            QCoreApplication::translate("TForm1", "Kan de map voor de website niet klaarzetten:\n") +
            QDir::toNativeSeparators(folder) + QStringLiteral("\n\n") + reason);
    };
    // Nothing is drawn for a folder that cannot be written.
    QString refusal = WebsiteFolderRefusal(folder);
    // The page name is checked only when the folder passed.
    if (refusal.isEmpty())
        refusal = WebsitePageNameRefusal(page.PageName);
    if (!refusal.isEmpty())
        return fail(refusal);
    // The page's picture is drawn by a display of its own; the window waits for it as for a save, and
    // takes no input meanwhile. A page that arrives from outside meanwhile waits too, so that the folder
    // holds the page as it was when the user chose the command.
    const TPictureFolders folders = HtmlViewer->PictureFolders();
    QByteArray preview;
    bool drawn = false;
    QEventLoop drawing;
    // Every path after this Hold releases it again, the failed drawing included.
    m_arrivals->Hold();
    PageExport::DrawPreview(HtmlViewer->Text(), folders, m_document->DisplayBackground(),
                            [&](const QByteArray& png) {
                                preview = png;
                                drawn = true;
                                drawing.quit();
                            });
    // The callback may already have run inside DrawPreview. A quit before exec would not stop
    // exec, so the loop is entered only while nothing is drawn yet.
    if (!drawn) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        drawing.exec(QEventLoop::ExcludeUserInputEvents);
        QApplication::restoreOverrideCursor();
    }
    if (preview.isEmpty()) {
        m_arrivals->Release();
        return fail(QCoreApplication::translate("TForm1", "De weergave kon de pagina niet tekenen."));
    }
    const TWebsiteFolder written = WriteWebsiteFolder(folder, shown, page, folders, preview,
                                                      {HtmlViewer->CardMeanings(), choice.WithMeanings});
    m_arrivals->Release();
    if (!written.Failure.isEmpty())
        return fail(written.Failure);
    QString said = MessageBarTexts::WebsiteFolderWritten(folder, written.PageName, written.Copied.size());
    if (!written.NotCopied.isEmpty())
        said += u' ' + MessageBarTexts::NotCopiedPictures(written.NotCopied);
    if (!written.Private.isEmpty())
        said += u' ' + MessageBarTexts::PrivatePictures(written.Private);
    if (!written.Pictures.Missing.isEmpty())
        said += u' ' + MessageBarTexts::MissingPictures(written.Pictures);
    // The card-folder link is offered only when pictures were missing.
    SayWithAction(said, !written.Pictures.Missing.isEmpty(), OpenAction(folder));
    // OfferPage comes after SayWithAction, because Say clears any page link.
    m_messageBar->OfferPage(QUrl::fromLocalFile(QDir(folder).absoluteFilePath(written.PageName)));
    PlaceMessageBar();
}

void TForm1::SayWithAction(const QString& text, bool offerCardFolder, const TMessageAction& action) {
    // The arrival is recorded, so CheckPictures leaves this message standing until another
    // document arrives.
    m_actionArrival = m_document->Arrivals();
    m_messageBar->Say(text, offerCardFolder, action);
    PlaceMessageBar();
}

TMessageAction TForm1::OpenAction(const QString& path) const {
    // The path is made absolute now, so the button opens the same file even if the working folder
    // changes later.
    const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    return {MessageBarTexts::Open(), [url] { QDesktopServices::openUrl(url); }};
}

void TForm1::OfferKeptPage() {
    // The offer is skipped when the run opens its own file or code, when no data folder exists, or
    // when no kept file is there.
    if (!m_setup.CommandLineFile.Name.isEmpty() || m_setup.HandedCode || m_setup.DataFolder.isEmpty() ||
        !QFileInfo(KeptPagePath(m_setup.DataFolder)).isFile())
        return;
    SayWithAction(MessageBarTexts::KeptPage(), false, {MessageBarTexts::RestorePage(), [this] {
                                                           // The bar is hidden before Restore, whose render may
                                                           // put up a message of its own.
                                                           m_messageBar->hide();
                                                           m_pageKeeper->Restore();
                                                       }});
}

void TForm1::SayInMessageBar(const QString& text) {
    // No arrival is recorded, so the next CheckPictures may replace or hide this message.
    m_messageBar->Say(text, false);
    PlaceMessageBar();
}

void TForm1::PlaceMessageBar() {
    // The bar does not exist until CreateDisplay has run.
    if (!m_messageBar)
        return;
    const QRect display = HtmlViewer->geometry();
    // A word-wrapping label gives a height for the display's width; otherwise the size hint's
    // height is used.
    const int height = m_messageBar->heightForWidth(display.width()) > 0
                           ? m_messageBar->heightForWidth(display.width())
                           : m_messageBar->sizeHint().height();
    // The bar is aligned to the display's bottom: a display from y 45 with height 400 ends at 444,
    // so a bar 30 high starts at 415.
    m_messageBar->setGeometry(display.left(), display.bottom() + 1 - height, display.width(), height);
}

void TForm1::StartAnew() {
    m_messageBar->hide();
    // -1 makes the next arrival count as new, for both the closed text and the demo-deck note.
    m_barArrival = -1;
    m_demoSaidArrival = -1;
    m_dismissed.clear();
    // setChecked fires no clicked, so the document's StartAnew sets its own state to match.
    cbTabel->setChecked(true);
    cbTrans->setChecked(true);
    m_document->StartAnew();
    setWindowTitle(StartCaption());
}

void TForm1::FormCreate() {
    if (!m_setup.CommandLineFile.Name.isEmpty())
        m_document->OpenCommandLine(m_setup.CommandLineFile);
    if (m_setup.HandedCode)
        m_document->ShowCode(*m_setup.HandedCode, m_setup.WorkingFolder);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Creation and activation once at start, after the window is on screen, so that a message or
    // the help question stands over it, and in one step, so that the display loads one page.
    if (!m_activated && !m_activationPending) {
        m_activationPending = true;
        QTimer::singleShot(0, this, [this] {
            KeepOnScreen();
            FormCreate();
            FormActivate();
            OfferKeptPage();
        });
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The page is kept before the window closes.
    m_pageKeeper->Keep();
    QWidget::closeEvent(event);
}

void TForm1::FormActivate() {
    m_document->Activate(m_setup.HelpFolder);
    m_activated = true;
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_clientArea->setGeometry(rect());
    FormResize();
}

void TForm1::FormResize() {
    // The rule counts the window's outer size, frame and title bar included.
    const QSize outer = frameGeometry().size();
    HtmlViewer->resize(qMax(0, outer.width() - 100), qMax(0, outer.height() - 40));
    PlaceMessageBar();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // Drops anywhere on the window, the display included, whose engine would otherwise take them.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
        event->type() == QEvent::Drop) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // FormDrop returns true for every drag event here, so neither the display nor any other
        // child gets one.
        if (widget && (widget == this || isAncestorOf(widget)))
            return FormDrop(static_cast<QDropEvent*>(event));
    }
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && (widget == HtmlViewer || HtmlViewer->isAncestorOf(widget))) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Only Ctrl+V is taken, with or without other modifiers; every other key goes on to
            // the display.
            if (HtmlViewerKeyDown(key->key(), key->modifiers()))
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TForm1::FormDrop(QDropEvent* event) {
    const QString fileName = DroppableFile(event->mimeData());
    if (fileName.isEmpty()) {
        // Ignoring the enter or move shows the drag as refused.
        event->ignore();
        return true;
    }
    event->acceptProposedAction();
    // Enter and move only accept the drag; the file opens on the drop.
    if (event->type() == QEvent::Drop)
        m_document->OpenFile(fileName);
    return true;
}

bool TForm1::HtmlViewerKeyDown(int key, Qt::KeyboardModifiers shift) {
    if (key != Qt::Key_V || !(shift & Qt::ControlModifier))
        return false;
    m_document->Paste();
    return true;
}

void TForm1::SetCaption(const QString& caption) {
    setWindowTitle(caption);
}

void TForm1::ShowTransparentBacks(bool ticked) {
    cbTrans->setChecked(ticked);
}

QString TForm1::Text() const {
    // The document's clipboard is the system clipboard, as plain text.
    return QGuiApplication::clipboard()->text();
}

void TForm1::SetText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QImage TForm1::CapturePage() {
    // The picture is the page's: the message bar stays out of it, and so does the column's scroll bar,
    // which stands over the display's edge in a low window.
    QScrollBar* columnBar = m_column->ScrollBar();
    const bool messageBarShown = m_messageBar->isVisible();
    const bool columnBarShown = columnBar->isVisible();
    m_messageBar->hide();
    columnBar->hide();
    const QImage picture =
        grab(QRect(kPageLeft, kPageTop, width() - kPageLeft, height() - kPageTop)).toImage();
    // Each widget gets back the visibility it had, so a hidden bar stays hidden.
    m_messageBar->setVisible(messageBarShown);
    columnBar->setVisible(columnBarShown);
    return picture;
}

void TForm1::btBitmapClick() {
    // The picture is taken before the dialog opens, so the dialog is not in it.
    const QImage picture = CapturePage();
    const QString fileName = m_user->ChoosePictureFile();
    if (fileName.isEmpty())
        return;
    // Write returns an empty reason on success.
    const QString reason = m_diskFiles.Write(fileName, PictureBytes(picture, fileName));
    if (!reason.isEmpty())
        m_user->ShowError(QCoreApplication::translate("TForm1", "Kan de afbeelding niet bewaren:\n") +
                          fileName + QStringLiteral("\n\n") + reason);
}

void TForm1::btBmpClipClick() {
    // The page is grabbed in the callback once the display is without scroll bars; both bars come
    // back afterwards, and PictureCopied reports the copy.
    HtmlViewer->SetScrollBars(TDisplayView::TScrollBars::None, [this] {
        QGuiApplication::clipboard()->setImage(CapturePage());
        HtmlViewer->SetScrollBars(TDisplayView::TScrollBars::Both);
        Q_EMIT PictureCopied();
    });
}

void TForm1::StartCompanion(const QString& programName) {
    // An empty failure text means the program started.
    const QString failure = m_companions.StartGenerator(programName);
    if (!failure.isEmpty())
        m_user->ShowError(failure);
}

void TForm1::btRun0Click() {
    const QString failure = m_companions.StartTextEditor();
    if (!failure.isEmpty())
        m_user->ShowError(failure);
}

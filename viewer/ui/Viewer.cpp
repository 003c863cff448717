/*
 * Builds the viewer's main window, a fixed layout of buttons, checkboxes, deck, colour and
 * companion buttons around one display view, each wired to a call on the TViewerDocument. The
 * constructor creates the controls first and the document after, because the document is handed
 * the display. The form also acts as the document's clipboard and window interface, and it catches
 * Ctrl+V inside the display through an application-wide event filter. Start-up work is deferred
 * from the first show and runs once; the two picture buttons grab part of the window and write it
 * to a file or the clipboard.
 */
#include "Viewer.h"

#include "ColourSchemes.h"
#include "DialogUser.h"
#include "DiskFiles.h"
#include "PictureSets.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace {

const QColor clBlue(0x00, 0x00, 0xFF);
const QColor clGreen(0x00, 0x80, 0x00);
const QColor clRed(0xFF, 0x00, 0x00);

constexpr int kClientWidth = 986;
constexpr int kClientHeight = 842;
// Top-left corner of the area CapturePage grabs; the grab runs from here to the window's right and
// bottom edges.
constexpr int kPageLeft = 80;
constexpr int kPageTop = 45;

QFont FormFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    return font;
}

// Both roles are set because button captions draw with ButtonText while labels draw with
// WindowText.
void SetTextColour(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

// Only bold, size and underline change on the control's current font, so the form's family is
// kept.
void SetFont(QWidget* control, bool bold, int pixelSize = 11, bool underline = false) {
    QFont font = control->font();
    font.setBold(bold);
    font.setPixelSize(pixelSize);
    font.setUnderline(underline);
    control->setFont(font);
}

// A push button (B).
QPushButton* Button(QWidget* form, const char* name, const QString& caption, const QRect& place,
                    const QString& hint = {}) {
    auto* button = new QPushButton(caption, form);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setToolTip(hint);
    return button;
}

// A flat speed button (S): it never takes the keyboard focus.
QToolButton* SpeedButton(QWidget* form, const char* name, const QString& caption, const QRect& place,
                         const QString& hint = {}) {
    auto* button = new QToolButton(form);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setGeometry(place);
    button->setToolTip(hint);
    // Auto-raise draws the button flat until the pointer is over it.
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The picture in a file's format: PNG for a name ending in .png, else a Windows bitmap in 24 bits.
QByteArray PictureBytes(const QImage& picture, const QString& fileName) {
    // The choice rests only on the suffix, case ignored: "a.PNG" gives PNG, while "a.jpg" or a
    // name with no suffix gives BMP.
    const QByteArray format =
        QFileInfo(fileName).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0 ? "PNG" : "BMP";
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Converting to RGB888 drops any alpha, so either writer gets 24-bit pixels.
    writer.write(picture.convertToFormat(QImage::Format_RGB888));
    return buffer.data();
}

} // namespace

// The title the window starts with; SetCaption replaces it.
QString TForm1::StartCaption() {
    return QStringLiteral("vs 6.0 Vistarel / ") + QStringLiteral(MAKER_URL);
}

// With no `user` passed, the form makes and owns a TDialogUser and m_user points at it; a passed
// user stays with the caller, and m_ownUser is null.
TForm1::TForm1(const TViewerSetup& setup, IFormUser* user)
    : m_setup(setup), m_ownUser(user ? nullptr : new TDialogUser(this)),
      m_user(user ? user : m_ownUser.get()),
      m_companions(setup.ProgramFolder, setup.WorkingFolder, setup.EditorCommand) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(StartCaption());
    setFont(FormFont());
    resize(kClientWidth, kClientHeight);
    setMinimumSize(420, 265);
    setMaximumWidth(1400);
    // Centres the window on the primary screen's free area; with no primary screen it stays where
    // the system puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Must run before the document is made, because the document is handed *HtmlViewer, which only
    // exists after this call.
    CreateControls();
    // The form is passed to the document twice, once through each interface it implements.
    IViewerClipboard& clipboard = *this;
    IViewerWindow& window = *this;
    m_document = std::make_unique<TViewerDocument>(*HtmlViewer, clipboard, m_diskFiles, window, *m_user,
                                                   setup.WorkingFolder);
    // Installed on the whole application so that key presses aimed at any child of the display
    // pass through eventFilter first; the destructor removes it.
    qApp->installEventFilter(this);
}

TForm1::~TForm1() {
    // Removing the filter keeps the application from calling into a form that is being destroyed.
    qApp->removeEventFilter(this);
}

void TForm1::CreateControls() {
    // Top row, bold captions.
    QPushButton* btPlak = Button(this, "btPlak", QStringLiteral("Plak Html"), {1, 0, 80, 25},
                                 QStringLiteral("Plak een Html of Htm tekst van Klembord."));
    QPushButton* btOpen = Button(this, "btOpen", QStringLiteral("Open Html"), {85, 0, 80, 25},
                                 QStringLiteral("Open een Html of Htm bestand"));
    QPushButton* btBewaar = Button(this, "btBewaar", QStringLiteral("Save Html"), {164, 0, 80, 25},
                                   QStringLiteral("Bewaar de Html tekst op de computer"));
    // A standard save icon from the current style, drawn at 14 px so it fits the 25 px button.
    btBewaar->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    btBewaar->setIconSize({14, 14});
    QToolButton* btBitmap = SpeedButton(this, "btBitmap", QStringLiteral("Save Bmp"), {244, 0, 80, 25},
                                        QStringLiteral("Bewaar Afbeelding op de computer"));
    QToolButton* btBmpClip = SpeedButton(this, "btBmpClip", QStringLiteral("Bmp>Clip"), {335, 0, 80, 25},
                                         QStringLiteral("Kopieer Afbeelding naar Klembord"));
    QToolButton* btClip = SpeedButton(this, "btClip", QStringLiteral("TxT>Clip"), {415, 0, 80, 25},
                                      QStringLiteral("Kopieer Verandering naar Klembord"));
    QToolButton* btClep = SpeedButton(this, "btClep", QStringLiteral("Reset+Clip"), {507, 0, 80, 25},
                                      QStringLiteral("Reset alle Verandering"));
    QPushButton* btVoegHtm = Button(this, "btVoegHtm", QStringLiteral("VoegToe: HTM-File"), {603, 0, 117, 25},
                                    QStringLiteral("Plak Htm tekst uit bestand"));
    QToolButton* btVoegToe =
        SpeedButton(this, "btVoegToe", QStringLiteral("VoegToe: HTM-Clip"), {721, 0, 115, 25},
                    QStringLiteral("Plak Htm of tekst van Klembord. "));
    QPushButton* btVoegText = Button(this, "btVoegText", QStringLiteral("VoegToe: Text"), {836, 0, 94, 25},
                                     QStringLiteral("Extra Regels Tekst / Linebreak = <br/>"));
    QToolButton* btWis =
        SpeedButton(this, "btWis", QStringLiteral("X"), {945, 3, 20, 20}, QStringLiteral("Wis Scherm"));
    // All top-row captions are bold at 11 px; btWis alone gets 16 px and red below.
    for (QWidget* control : std::initializer_list<QWidget*>{btPlak, btOpen, btBewaar, btBitmap, btBmpClip,
                                                            btClip, btClep, btVoegHtm, btVoegToe, btVoegText})
        SetFont(control, true);
    SetFont(btWis, true, 16);
    SetTextColour(btWis, clRed);

    // Each button calls one document method; btBitmap and btBmpClip go to the form's own handlers
    // because they capture the window.
    connect(btPlak, &QPushButton::clicked, this, [this] { m_document->Paste(); });
    connect(btOpen, &QPushButton::clicked, this, [this] { m_document->Open(); });
    connect(btBewaar, &QPushButton::clicked, this, [this] { m_document->Save(); });
    connect(btBitmap, &QToolButton::clicked, this, &TForm1::btBitmapClick);
    connect(btBmpClip, &QToolButton::clicked, this, &TForm1::btBmpClipClick);
    connect(btClip, &QToolButton::clicked, this, [this] { m_document->CopyText(); });
    connect(btClep, &QToolButton::clicked, this, [this] { m_document->Reset(); });
    connect(btVoegHtm, &QPushButton::clicked, this, [this] { m_document->AppendFile(); });
    connect(btVoegToe, &QToolButton::clicked, this, [this] { m_document->AppendClipboard(); });
    connect(btVoegText, &QPushButton::clicked, this, [this] { m_document->AppendTypedText(); });
    connect(btWis, &QToolButton::clicked, this, [this] { m_document->Clear(); });

    // Left column: the two display choices.
    auto* Label1 = new QLabel(QStringLiteral("Transparant:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(4, 31, 80, 17);
    // 13 px, underlined, and in blue set the label apart from the checkboxes under it.
    SetFont(Label1, false, 13, true);
    SetTextColour(Label1, clBlue);
    cbTabel = new QCheckBox(QStringLiteral("Tabel "), this);
    cbTabel->setObjectName(QStringLiteral("cbTabel"));
    cbTabel->setGeometry(8, 51, 72, 17);
    cbTabel->setToolTip(QStringLiteral("Toon/Verberg Tabelranden"));
    // Both boxes start ticked; these initial ticks reach the document only through later clicks.
    cbTabel->setChecked(true);
    cbTrans = new QCheckBox(QStringLiteral("0-Kaart"), this);
    cbTrans->setObjectName(QStringLiteral("cbTrans"));
    cbTrans->setGeometry(8, 71, 72, 17);
    cbTrans->setToolTip(QStringLiteral("Toon/Verberg Kaartachterkant"));
    cbTrans->setChecked(true);
    // Only the user's clicks: the document itself ticks cbTrans for an incoming document.
    connect(cbTabel, &QCheckBox::clicked, this,
            [this](bool ticked) { m_document->SetHideTableBorders(ticked); });
    connect(cbTrans, &QCheckBox::clicked, this,
            [this](bool ticked) { m_document->SetTransparentBacks(ticked); });
    QToolButton* btSpace = SpeedButton(this, "btSpace", QStringLiteral("Back>Space"), {1, 92, 80, 22},
                                       QStringLiteral("Maak Spaties van 0-Kaart"));
    SetTextColour(btSpace, clBlue);
    connect(btSpace, &QToolButton::clicked, this, [this] { m_document->BacksToSpaces(); });

    // The deck buttons, in the order of the picture-set switches.
    struct TDeckPlace {
        // Vertical position of the button in the left column.
        int Top;
        // True for a flat speed button, false for a push button.
        bool Speed;
    };
    // One entry per picture-set switch, matched by index to PictureSetSwitches(); for example i =
    // 6 and 7 sit at 291 and 315 and are the only speed buttons.
    const TDeckPlace deckPlaces[kPictureSetSwitchCount] = {
        {122, false}, {146, false}, {171, false}, {196, false}, {232, false},
        {257, false}, {291, true},  {315, true},  {339, false}, {364, false}};
    for (int i = 0; i < kPictureSetSwitchCount; ++i) {
        // The click lambda captures `change` by reference, so the entry must outlive the button.
        const TPictureSetSwitch& change = PictureSetSwitches()[size_t(i)];
        // The button helpers take the object name as bytes.
        const QByteArray name = change.Button.toLatin1();
        const QRect place(8, deckPlaces[i].Top, 64, 25);
        // The cast gives both arms of the conditional one pointer type.
        QAbstractButton* button =
            deckPlaces[i].Speed
                ? static_cast<QAbstractButton*>(SpeedButton(this, name, change.Caption, place))
                : Button(this, name, change.Caption, place);
        connect(button, &QAbstractButton::clicked, this,
                [this, &change] { m_document->SwitchPictureSet(change); });
    }

    // The colour buttons, in their order on screen.
    const int colourTops[kColourSchemeCount] = {404, 427, 450, 473, 496, 520, 544, 567, 590};
    // Screen slot i shows the scheme at ColourSchemeScreenOrder()[i], while the object name
    // follows the scheme's own number: scheme 3 is "btKleur3" in whichever slot it lands.
    for (int i = 0; i < kColourSchemeCount; ++i) {
        const TColourScheme& scheme = ColourScheme(ColourSchemeScreenOrder()[size_t(i)]);
        const QByteArray name = "btKleur" + QByteArray::number(scheme.Number);
        QToolButton* button = SpeedButton(this, name, scheme.Caption, {8, colourTops[i], 64, 22});
        SetFont(button, true);
        SetTextColour(button, clGreen);
        // The number is copied so the lambda holds a plain int rather than a reference into the
        // scheme table.
        const int number = scheme.Number;
        connect(button, &QToolButton::clicked, this,
                [this, number] { m_document->ChooseColourScheme(number); });
    }

    // The companion programs.
    QToolButton* btRun2 = SpeedButton(this, "btRun2", QStringLiteral("Corbalin.exe"), {1, 630, 80, 25});
    QToolButton* btRun3 = SpeedButton(this, "btRun3", QStringLiteral("Ludaven.exe"), {1, 655, 80, 25});
    QToolButton* btRun1 = SpeedButton(this, "btRun1", QStringLiteral("Miravox.exe"), {1, 682, 80, 27});
    QToolButton* btRun0 = SpeedButton(this, "btRun0", QStringLiteral("Kladblok.exe"), {1, 722, 80, 25},
                                      QStringLiteral("Open het Kladblok"));
    // The three generator buttons are blue; btRun0 keeps the default colour.
    for (QToolButton* button : {btRun2, btRun3, btRun1})
        SetTextColour(button, clBlue);
    // The name goes without ".exe"; StartCompanion hands it to m_companions.StartGenerator.
    connect(btRun2, &QToolButton::clicked, this, [this] { StartCompanion(QStringLiteral("Corbalin")); });
    connect(btRun3, &QToolButton::clicked, this, [this] { StartCompanion(QStringLiteral("Ludaven")); });
    connect(btRun1, &QToolButton::clicked, this, [this] { StartCompanion(QStringLiteral("Miravox")); });
    connect(btRun0, &QToolButton::clicked, this, &TForm1::btRun0Click);

    HtmlViewer = new TDisplayView(this);
    HtmlViewer->setObjectName(QStringLiteral("HtmlViewer"));
    // Only the starting geometry: FormResize resizes the display after every window resize and
    // leaves its position unchanged.
    HtmlViewer->setGeometry(84, 26, 900, 815);
    // Until a document chooses a scheme, the display shows scheme 1's background.
    HtmlViewer->SetDefaultBackground(ColourScheme(1).Background);
    // The error says only the display failed; the document keeps its text, so saving and copying
    // still work.
    connect(HtmlViewer, &TDisplayView::DocumentFailed, this, [this] {
        m_user->ShowError(
            QStringLiteral("Het beeld kan dit document niet tonen: het is te groot of te zwaar voor "
                           "de weergave.\n\nDe tekst is er wel: bewaren, kopiëren en toevoegen gaan "
                           "gewoon door."));
    });

    // The paste button has the keyboard focus when the window first appears.
    btPlak->setFocus();
}

// Runs once, from the deferred start in showEvent, just before FormActivate.
void TForm1::FormCreate() {
    if (!m_setup.CommandLineFile.Name.isEmpty())
        m_document->OpenCommandLine(m_setup.CommandLineFile);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Creation and activation once at start, after the window is on screen, so that a message or
    // the help question stands over it, and in one step, so that the display loads one page.
    if (!m_activated && !m_activationPending) {
        // Set before the timer is queued, so show events that arrive before it fires, or after
        // activation, do not queue a second start.
        m_activationPending = true;
        // A zero-delay timer runs the start only after control returns to the event loop, once the
        // show has been processed.
        QTimer::singleShot(0, this, [this] {
            FormCreate();
            FormActivate();
        });
    }
}

void TForm1::FormActivate() {
    m_document->Activate(m_setup.HelpFolder);
    // Set only after Activate returns; together with m_activationPending it stops every later show
    // from repeating the start.
    m_activated = true;
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

void TForm1::FormResize() {
    // The rule counts the window's outer size, frame and title bar included.
    const QSize outer = frameGeometry().size();
    // An outer frame of 1000 by 880 gives a display of 900 by 840; qMax keeps each size from going
    // negative.
    HtmlViewer->resize(qMax(0, outer.width() - 100), qMax(0, outer.height() - 40));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Only key presses aimed at the display or one of its children are examined; all other
        // events and keys pass through unchanged.
        if (widget && (widget == HtmlViewer || HtmlViewer->isAncestorOf(widget))) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // The event is consumed only when HtmlViewerKeyDown handles it, so every other key
            // still reaches the display.
            if (HtmlViewerKeyDown(key->key(), key->modifiers()))
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TForm1::HtmlViewerKeyDown(int key, Qt::KeyboardModifiers shift) {
    // Only the Control bit is tested, so Ctrl+Shift+V pastes as well.
    if (key != Qt::Key_V || !(shift & Qt::ControlModifier))
        return false;
    m_document->Paste();
    return true;
}

void TForm1::SetCaption(const QString& caption) {
    setWindowTitle(caption);
}

void TForm1::ShowTransparentBacks(bool ticked) {
    // Ticking from code emits no clicked signal, so this does not call back into
    // SetTransparentBacks.
    cbTrans->setChecked(ticked);
}

QString TForm1::Text() const {
    return QGuiApplication::clipboard()->text();
}

void TForm1::SetText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QImage TForm1::CapturePage() {
    // For the default client size of 986 by 842 this grabs 906 by 797 pixels starting at (80, 45).
    return grab(QRect(kPageLeft, kPageTop, width() - kPageLeft, height() - kPageTop)).toImage();
}

void TForm1::btBitmapClick() {
    // The picture is taken before the dialog opens, so the dialog is not in it.
    const QImage picture = CapturePage();
    // An empty name means the user cancelled, and nothing is written.
    const QString fileName = m_user->ChoosePictureFile();
    if (fileName.isEmpty())
        return;
    // Write returns an empty reason on success and the text of the failure otherwise.
    const QString reason = m_diskFiles.Write(fileName, PictureBytes(picture, fileName));
    if (!reason.isEmpty())
        m_user->ShowError(QStringLiteral("Kan de afbeelding niet bewaren:\n") + fileName +
                          QStringLiteral("\n\n") + reason);
}

void TForm1::btBmpClipClick() {
    // The bars are hidden first and the grab happens in the callback, once they are gone, so they
    // are not in the picture; both bars are turned back on before PictureCopied is emitted.
    HtmlViewer->SetScrollBars(TDisplayView::TScrollBars::None, [this] {
        QGuiApplication::clipboard()->setImage(CapturePage());
        HtmlViewer->SetScrollBars(TDisplayView::TScrollBars::Both);
        Q_EMIT PictureCopied();
    });
}

void TForm1::StartCompanion(const QString& programName) {
    // An empty failure means the program started; any other text is shown to the user as it is.
    const QString failure = m_companions.StartGenerator(programName);
    if (!failure.isEmpty())
        m_user->ShowError(failure);
}

void TForm1::btRun0Click() {
    const QString failure = m_companions.StartTextEditor();
    if (!failure.isEmpty())
        m_user->ShowError(failure);
}

/*
 * Builds and shows the window's non-modal message bar, and the texts it carries. The texts are in
 * the catalogue's language, and every path or folder in them passes through IsolatedName. For
 * lists, only the first kShownPaths names are spelled out. Say and OfferPage store the message,
 * its link choices and its button's function, then ShowText rebuilds the label from that state.
 * The label's two fixed link targets are matched again in the constructor's linkActivated handler.
 * Text gives the same message without markup, so that the window can compare a new message with
 * one the user closed.
 */
#include "viewer/window/MessageBar.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace {
// How many names a list spells out before "…": five missing pictures show three names and "…".
constexpr qsizetype kShownPaths = 3;
// Link targets put in the label by ShowText and matched in the constructor's linkActivated
// handler; they never reach the user as text.
const QString kCardFolderLink = QStringLiteral("kaartenmap");
const QString kPageLink = QStringLiteral("bekijk");

constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopDirectionalIsolate = 0x2069;

// The three isolate initiators of Unicode, U+2066 to U+2068; each needs a U+2069 to close it.
bool IsIsolateOpening(char32_t character) {
    return character >= 0x2066 && character <= 0x2068;
}

// Whether the character shows the same wherever it stands in a left-to-right text.
bool KeepsTheDirection(char32_t character) {
    switch (QChar::direction(character)) {
    case QChar::DirL:
    case QChar::DirEN:
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirON:
    case QChar::DirWS:
    case QChar::DirS:
    case QChar::DirBN:
    case QChar::DirNSM:
        return true;
    default:
        return false;
    }
}

// The first names of `names`, each isolated, and "…" for the rest.
QString ShownNames(const QStringList& names) {
    // An empty list gives an empty string.
    QStringList shown;
    for (const QString& name : names.mid(0, kShownPaths))
        shown.append(MessageBarTexts::IsolatedName(name));
    if (names.size() > kShownPaths)
        shown.append(QStringLiteral("…"));
    return shown.join(QStringLiteral(", "));
}

} // namespace

namespace MessageBarTexts {

QString IsolatedName(const QString& name) {
    const QList<uint> characters = name.toUcs4();
    // An empty name passes all_of and comes back empty, unwrapped.
    if (std::all_of(characters.cbegin(), characters.cend(), KeepsTheDirection))
        return name;
    // The name's own isolates are closed within it; a closing one that it did not open would end the
    // setting apart early, and is left out.
    QString isolated(1, QChar(kFirstStrongIsolate));
    int open = 0;
    for (const uint character : characters) {
        if (IsIsolateOpening(character)) {
            ++open;
        } else if (character == kPopDirectionalIsolate) {
            // A PDI with no opening before it in the name is dropped, so it cannot close the outer
            // FSI early.
            if (open == 0)
                continue;
            --open;
        }
        isolated.append(QString::fromUcs4(reinterpret_cast<const char32_t*>(&character), 1));
    }
    // One PDI for each isolate the name left open, plus one for the FSI added here.
    return isolated + QString(open + 1, QChar(kPopDirectionalIsolate));
}

QString MissingPictures(const TPictureSearch& search) {
    // The names come last, so a "%" sequence inside a name is never taken for a placeholder.
    return QCoreApplication::translate("MessageBar", "%1 van %2 plaatjes niet gevonden: %3")
        .arg(search.Missing.size())
        .arg(search.Count())
        .arg(ShownNames(search.Missing));
}

QString NotCopiedPictures(const QList<TNotCopied>& pictures) {
    QStringList shown;
    for (const TNotCopied& picture : pictures.mid(0, kShownPaths))
        shown.append(QStringLiteral("%1 (%2)").arg(IsolatedName(picture.Picture), picture.Reason));
    if (pictures.size() > kShownPaths)
        shown.append(QStringLiteral("…"));
    return QCoreApplication::translate("MessageBar", "%1 plaatjes niet gekopieerd: %2")
        .arg(pictures.size())
        .arg(shown.join(QStringLiteral(", ")));
}

QString PrivatePictures(const QStringList& pictures) {
    return QCoreApplication::translate(
               "MessageBar",
               "%1 plaatjes alleen voor de eigenaar leesbaar gekopieerd, zoals het origineel: %2")
        .arg(pictures.size())
        .arg(ShownNames(pictures));
}

QString FromDemoDeck() {
    return QCoreApplication::translate(
        "MessageBar",
        "De plaatjes komen uit het demodeck dat bij het programma hoort, niet uit je eigen kaarten.");
}
QString FromDemoDeckFor(const QStringList& folders) {
    return QCoreApplication::translate("MessageBar",
                                       "Plaatjes die de kaartenmap mist, komen uit het demodeck: %1.")
        .arg(folders.join(QStringLiteral(", ")));
}

QString ChooseCardFolder() {
    return QCoreApplication::translate("MessageBar", "Kaartenmap kiezen…");
}
QString ViewInBrowser() {
    return QCoreApplication::translate("MessageBar", "Bekijk in browser");
}

// The folder is shown with the platform's separators, like the paths of PdfWritten and
// PictureWritten.
QString WebsiteFolderWritten(const QString& folder, const QString& pageName, qsizetype pictures) {
    return QCoreApplication::translate("MessageBar", "Klaargezet in %1: %2 en %3 plaatjes.")
        .arg(IsolatedName(QDir::toNativeSeparators(folder)), IsolatedName(pageName))
        .arg(pictures);
}

QString PdfWritten(const QString& fileName) {
    const QFileInfo file(fileName);
    return QCoreApplication::translate("MessageBar", "PDF bewaard in %1: %2.")
        .arg(IsolatedName(QDir::toNativeSeparators(file.absolutePath())), IsolatedName(file.fileName()));
}

QString PictureWritten(const QString& fileName) {
    const QFileInfo file(fileName);
    return QCoreApplication::translate("MessageBar", "Plaatje bewaard in %1: %2.")
        .arg(IsolatedName(QDir::toNativeSeparators(file.absolutePath())), IsolatedName(file.fileName()));
}

QString Open() {
    return QCoreApplication::translate("MessageBar", "Openen");
}
QString KeptPage() {
    return QCoreApplication::translate("MessageBar", "Er is een vorige pagina bewaard.");
}
QString RestorePage() {
    return QCoreApplication::translate("MessageBar", "Vorige pagina terughalen");
}

} // namespace MessageBarTexts

// The bar starts hidden, and its button stays hidden until a message comes with a function to run.
TMessageBar::TMessageBar(QWidget* parent)
    : QFrame(parent), m_label(new QLabel(this)), m_action(new QPushButton(this)),
      m_close(new QToolButton(this)) {
    setObjectName(QStringLiteral("MessageBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette colours = palette();
    // Its own palette, with black text, keeps the bar readable whatever the style's colours are.
    colours.setColor(QPalette::Window, QColor(0xFF, 0xF4, 0xCE));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    m_label->setObjectName(QStringLiteral("MessageBarText"));
    // Rich text, so the link markup added by ShowText works; the message itself is escaped there.
    m_label->setTextFormat(Qt::RichText);
    m_label->setWordWrap(true);
    // Links only respond to mouse and keys; the text cannot be selected or edited.
    m_label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_action->setObjectName(QStringLiteral("MessageBarAction"));
    // The window's keys stay with the page and the designed controls.
    m_action->setFocusPolicy(Qt::NoFocus);
    m_action->hide();
    m_close->setObjectName(QStringLiteral("MessageBarClose"));
    m_close->setText(QStringLiteral("×"));
    m_close->setToolTip(QCoreApplication::translate("MessageBar", "Sluiten"));
    m_close->setAutoRaise(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 3, 3, 3);
    layout->addWidget(m_label, 1);
    layout->addWidget(m_action);
    layout->addWidget(m_close);
    // Closed lets the window note the closed text, so the same message does not come back for the
    // same document.
    connect(m_close, &QToolButton::clicked, this, [this] {
        hide();
        Q_EMIT Closed();
    });
    connect(m_action, &QPushButton::clicked, this, [this] {
        // A copy: what the button does may say a new message, which replaces this one.
        const std::function<void()> run = m_run;
        if (run)
            run();
    });
    connect(m_label, &QLabel::linkActivated, this, [this](const QString& link) {
        // The page link does nothing once Say has cleared m_page.
        if (link == kCardFolderLink)
            Q_EMIT CardFolderAsked();
        else if (link == kPageLink && !m_page.isEmpty())
            QDesktopServices::openUrl(m_page);
    });
    hide();
}

// Clears any page link, so OfferPage must follow Say for the link to show.
void TMessageBar::Say(const QString& text, bool offerCardFolder, const TMessageAction& action) {
    m_text = text;
    m_run = action.Run;
    m_action->setText(action.Text);
    // The button shows only for an action with a function; its text alone does not show it.
    m_action->setVisible(bool(action.Run));
    m_offersCardFolder = offerCardFolder;
    m_page.clear();
    ShowText();
}

void TMessageBar::OfferPage(const QUrl& page) {
    m_page = page;
    ShowText();
}

void TMessageBar::ShowText() {
    // Escaped, so a name holding "<" or "&" shows as written and cannot add links.
    QString shown = m_text.toHtmlEscaped();
    if (m_offersCardFolder)
        shown += QStringLiteral(" (<a href=\"%1\">%2</a>)")
                     .arg(kCardFolderLink, MessageBarTexts::ChooseCardFolder());
    if (!m_page.isEmpty())
        shown += QStringLiteral(" <a href=\"%1\">%2</a>").arg(kPageLink, MessageBarTexts::ViewInBrowser());
    m_label->setText(shown);
    // raise keeps the bar above its sibling widgets, such as the display it lies over.
    show();
    raise();
}

bool TMessageBar::HasAction() const {
    return bool(m_run);
}

// Mirrors ShowText without markup. With the card-folder link, "X" becomes "X (" + the link's text
// + ")", and the browser link's text follows after a space.
QString TMessageBar::Text() const {
    QString text = m_offersCardFolder
                       ? m_text + QStringLiteral(" (") + MessageBarTexts::ChooseCardFolder() + u')'
                       : m_text;
    if (!m_page.isEmpty())
        text += u' ' + MessageBarTexts::ViewInBrowser();
    return text;
}

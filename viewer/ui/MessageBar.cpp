/*
 * Builds the message bar and its texts. Say and OfferPage only store the text, the card-folder
 * flag and the page, and ShowText rebuilds the label from all three. OfferPage must therefore
 * follow Say, which clears the page. The links carry fixed names that the label's linkActivated
 * handler maps to the CardFolderAsked signal or to opening the page in the desktop browser. Text
 * gives the same content without markup.
 */
#include "viewer/ui/MessageBar.h"

#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {
constexpr qsizetype kShownPaths = 3;
const QString kCardFolderLink = QStringLiteral("kaartenmap");
const QString kPageLink = QStringLiteral("bekijk");
} // namespace

namespace MessageBarTexts {

QString MissingPictures(const TPictureSearch& search) {
    // Example: with five of 36 missing, mid keeps the first three and "…" is appended; with two
    // missing, both are shown and nothing is added.
    QStringList shown = search.Missing.mid(0, kShownPaths);
    if (search.Missing.size() > kShownPaths)
        shown.append(QStringLiteral("…"));
    return QStringLiteral("%1 van %2 plaatjes niet gevonden: %3")
        .arg(search.Missing.size())
        .arg(search.Count())
        .arg(shown.join(QStringLiteral(", ")));
}

const QString FromDemoDeck = QStringLiteral(
    "De plaatjes komen uit het demodeck dat bij het programma hoort, niet uit je eigen kaarten.");
const QString ChooseCardFolder = QStringLiteral("Kaartenmap kiezen…");
const QString ViewInBrowser = QStringLiteral("Bekijk in browser");

QString WebsiteFolderWritten(const QString& folder, const QString& pageName, qsizetype pictures) {
    return QStringLiteral("Klaargezet in %1: %2 en %3 plaatjes.")
        .arg(QDir::toNativeSeparators(folder), pageName)
        .arg(pictures);
}

} // namespace MessageBarTexts

TMessageBar::TMessageBar(QWidget* parent)
    : QFrame(parent), m_label(new QLabel(this)), m_close(new QToolButton(this)) {
    setObjectName(QStringLiteral("MessageBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xFF, 0xF4, 0xCE));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    m_label->setObjectName(QStringLiteral("MessageBarText"));
    // Rich text so the links work; ShowText escapes the message itself, so a path containing '<'
    // or '&' is shown literally.
    m_label->setTextFormat(Qt::RichText);
    m_label->setWordWrap(true);
    m_label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_close->setObjectName(QStringLiteral("MessageBarClose"));
    m_close->setText(QStringLiteral("×"));
    m_close->setToolTip(QStringLiteral("Sluiten"));
    m_close->setAutoRaise(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 3, 3, 3);
    layout->addWidget(m_label, 1);
    layout->addWidget(m_close);
    // Closing only hides the bar; the next Say or OfferPage shows it again.
    connect(m_close, &QToolButton::clicked, this, [this] {
        hide();
        Q_EMIT Closed();
    });
    connect(m_label, &QLabel::linkActivated, this, [this](const QString& link) {
        if (link == kCardFolderLink)
            Q_EMIT CardFolderAsked();
        else if (link == kPageLink && !m_page.isEmpty())
            QDesktopServices::openUrl(m_page);
    });
    hide();
}

void TMessageBar::Say(const QString& text, bool offerCardFolder) {
    m_text = text;
    m_offersCardFolder = offerCardFolder;
    m_page.clear();
    ShowText();
}

void TMessageBar::OfferPage(const QUrl& page) {
    m_page = page;
    ShowText();
}

void TMessageBar::ShowText() {
    QString shown = m_text.toHtmlEscaped();
    if (m_offersCardFolder)
        shown += QStringLiteral(" (<a href=\"%1\">%2</a>)")
                     .arg(kCardFolderLink, MessageBarTexts::ChooseCardFolder);
    if (!m_page.isEmpty())
        shown += QStringLiteral(" <a href=\"%1\">%2</a>").arg(kPageLink, MessageBarTexts::ViewInBrowser);
    m_label->setText(shown);
    // raise puts the bar above its sibling widgets, so it stays visible over the display.
    show();
    raise();
}

QString TMessageBar::Text() const {
    // Follows ShowText's order: the message, then the card-folder link's words in parentheses,
    // then the page link's words.
    QString text = m_offersCardFolder
                       ? m_text + QStringLiteral(" (") + MessageBarTexts::ChooseCardFolder + u')'
                       : m_text;
    if (!m_page.isEmpty())
        text += u' ' + MessageBarTexts::ViewInBrowser;
    return text;
}

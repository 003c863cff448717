/*
 * Builds the help window's text and shows it. DesignedHelpLines translates the edition's designed
 * lines, and HelpKeyLines appends a key list built from the window's command actions, the keyboard
 * route and a fixed closing paragraph. TFormHelp puts the joined lines into a read-only memo whose
 * sizes, scroll bars and focus come from the window profile. ShowHelp centres the window on the
 * main window the first time it appears; after that it only shows it and brings it forward.
 */
#include "generator/ui/Help.h"

#include "decks/DeckRegistry.h"
#include "generator/core/DeckTable.h"
#include "generator/core/WindowKeys.h"
#include "generator/ui/ControlBuilder.h"
#include "generator/ui/WindowProfile.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {
constexpr int kWindowFontPixels = 12;
constexpr int kMemoFontPixels = 13;

// The line of kAfterKeys that names the decks' folders, from the registry.
const char* const kDeckFoldersLine = QT_TRANSLATE_NOOP(
    "TFormHelp", "de pagina en dan in de kaartenmap, een map met de sets van elk kaartspel (%1) die u");

// After the list of the keys: the grid's menu, and where the card pictures are looked for and how
// the user's own come there.
const char* const kAfterKeys[] = {
    QT_TRANSLATE_NOOP("TFormHelp",
                      "Deze opdrachten staan ook in het menu onder de rechtermuisknop in het raster."),
    QT_TRANSLATE_NOOP("TFormHelp",
                      "Dat menu heeft ook Legpatroon: de kaartachterkanten van een gangbare legging (3 of 5"),
    QT_TRANSLATE_NOOP(
        "TFormHelp",
        "kaarten op een rij, een vierkant, het Keltisch kruis, het Grand Tableau, ...) met de soort"),
    QT_TRANSLATE_NOOP("TFormHelp",
                      "code die haar tekent; daarna Kaarten trekken of zelf de kaarten intypen."),
    QT_TRANSLATE_NOOP(
        "TFormHelp",
        "Een leggingbestand schrijft een omgekeerde kaart als 13r; de code draait haar plaatje om"),
    QT_TRANSLATE_NOOP("TFormHelp", "en zet (omgekeerd) achter haar naam."),
    "",
    QT_TRANSLATE_NOOP(
        "TFormHelp",
        "Kaartplaatjes: de code noemt ze als map/set/nummer (len/leno1/01.jpg). Vistarel zoekt ze naast"),
    kDeckFoldersLine,
    QT_TRANSLATE_NOOP("TFormHelp", "in Vistarel kiest met \"Kaartenmap kiezen\u2026\"."),
    QT_TRANSLATE_NOOP(
        "TFormHelp",
        "\"Eigen kaarten toevoegen\u2026\" in het menu onder de rechtermuisknop in het beeld van Vistarel"),
    QT_TRANSLATE_NOOP(
        "TFormHelp",
        "vult de kaartenmap uit een map met uw eigen plaatjes, hoe die ook heten (01.jpg, 01 Ruiter.jpg,"),
    QT_TRANSLATE_NOOP("TFormHelp",
                      "The Fool.png), en zet elk plaatje als het nummer van zijn kaart in de juiste set."),
};

QString KeyLine(const QStringList& keys, const QString& text) {
    return QStringLiteral("  ") + ListedKeys(keys) + QStringLiteral("  ") + text;
}

// The line that names the deck's picture folder holds the deck's folder and last card: it is matched
// by its form, and those two go into the translated form.
QString PictureFolderLine(const QString& line) {
    // %1 and %2 in the template mark the folder and the last card; the pattern assumes %1 comes
    // before %2.
    const QString dutch = QString::fromUtf8(kPictureFolderHelp);
    const qsizetype folder = dutch.indexOf(QLatin1String("%1"));
    const qsizetype last = dutch.indexOf(QLatin1String("%2"));
    // Built once on the first call: the folder becomes a run of non-spaces, the last card a run of
    // digits, and the text around them must match literally.
    static const QRegularExpression form(
        QRegularExpression::escape(dutch.left(folder)) + QStringLiteral("(\\S+)") +
        QRegularExpression::escape(dutch.mid(folder + 2, last - folder - 2)) + QStringLiteral("(\\d+)") +
        QRegularExpression::escape(dutch.mid(last + 2)));
    const QRegularExpressionMatch match = form.match(line);
    // A line of any other form is passed on unchanged.
    if (!match.hasMatch())
        return line;
    // Only the matched span is replaced. A line naming folder len/leno1 and last card 78 gives the
    // translated template with %1 = len/leno1 and %2 = 78, and the text around the span stays.
    return line.left(match.capturedStart()) +
           TFormHelp::tr(kPictureFolderHelp).arg(match.captured(1), match.captured(2)) +
           line.mid(match.capturedEnd());
}
} // namespace

QStringList HelpKeyLines(const QList<QAction*>& commands) {
    // The leading empty string puts a blank line between the designed text and the key list.
    QStringList lines = {QString(), TFormHelp::tr("Toetsen, naast de knoppen:")};
    for (const QAction* command : commands) {
        // The menu's "Legging bewaren…" asks for a file; in the list it is the command's name.
        QString name = command->text();
        // Drops a trailing ellipsis, so "Legging bewaren…" is listed as "Legging bewaren".
        if (name.endsWith(u'\u2026'))
            name.chop(1);
        // The action's data holds its TWindowCommand as an int; the line joins that command's keys
        // with the action's text and its what's-this text.
        lines << KeyLine(WindowKeysOf(TWindowCommand(command->data().toInt())).Keys,
                         name + QStringLiteral(": ") + command->whatsThis());
    }
    lines << KeyLine(KeyboardRouteKeys(),
                     TFormHelp::tr("het raster uit naar de andere knoppen, en weer terug"));
    // The deck-folders entry is recognised by its pointer and gets the registry's folders joined
    // with ", ". An empty entry stays an empty line without a lookup.
    for (const char* line : kAfterKeys)
        lines << (line == kDeckFoldersLine ? TFormHelp::tr(line).arg(DeckFolders().join(QStringLiteral(", ")))
                  : *line                  ? TFormHelp::tr(line)
                                           : QString());
    return lines;
}

QStringList DesignedHelpLines(const QStringList& designed) {
    QStringList lines;
    // Blank or whitespace-only lines are kept as they are. Other lines are looked up by their
    // UTF-8 text and then checked for the picture-folder form.
    for (const QString& line : designed)
        lines << (line.trimmed().isEmpty() ? line
                                           : PictureFolderLine(TFormHelp::tr(line.toUtf8().constData())));
    return lines;
}

TFormHelp::TFormHelp(const QStringList& lines, const TWindowProfile& window, QWidget* mainForm)
    : QWidget(mainForm, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("FormHelp"));
    setWindowTitle(tr("Help Info"));
    setFont(PixelFont(QStringLiteral("Segoe UI"), kWindowFontPixels));
    setFixedSize(window.HelpClientSize);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(window.HelpMemoGeometry);
    Memo1->setFont(PixelFont(QStringLiteral("Segoe UI"), kMemoFontPixels));
    Memo1->setReadOnly(true);
    // One profile flag turns both scroll bars on or off together.
    const Qt::ScrollBarPolicy bars =
        window.HelpMemoScrollBars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    Memo1->setVerticalScrollBarPolicy(bars);
    Memo1->setHorizontalScrollBarPolicy(bars);
    // With a horizontal scroll bar the lines keep their own breaks; without one they wrap.
    Memo1->setLineWrapMode(window.HelpMemoScrollBars ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    // Without the profile's tab stop, the memo takes focus only from a click.
    Memo1->setFocusPolicy(window.HelpMemoTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    Memo1->setPlainText(lines.join(u'\n'));

    btSluit = new QPushButton(tr("Sluit"), this);
    btSluit->setObjectName(QStringLiteral("btSluit"));
    btSluit->setGeometry(window.HelpButtonGeometry);
    connect(btSluit, &QPushButton::clicked, this, &TFormHelp::btSluitClick);
}

void TFormHelp::ShowHelp() {
    if (!isVisible()) {
        // With no parent the window is never centred. For a main frame of 800×600 at (100,100),
        // the centre is (499,399), so a 400×300 help window moves to (299,249).
        if (!m_placedOnce && parentWidget()) {
            // Centred on the main window the first time; afterwards where the user left it.
            const QRect main = parentWidget()->frameGeometry();
            move(main.center() - QPoint(width() / 2, height() / 2));
            m_placedOnce = true;
        }
        show();
    }
    // These also run when the window is already visible, so a second request brings it forward.
    raise();
    activateWindow();
}

void TFormHelp::btSluitClick() {
    close();
}

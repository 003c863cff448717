#include "generator/ui/Help.h"

#include "generator/ui/ControlBuilder.h"
#include "generator/ui/WindowProfile.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {
constexpr int kWindowFontPixels = 12;
constexpr int kMemoFontPixels = 13;

// The keys of the window beyond its buttons, as README's key table has them, after the designed text;
// then where the card pictures are looked for and how the user's own come there.
const char* const kKeyLines[] = {
    "",
    "Toetsen, naast de knoppen:",
    "  Ctrl+Z  Ongedaan maken: de laatste wijziging van het raster terug",
    "  Ctrl+Y, Ctrl+Shift+Z  Opnieuw: wat ongedaan is gemaakt, weer doen",
    "  Ctrl+Shift+R  Vorige legging terughalen: het raster van de vorige keer, met zijn soort code",
    "  Ctrl+R  Kaarten trekken: een willekeurige kaart in elke kaartachterkant van het raster",
    "  Ctrl+Alt+R  Kaarten trekken, ook omgekeerd: zo, en elke kaart met kans een half omgekeerd",
    "  Ctrl+T  Omgekeerd: de kaart van de cel omdraaien (13r is kaart 13 omgekeerd; ook de toets r)",
    "  Ctrl+S  Legging bewaren: het raster als leggingbestand, met zijn soort code",
    "  Ctrl+O  Legging openen: een leggingbestand in het raster",
    "  Ctrl+Enter  Toon in Vistarel: de code kopi\u00EBren zoals Enter, en tonen in Vistarel",
    "  Ctrl+Tab, Ctrl+Shift+Tab  het raster uit naar de andere knoppen, en weer terug",
    "Deze opdrachten staan ook in het menu onder de rechtermuisknop in het raster.",
    "Dat menu heeft ook Legpatroon: de kaartachterkanten van een gangbare legging (3 of 5",
    "kaarten op een rij, een vierkant, het Keltisch kruis, het Grand Tableau, ...) met de soort",
    "code die haar tekent; daarna Kaarten trekken of zelf de kaarten intypen.",
    "Een leggingbestand schrijft een omgekeerde kaart als 13r; de code draait haar plaatje om",
    "en zet (omgekeerd) achter haar naam.",
    "",
    "Kaartplaatjes: de code noemt ze als map/set/nummer (len/leno1/01.jpg). Vistarel zoekt ze naast",
    "de pagina en dan in de kaartenmap, een map met de sets van elk kaartspel (tar, len, spk) die u",
    "in Vistarel kiest met \"Kaartenmap kiezen\u2026\".",
    "\"Eigen kaarten toevoegen\u2026\" in het menu onder de rechtermuisknop in het beeld van Vistarel",
    "vult de kaartenmap uit een map met uw eigen plaatjes, hoe die ook heten (01.jpg, 01 Ruiter.jpg,",
    "The Fool.png), en zet elk plaatje als het nummer van zijn kaart in de juiste set.",
};
} // namespace

QStringList HelpKeyLines() {
    QStringList lines;
    for (const char* line : kKeyLines)
        lines << QString::fromUtf8(line);
    return lines;
}

TFormHelp::TFormHelp(const QStringList& helpLines, const TWindowProfile& window, QWidget* mainForm)
    : QWidget(mainForm, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("FormHelp"));
    setWindowTitle(QStringLiteral("Help Info"));
    setFont(PixelFont(QStringLiteral("Segoe UI"), kWindowFontPixels));
    setFixedSize(window.HelpClientSize);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(window.HelpMemoGeometry);
    Memo1->setFont(PixelFont(QStringLiteral("Segoe UI"), kMemoFontPixels));
    Memo1->setReadOnly(true);
    const Qt::ScrollBarPolicy bars =
        window.HelpMemoScrollBars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    Memo1->setVerticalScrollBarPolicy(bars);
    Memo1->setHorizontalScrollBarPolicy(bars);
    // With a horizontal scroll bar the lines keep their own breaks; without one they wrap.
    Memo1->setLineWrapMode(window.HelpMemoScrollBars ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    Memo1->setFocusPolicy(window.HelpMemoTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    Memo1->setPlainText((helpLines + HelpKeyLines()).join(u'\n'));

    btSluit = new QPushButton(QStringLiteral("Sluit"), this);
    btSluit->setObjectName(QStringLiteral("btSluit"));
    btSluit->setGeometry(window.HelpButtonGeometry);
    connect(btSluit, &QPushButton::clicked, this, &TFormHelp::btSluitClick);
}

void TFormHelp::ShowHelp() {
    if (!isVisible()) {
        if (!m_placedOnce && parentWidget()) {
            // Centred on the main window the first time; afterwards where the user left it.
            const QRect main = parentWidget()->frameGeometry();
            move(main.center() - QPoint(width() / 2, height() / 2));
            m_placedOnce = true;
        }
        show();
    }
    raise();
    activateWindow();
}

void TFormHelp::btSluitClick() {
    close();
}

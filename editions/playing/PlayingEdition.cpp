/*
 * Puts together the Ludaven edition. MakeProfile fills an output profile with seven code kinds,
 * the header and tail texts, three lay patterns, the help text and the card list. PlayingEdition
 * binds that profile to the deck table of the spk deck. Both objects are function-local statics
 * built on the first call. The help text takes its picture-folder line from the same deck object
 * as the table.
 */
#include "editions/playing/PlayingEdition.h"

#include "decks/DeckRegistry.h"
#include "editions/playing/HouseCharts.h"
#include "generator/core/CommonKinds.h"
#include "generator/core/HelpLines.h"
#include "generator/core/Presets.h"

namespace {
TOutputProfile MakeProfile(const TDeck& cards) {
    // Starts from the profile NamedOutputProfile makes for this name and version. The fields set
    // below replace its values, and p.WindowCaption is read from it when the help lines are made.
    TOutputProfile p = NamedOutputProfile(QStringLiteral("Ludaven"), QStringLiteral("2.0"));
    // Each item pairs the selector text with the title line written into the generated code.
    // HoroscopeCircleItem is the only one given a question, kCircleQuestion.
    p.KindItems = {
        CardsNamesItem(QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Kaarten + Namen ")),
                       QStringLiteral("<br>Speelkaarten / ")),
        PyramidNamesItem(QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Pyramide + Namen")),
                         QStringLiteral("<br>Speelkaart PIRAMIDE / ")),
        CardsTableItem(QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Kaarten in Tabel (transp)")),
                       QStringLiteral("<br>Speelkaarteen Tabel / ")),
        HouseChart32Item(QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Huizenkaart 32 + Trefw.4x8")),
                         QStringLiteral("<br>Speelkaart 32 Huizenkaart / ")),
        HouseChart36Item(QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Huizenkaart 36 + Trefw.4x9")),
                         QStringLiteral("<br>Speelkaart 36 Huizenkaart (1883) / ")),
        HoroscopeCircleItem(QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Horoscoop Cirkel 12+1")),
                            QStringLiteral("<br>Speelkaart Horoscoopcirkel / "), kCircleQuestion),
        AstroHoroscopeItem(QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Astro-Horoscoop 3x12")),
                           QStringLiteral("<br>Speelkaart Astro-Horoscoop Extra / ")),
    };
    // The HTML and text headers differ only in the capital of "Legging".
    p.NamesHtmlHeader = QStringLiteral("Speelkaart legging: ");
    p.NamesTextHeader = QStringLiteral("Speelkaart Legging: ");
    // Ludaven closes the cards-and-names and pyramid codes with a break and ends the names output
    // with a bare line break.
    p.CardsNamesTail = QStringLiteral("<br>\r\n");
    p.PyramidTail = QStringLiteral("<br>\r\n");
    p.NamesOutputTail = QStringLiteral("\r\n");
    // Only the three plain lay patterns; the crosses and horseshoe of the tarot edition are not
    // offered here.
    p.LayPatterns = {ThreeCardLine(), FiveCardLine(), ThreeByThreeSquare()};
    // Set to None, where the tarot edition uses FillFields.
    p.ClearExtras = TClearExtras::None;
    // EditionHelpLines gets the picture-folder line first, then the body lines, an empty third
    // list and the window caption. The empty QStringLiteral("") in the body is an empty line of
    // that list.
    p.HelpLines = EditionHelpLines(
        QStringLiteral("  ") + PictureFolderHelpText(cards),
        {
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "  Eventueel kun je vooraf een aantal 0-waarden invullen: Rij/Kolom.")),
            QStringLiteral(
                QT_TRANSLATE_NOOP("TFormHelp", "  Er worden 6 Htmlcodes gegenereerd voor in een webpagina:")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "  1) Max 12x12 Kaarten gescheiden door een spatie + Kaartnamen apart.")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "  2) De Piramide maak je zonder 0-Waarden. Lege vakjes doen niet mee.")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "  3) Huizenkaart tabel voor 4 rijen van 8 kaarten voor een 32-kaartspel.")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "     Deze Tabel toont 32 trefwoorden en hun nummers bij de kaartposities.")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "  4) Huizenkaart tabel (1833) voor 4 rijen van 9 kaarten voor 36 kaarten.")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "     Deze Tabel toont 36 trefwoorden en hun nummers bij de kaartposities.")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "  5) Horoscoop Cirkel van 12+1 kaarten in overlappende tabel.")),
            QStringLiteral(
                QT_TRANSLATE_NOOP("TFormHelp", "     Vul de nummers in volgens het voorgestelde patroon!")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "  6) Horoscoop van 36 kaarten + Trefwoord. Gebruik 7 rijen + 7 kolommen,")),
            QStringLiteral(QT_TRANSLATE_NOOP("TFormHelp",
                                             "     Maak 4 blokken gescheiden met een kruis door 0-Waardes.")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "     Leg de kaarten in cirkels van binnen naar buiten, begin in Huis 1.")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "     Maak gebruik van het voorgestelde patroon om de nummers in te vullen.")),
            QStringLiteral(""),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp",
                "  (N.B. Let zelf op dat je het juiste aantal kaarten invult bij de tabellen.)")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "  Wil je een lege ruimte tussen de kaarten? Vul dan een 0-waarde in!")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "  Lege cellen voor, achter of tussen de getallen worden genegeerd!")),
        },
        {}, p.WindowCaption);
    // Four columns of thirteen, numbered 1 to 52 in the same suit order as the deck names: Harten,
    // Klaver, Ruiten, Schoppen. The trailing empty QString adds one more, empty, line.
    p.CardListLines = {
        QStringLiteral("01) Harten 1  | 14) Klaver 1   | 27) Ruiten 1   | 40) Schopp 1"),
        QStringLiteral("02) Harten 2  | 15) Klaver 2   | 28) Ruiten 2   | 41) Schopp 2"),
        QStringLiteral("03) Harten 3  | 16) Klaver 3   | 29) Ruiten 3   | 42) Schopp 3"),
        QStringLiteral("04) Harten 4  | 17) Klaver 4   | 30) Ruiten 4   | 43) Schopp 4"),
        QStringLiteral("05) Harten 5  | 18) Klaver 5   | 31) Ruiten 5   | 44) Schopp 5"),
        QStringLiteral("06) Harten 6  | 19) Klaver 6   | 32) Ruiten 6   | 45) Schopp 6"),
        QStringLiteral("07) Harten 7  | 20) Klaver 7   | 33) Ruiten 7   | 46) Schopp 7"),
        QStringLiteral("08) Harten 8  | 21) Klaver 8   | 34) Ruiten 8   | 47) Schopp 8"),
        QStringLiteral("09) Harten 9  | 22) Klaver 9   | 35) Ruiten 9   | 48) Schopp 9"),
        QStringLiteral("10) Harten 10 | 23) Klaver 10 | 36) Ruiten 10 | 49) Schopp 10"),
        QStringLiteral("11) Harten Bo.| 24) Klaver Bo.| 37) Ruiten Bo.| 50) Schopp Bo."),
        QStringLiteral("12) Harten Vr.| 25) Klaver Vr.| 38) Ruiten Vr. | 51) Schopp Vr."),
        QStringLiteral("13) Harten Hr.| 26) Klaver Hr.| 39) Ruiten Hr. | 52) Schopp Hr."),
        QString(),
    };
    return p;
}
} // namespace

const TEdition& PlayingEdition() {
    // The deck whose pictures this edition names.
    static const TDeck& cards = DeckIn(u"spk");
    // Static locals in one function are initialised in declaration order on the first call. So
    // cards is bound before edition uses it for both the deck table and the help text.
    static const TEdition edition(MakeDeckTable(cards), MakeProfile(cards));
    return edition;
}

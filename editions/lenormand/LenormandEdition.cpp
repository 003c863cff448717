/*
 * Puts together the Lenormand edition from the registry's "len" deck and an output profile with
 * eight kinds of HTML output, five lay patterns and the help text. MakeProfile starts from a named
 * default profile and replaces its items, headers, pyramid tail, patterns, clearing extras and
 * help; the Magic Card tails are left to TMagicCardEdition. LenormandEdition builds the deck and
 * the edition once and hands out the same object on every call.
 */
#include "editions/lenormand/LenormandEdition.h"

#include "decks/DeckRegistry.h"
#include "editions/lenormand/GrandTableau.h"
#include "editions/lenormand/MagicCard.h"
#include "editions/lenormand/YearOverview.h"
#include "generator/core/CommonKinds.h"
#include "generator/core/HelpLines.h"
#include "generator/core/Presets.h"

// The question given to the horoscope circle item, with "\r" breaking its lines: it asks whether
// to clear the cells and make the example pattern that its lines describe.
const QString kCircleQuestionLenormand =
    QStringLiteral("Cellen wissen en voorbeeldpatroon maken?\r"
                   "Vul de kaartnummers precies in op dit patroon.\r"
                   "Huis 1 is links op regel 4, vul in naar beneden en ga\r"
                   "in een cirkel opzij en weer omhoog tot die rond is.\r"
                   "De blauwe cel op 0 laten staan als je die niet wilt.\r");

namespace {
// `cards` only feeds the picture folder help line; the items and patterns are the same for any
// deck passed in.
TOutputProfile MakeProfile(const TDeck& cards) {
    // Fields that are not set below keep what NamedOutputProfile gives them, including the
    // WindowCaption that is passed on with the help.
    TOutputProfile p = NamedOutputProfile(QStringLiteral("Corbalin"), QStringLiteral("5.0"));
    p.KindItems = {
        CardsNamesItem(QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Kaarten + Namen")),
                       QStringLiteral("<br>Lenormand Kaarten / ")),
        PyramidNamesItem(QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Pyramide + Namen")),
                         QStringLiteral("<br>Lenormand PIRAMIDE / ")),
        CardsTableItem(QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Kaarten in Tabel (transp)")),
                       QStringLiteral("<br>Lenormand Tabel / ")),
        GrandTableauItem(QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Grand Tableau 4x9 + Nr.")),
                         QStringLiteral("<br>Lenormand Grand Tableau + numrs. / ")),
        GrandTableauHousesItem(QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "GrT. 4x9 + Nr.+ Huizen")),
                               QStringLiteral("<br>Lenormand 36 Huizenkaart + Titels. / ")),
        HoroscopeCircleItem(QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Horoscoop Cirkel 12+1")),
                            QStringLiteral("<br>Lenormand Horoscoopcirkel / "), kCircleQuestionLenormand),
        AstroHoroscopeItem(QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Astro-Horoscoop 3x12")),
                           QStringLiteral("<br>Lenormand Astro-Horoscoop Extra / ")),
        YearOverviewItem(QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Jaaroverzicht 3x12")),
                         QStringLiteral("<br>Lenormand Jaaroverzicht / ")),
    };
    // The HTML and plain-text headers differ only in the case of "Legging".
    p.NamesHtmlHeader = QStringLiteral("Lenormand legging: ");
    p.NamesTextHeader = QStringLiteral("Lenormand Legging: ");
    // CardsNamesTail and NamesOutputTail carry the Magic Card: TMagicCardEdition builds them per scan.
    p.PyramidTail = QStringLiteral("</td></tr>\r\n");
    // The last row of the 4 x 8 + 4 starts with two blue backs, so that its four cards stand in the
    // middle of the table.
    p.LayPatterns = {
        {QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Grand Tableau 4 \u00D7 9")), kGrandTableau,
         QStringList(4, QStringLiteral("000000000"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Grand Tableau 4 \u00D7 8 + 4")),
         kCardsTable,
         {QStringLiteral("00000000"), QStringLiteral("00000000"), QStringLiteral("00000000"),
          QStringLiteral("00000000"), QStringLiteral("--0000")}},
        ThreeCardLine(),
        FiveCardLine(),
        ThreeByThreeSquare(),
    };
    p.ClearExtras = TClearExtras::MagicCardLabel;
    // Passes the intro (a space plus the picture folder text for `cards`), then the numbered
    // lines, where the empty string gives a blank line before the closing note, then the Magic
    // Card line in its own list, and last the window caption.
    p.HelpLines = EditionHelpLines(
        QStringLiteral(" ") + PictureFolderHelpText(cards),
        {
            QStringLiteral(
                QT_TRANSLATE_NOOP("TFormHelp", "  Er worden 8 Htmlcodes gegenereerd voor in een webpagina:")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "  1) Max 12x12 Kaarten gescheiden door een spatie + Kaartnamen apart.")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "  2) De Piramide maak je zonder 0-Waarden. Lege vakjes doen niet mee.")),
            QStringLiteral(QT_TRANSLATE_NOOP("TFormHelp",
                                             "  3) Grote Legging voor 4x8+4 of meer kaarten zonder tabel.")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "     Je kunt alle vakjes gebruiken. Vul een 0-waarde in als je een")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "     lege ruimte kaarten wilt bijv: 0 0 11 22 33 4 in de laatste rij.")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "     Lege cellen voor, achter of tussen de getallen worden genegeerd!")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "  4) Grote Legging voor 4x9 kaarten in tabelvorm met nummers.")),
            QStringLiteral(
                QT_TRANSLATE_NOOP("TFormHelp", "     Deze optie toont de nummers 1 t/m 36 onder de vakjes.")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "  5) Huizenkaart tabel voor 4 rijen van 9 kaarten vlgs de 36 Huizen-legging.")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "     Deze Tabel toont 36 trefwoorden en hun nummers bij de kaartposities.")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "  6) Horoscoop Cirkel van 12+1 kaarten in overlappende tabel.")),
            QStringLiteral(
                QT_TRANSLATE_NOOP("TFormHelp", "     Vul de nummers in volgens het voorgestelde patroon!")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "     Huis 1 is regel 4, ga naar beneden en rechtsom weer omhoog")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "  7) Astro-Horoscoop van 36 kaarten + Trefwoorden met voorbeeldpatroon.")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "     Gebruik hiervoor 7 Rijen + 7 Kolommen volgens het patroon of")),
            QStringLiteral(QT_TRANSLATE_NOOP("TFormHelp",
                                             "     Maak 4 blokken gescheiden met een kruis door 0-Waardes.")),
            QStringLiteral(
                QT_TRANSLATE_NOOP("TFormHelp", "     Leg de kaarten per 3 of in cirkels, begin in Huis 1.")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "  8) Jaarlegging van 36 kaarten + Maandnamen. Zie vorige legging 7:")),
            QStringLiteral(QT_TRANSLATE_NOOP("TFormHelp",
                                             "     Maak 4 blokken gescheiden met een kruis door 0-Waardes.")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "     Linksboven = Januari met 3 kaartjes, vul verder in naar beneden")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "     dan opzij en weer naar boven. Of gebruik het voorbeeldpatroon.")),
            QStringLiteral(""),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "  (N.B. Let op dat je het juiste aantal kaarten invult bij de tabellen.)")),
        },
        {
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "  Magic Card: Als extraatje worden alle ingevoerde kaarten uitgeteld.")),
        },
        p.WindowCaption);
    return p;
}
} // namespace

// Function-local statics: `cards` is initialised before `edition` because it is declared first,
// and both are set up only on the first call. A registry without "len" stops the program there.
const TEdition& LenormandEdition() {
    // The deck whose pictures this edition names.
    static const TDeck& cards = DeckIn(u"len");
    // The deck table and the profile are both built from the same registry deck, which ties the
    // card names to the picture folder named in the help.
    static const TMagicCardEdition edition(MakeDeckTable(cards), MakeProfile(cards));
    return edition;
}

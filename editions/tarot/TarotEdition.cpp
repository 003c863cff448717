/*
 * Puts together the Miravox edition. MakeProfile fills an output profile with six code kinds, the
 * names headers and tails, and four lay patterns. It also adds the help text and the card list.
 * TarotEdition binds the profile to the deck table of the tar deck. Both objects are
 * function-local statics built on the first call, and the help text's picture-folder line comes
 * from the same deck as the table.
 */
#include "editions/tarot/TarotEdition.h"

#include "decks/DeckRegistry.h"
#include "editions/tarot/TwelveHouses.h"
#include "generator/core/CommonKinds.h"
#include "generator/core/HelpLines.h"
#include "generator/core/Presets.h"

namespace {
TOutputProfile MakeProfile(const TDeck& cards) {
    TOutputProfile p = NamedOutputProfile(QStringLiteral("Miravox"), QStringLiteral("5.0"));
    // TwelveHousesItem takes the place of the two house charts of the playing-card edition.
    // HoroscopeCircleItem is again the only item given a question.
    p.KindItems = {
        CardsNamesItem(QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Kaarten + Namen")),
                       QStringLiteral("<br>Tarotkaarten + Namen / ")),
        PyramidNamesItem(QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Piramide + Namen")),
                         QStringLiteral("<br>Tarot PIRAMIDE + Namen / ")),
        CardsTableItem(QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Kaarten in Tabel (transp.)")),
                       QStringLiteral("<br>Tarotkaarten Tabel / ")),
        TwelveHousesItem(QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "12 Huizen Astro 2x6 + Trefw.")),
                         QStringLiteral("<br>Tarot 12 Horoscoop Huizen / ")),
        HoroscopeCircleItem(QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Horoscoop Cirkel 12+1")),
                            QStringLiteral("<br>Tarot Horoscoop Cirkel / "), kCircleQuestion),
        AstroHoroscopeItem(QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Astro-Horoscoop 3x12")),
                           QStringLiteral("<br>Tarot Astro-Horoscoop Extra / ")),
    };
    // Both headers are the same text here, while Ludaven varies the capitalisation between them.
    p.NamesHtmlHeader = QStringLiteral("Tarot legging: ");
    p.NamesTextHeader = QStringLiteral("Tarot legging: ");
    // Miravox closes the cards-and-names code with two breaks and the pyramid with "</td></tr>",
    // and adds nothing after the names outputs.
    p.CardsNamesTail = QStringLiteral("<br><br>\r\n");
    p.PyramidTail = QStringLiteral("</td></tr>\r\n");
    p.NamesOutputTail = QString();
    // The crosses and the horseshoe keep their shape in the cards table through blue backs in their
    // gaps: the Celtic cross with the crossing card under the heart and the staff on the right, from
    // 7 at the bottom to 10 at the top; the horseshoe as an arch.
    p.LayPatterns = {
        ThreeCardLine(),
        {QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Keltisch kruis")),
         kCardsTable,
         {QStringLiteral("-0--0"), QStringLiteral("000-0"), QStringLiteral("-0--0"),
          QStringLiteral("-0--0")}},
        {QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Kruis van 5")),
         kCardsTable,
         {QStringLiteral("-0"), QStringLiteral("000"), QStringLiteral("-0")}},
        {QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Hoefijzer van 7")),
         kCardsTable,
         {QStringLiteral("-000"), QStringLiteral("0---0"), QStringLiteral("0---0")}},
    };
    // Set to FillFields, where Ludaven uses None.
    p.ClearExtras = TClearExtras::FillFields;
    // Same call shape as Ludaven: the picture-folder line, the body lines, an empty third list,
    // and the caption taken from the named profile.
    p.HelpLines = EditionHelpLines(
        QStringLiteral("  ") + PictureFolderHelpText(cards),
        {
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "  Vooraf kunnen alvast rijen/kolommen met 0-waarden worden gevuld.")),
            QStringLiteral(
                QT_TRANSLATE_NOOP("TFormHelp", "  Er worden 6 Htmlcodes gegenereerd voor in een webpagina:")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "  1) Voor Kaarten gescheiden door een spatie + Kaartnamen apart.")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "  2) De Piramide maak je zonder 0-Waarden. Lege vakjes doen niet mee.")),
            QStringLiteral(QT_TRANSLATE_NOOP("TFormHelp", "  3) Kaarten in een transparante tabel.")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "  4) 12 Huizen: vul op Rij 1 + 2 de numrs. van 2x6 kaarten in.")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "  5) Horoscoop Cirkel van 12+1 kaarten in overlappende tabel.")),
            QStringLiteral(
                QT_TRANSLATE_NOOP("TFormHelp", "     Vul de nummers in volgens het voorgestelde patroon!")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "  6) Horoscoop van 36 kaarten + titels. Gebruik 7 rijen + 7 kolommen,")),
            QStringLiteral(QT_TRANSLATE_NOOP("TFormHelp",
                                             "     Maak 4 blokken gescheiden met een kruis van 0-Waardes.")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "TFormHelp", "     Leg de kaarten in cirkels van binnen naar buiten, begin in Huis 1.")),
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
    // The majors are numbered 01-22 in the deck's order, with the Fool last. The minors follow in
    // four columns: Bekers 23-36, Staven 37-50, Munten 51-64 and Zwaarden 65-78. After the
    // fourteenth line only the majors continue.
    p.CardListLines = {
        QStringLiteral(
            "01) De Magiër        23) Bek.Aas        37) Sta.Aas       51) Mun.Aas       65) Zwd.Aas"),
        QStringLiteral(
            "02) Piesteres          24) Bek.Twee     38) Sta.Twee    52) Mun.Twee    66) Zwd.Twee"),
        QStringLiteral(
            "03) Keizerin            25) Bek.Drie        39) Sta.Drie      53) Mun.Drie      67) Zwd.Drie"),
        QStringLiteral(
            "04) Heerser            26) Bek.Vier        40) Sta.Vier      54) Mun.Vier       68) Zwd.Vier"),
        QStringLiteral(
            "05) Hogepriester    27) Bek.Vijf         41) Sta.Vijf       55) Mun.Vijf        69) Zwd.Vijf"),
        QStringLiteral(
            "06) Keuze               28) Bek.Zes        42) Sta.Zes       56) Mun.Zes       70) Zwd.Zes"),
        QStringLiteral("07) Zegewagen      29) Bek.Zeven   43) Sta.Zeven   57) Mun.Zeven   71) Zwd.Zeven"),
        QStringLiteral(
            "08) Kracht              30) Bek.Acht      44) Sta.Acht      58) Mun.Acht      72) Zwd.Acht"),
        QStringLiteral("09) Kluizenaar        31) Bek.Negen   45) Sta.Negen   59) Mun.Negen   73) Zwd.Negen"),
        QStringLiteral(
            "10) Rad v.Fortuin  32) Bek.Tien       46) Sta.Tien       60) Mun.Tien      74) Zwd.Tien"),
        QStringLiteral("11) Gerechtigheid  33) Bek.Page     47) Sta.Page      61) Mun.Page     75) Zwd.Page"),
        QStringLiteral(
            "12) Gehangene      34) Bek.Ridder   48) Sta.Ridder   62) Mun.Ridder   76) Zwd.Ridder"),
        QStringLiteral(
            "13) Dood                35) Bek.Vrouw   49) Sta.Vrouw    63) Mun.Vrouw   77) Zwd.Vrouw"),
        QStringLiteral(
            "14) Gematigdheid   36) Bek.Heer     50) Sta.Heer      64) Mun.Heer      78) Zwd.Heer"),
        QStringLiteral("15) Duivel"),
        QStringLiteral("16) Toren"),
        QStringLiteral("17) Ster"),
        QStringLiteral("18) Maan"),
        QStringLiteral("19) Zon"),
        QStringLiteral("20) Oordeel"),
        QStringLiteral("21) Wereld"),
        QStringLiteral("22) Dwaas"),
    };
    return p;
}
} // namespace

const TEdition& TarotEdition() {
    // The deck whose pictures this edition names.
    static const TDeck& cards = DeckIn(u"tar");
    // Declaration order ensures cards is bound before edition reads it on the first call.
    static const TEdition edition(MakeDeckTable(cards), MakeProfile(cards));
    return edition;
}

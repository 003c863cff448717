#include "LenormandEdition.h"

#include "GrandTableau.h"
#include "MagicCard.h"
#include "Presets.h"
#include "YearOverview.h"
#include "decks/DeckRegistry.h"

namespace {
// The deck whose pictures this edition names.
const TDeck& Cards() {
    return DeckIn(u"len");
}

TEditionProfile MakeProfile() {
    TEditionProfile p;
    p.WindowCaption = QStringLiteral("Corbalin vs 5.0");
    p.ApplicationTitle = QStringLiteral("Corbalin");
    p.Version = QStringLiteral("5.0");
    p.KindItems = {
        {QStringLiteral("Kaarten + Namen"),
         TCodeKind::ckCardsNames,
         QStringLiteral("<br>Lenormand Kaarten / "),
         QStringLiteral("cards-names"),
         {}},
        {QStringLiteral("Pyramide + Namen"),
         TCodeKind::ckPyramidNames,
         QStringLiteral("<br>Lenormand PIRAMIDE / "),
         QStringLiteral("pyramid-names"),
         {}},
        {QStringLiteral("Kaarten in Tabel (transp)"),
         TCodeKind::ckCardsTable,
         QStringLiteral("<br>Lenormand Tabel / "),
         QStringLiteral("cards-table"),
         {}},
        {QStringLiteral("Grand Tableau 4x9 + Nr."),
         TCodeKind::ckGrandTableau,
         QStringLiteral("<br>Lenormand Grand Tableau + numrs. / "),
         QStringLiteral("grand-tableau"),
         {}},
        {QStringLiteral("GrT. 4x9 + Nr.+ Huizen"),
         TCodeKind::ckGrandTableauHouses,
         QStringLiteral("<br>Lenormand 36 Huizenkaart + Titels. / "),
         QStringLiteral("grand-tableau-houses"),
         {}},
        {QStringLiteral("Horoscoop Cirkel 12+1"), TCodeKind::ckHoroscopeCircle,
         QStringLiteral("<br>Lenormand Horoscoopcirkel / "), QStringLiteral("horoscope-circle"),
         kCircleQuestionLenormand},
        {QStringLiteral("Astro-Horoscoop 3x12"), TCodeKind::ckAstroHoroscope,
         QStringLiteral("<br>Lenormand Astro-Horoscoop Extra / "), QStringLiteral("astro-horoscope"),
         kCrossQuestion},
        {QStringLiteral("Jaaroverzicht 3x12"), TCodeKind::ckYearOverview,
         QStringLiteral("<br>Lenormand Jaaroverzicht / "), QStringLiteral("year-overview"), kYearQuestion},
    };
    p.EditionTableKinds = GrandTableauKinds();
    p.EditionTableKinds.push_back(YearOverviewKind());
    p.NamesHtmlHeader = QStringLiteral("Lenormand legging: ");
    p.NamesTextHeader = QStringLiteral("Lenormand Legging: ");
    // CardsNamesTail and NamesOutputTail carry the Magic Card: TMagicCardEdition builds them per scan.
    p.PyramidTail = QStringLiteral("</td></tr>\r\n");
    p.ClearExtras = TClearExtras::MagicCardLabel;
    p.HelpLines = {
        QStringLiteral(" ") + PictureFolderHelpText(Cards()),
        QStringLiteral("  De 00.jpg is de kaartachterkant + 00.gif een transparante kaart."),
        QStringLiteral("  De 0-waarden worden vervangen door de kaartachterkant"),
        QStringLiteral("  Er worden 8 Htmlcodes gegenereerd voor in een webpagina:"),
        QStringLiteral("  1) Max 12x12 Kaarten gescheiden door een spatie + Kaartnamen apart."),
        QStringLiteral("  2) De Piramide maak je zonder 0-Waarden. Lege vakjes doen niet mee."),
        QStringLiteral("  3) Grote Legging voor 4x8+4 of meer kaarten zonder tabel."),
        QStringLiteral("     Je kunt alle vakjes gebruiken. Vul een 0-waarde in als je een"),
        QStringLiteral("     lege ruimte kaarten wilt bijv: 0 0 11 22 33 4 in de laatste rij."),
        QStringLiteral("     Lege cellen voor, achter of tussen de getallen worden genegeerd!"),
        QStringLiteral("  4) Grote Legging voor 4x9 kaarten in tabelvorm met nummers."),
        QStringLiteral("     Deze optie toont de nummers 1 t/m 36 onder de vakjes."),
        QStringLiteral("  5) Huizenkaart tabel voor 4 rijen van 9 kaarten vlgs de 36 Huizen-legging."),
        QStringLiteral("     Deze Tabel toont 36 trefwoorden en hun nummers bij de kaartposities."),
        QStringLiteral("  6) Horoscoop Cirkel van 12+1 kaarten in overlappende tabel."),
        QStringLiteral("     Vul de nummers in volgens het voorgestelde patroon!"),
        QStringLiteral("     Huis 1 is regel 4, ga naar beneden en rechtsom weer omhoog"),
        QStringLiteral("  7) Astro-Horoscoop van 36 kaarten + Trefwoorden met voorbeeldpatroon."),
        QStringLiteral("     Gebruik hiervoor 7 Rijen + 7 Kolommen volgens het patroon of"),
        QStringLiteral("     Maak 4 blokken gescheiden met een kruis door 0-Waardes."),
        QStringLiteral("     Leg de kaarten per 3 of in cirkels, begin in Huis 1."),
        QStringLiteral("  8) Jaarlegging van 36 kaarten + Maandnamen. Zie vorige legging 7:"),
        QStringLiteral("     Maak 4 blokken gescheiden met een kruis door 0-Waardes."),
        QStringLiteral("     Linksboven = Januari met 3 kaartjes, vul verder in naar beneden"),
        QStringLiteral("     dan opzij en weer naar boven. Of gebruik het voorbeeldpatroon."),
        QStringLiteral(""),
        QStringLiteral("  (N.B. Let op dat je het juiste aantal kaarten invult bij de tabellen.)"),
        QStringLiteral("  Kopieer met de Kopieerknop de code naar het geheugen en plak"),
        QStringLiteral("  de code vervolgens in de doellocatie met de toetsen Ctrl+V."),
        QStringLiteral("  Verder kun je de basic code als htm tekstbestand opslaan."),
        QStringLiteral("  Magic Card: Als extraatje worden alle ingevoerde kaarten uitgeteld."),
        QStringLiteral("  - Toets Esc = Sluiten."),
        QStringLiteral("  * Met mijn Vistarel programma kan het resultaat snel bekeken"),
        QStringLiteral("    worden en zijn er nog meer mogelijkheden voor bewerkingen."),
        QStringLiteral("  (Corbalin vs 5.0 / 18.11.2023)"),
    };
    return p;
}
} // namespace

const TEdition& LenormandEdition() {
    static const TMagicCardEdition edition(MakeDeckTable(Cards()), MakeProfile());
    return edition;
}
